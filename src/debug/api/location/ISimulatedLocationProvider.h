#pragma once

#include "core/api/location/ILocationProvider.h"

#include <cstdint>

namespace Tavro {

/// How the simulated position moves.
enum class DebugMovementType : int32_t { None, Randomized, WASD, VirtualJoystick };

/// A position that the developer's tools set and move, in place of the phone's.
class ISimulatedLocationProvider : public ILocationProvider {
public:
    virtual void SetGeoLocation(LatLng location) = 0;
    virtual void SetCurMovementType(DebugMovementType type) = 0;
};

} // namespace Tavro
