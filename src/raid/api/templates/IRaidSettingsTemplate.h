#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Object.h"

namespace Tavro {

/// The rules of raids; zero until the template arrives.
class IRaidSettingsTemplate : public virtual Object {
public:
    /// The share of its health that a revived robot comes back with: 0.5 is half.
    virtual float AutoReviveHealthPercentage() const = 0;
    virtual Duration PickMoveDuration() const = 0;
};

} // namespace Tavro
