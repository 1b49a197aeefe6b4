#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"

#include <cstdint>

namespace Tavro {

/// Where the turret aims and how far its shot has charged.
struct CombinerCombatTurretAimUpdate {
    enum class FiringState : int32_t {
        BeginCharging = 0,
        Charging = 1,
        EndCharging = 2,
    };

    Vector2 ScreenPosition;
    RaycastHit Hit;
    FiringState State = FiringState::BeginCharging;
    float Charge = 0;
    float MaxCharge = 0;
};

} // namespace Tavro
