#pragma once

#include "engine/object/Object.h"

#include <string>
#include <vector>

namespace Tavro {

/// The string bundles that the global settings name.
class IGlobalStringBundleSettings : public virtual Object {
public:
    virtual const std::vector<std::string>& BundleNames() const = 0;
};

} // namespace Tavro
