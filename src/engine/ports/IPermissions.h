#pragma once

#include "engine/base/Namespaces.h"

#include <string_view>

namespace Engine {

/// The port to the system's run-time permissions, which have names such as "android.permission.CAMERA".
class IPermissions {
public:
    virtual ~IPermissions() = default;

    virtual bool IsGranted(std::string_view name) const = 0;
    /// Shows the system's dialog. The application loses the focus, and regains it when the player has answered.
    virtual void Request(std::string_view name) = 0;
};

} // namespace Engine
