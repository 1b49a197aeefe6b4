#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Object.h"

#include <cstdint>

namespace Tavro {

/// What a station's scene object is; several server kinds may share one.
enum class StationType : int32_t {
    None = 0,
    Power = 1,
    Turret = 2,
    Scanner = 3,
    Command = 4,
    Hacking = 5,
    AirStrike = 6
};

/// A machine of the fight's play area that the players operate.
class ICombinerStation : public virtual Object {
public:
    virtual bool IsOccupied() const = 0;
    /// Its next use is due.
    virtual bool IsCharged() const = 0;
    /// Damaged, and not yet recovered.
    virtual bool IsDisabled() const = 0;
    /// 0 to 100.
    virtual float PowerLevel() const = 0;
    virtual Vector3 Position() const = 0;
    virtual void DoBuild() = 0;
    virtual Tavro::StationType StationType() const = 0;
};

} // namespace Tavro
