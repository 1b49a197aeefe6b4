#pragma once

#include "engine/base/Namespaces.h"

#include <string_view>

namespace Engine {

/// The port to the native libraries that are shipped with the application.
class INativeLibraries {
public:
    virtual ~INativeLibraries() = default;

    /// The address of an exported function; null if there is no such library or function.
    virtual void* FindFunction(std::string_view library, std::string_view name) = 0;
};

} // namespace Engine
