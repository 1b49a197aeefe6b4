#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Object.h"

#include <optional>
#include <string>

namespace Tavro {

/// Where the player's avatar stands on the map: its region, world position and rotation.
class IPlayerAvatarInfo : public virtual Object {
public:
    /// None until the first region is known.
    virtual const std::optional<std::string>& CurrentRegionID() const = 0;
    virtual Vector3 AvatarPosition() const = 0;
    virtual Quaternion AvatarRotation() const = 0;
};

} // namespace Tavro
