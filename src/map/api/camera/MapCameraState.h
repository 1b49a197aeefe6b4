#pragma once

#include "engine/base/Enum.h"

#include <cstdint>

namespace Tavro {

/// The map camera's state, as flags.
enum class MapCameraState : int32_t {
    None = 0,
    StrategicView = 1,
    FollowPosition = 2,
    FollowRotation = 4,
    OneFingerZooming = 8,
    TransitioningZoom = 16,
    OneFingerRotation = 32,
    ViewingTinkrelCollection = 64,
};

constexpr bool IsFlags(MapCameraState)
{
    return true;
}

constexpr MapCameraState operator^(MapCameraState a, MapCameraState b)
{
    return MapCameraState(int32_t(a) ^ int32_t(b));
}

/// Every bit of the flags is set in the state.
constexpr bool HasFlags(MapCameraState state, MapCameraState flags)
{
    return (state & flags) == flags;
}

/// Which of the two views of the map shows.
enum class MapViewState : int32_t { None, StrategicView, TacticalView };

} // namespace Tavro
