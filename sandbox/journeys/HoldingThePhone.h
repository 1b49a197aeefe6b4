#pragma once

#include "engine/math/Vector.h"
#include "sandbox/journeys/driver/Journey.h"

// How a player holds the phone in the rooms of the AR scenes.

namespace Engine {
class Camera;
}

namespace Sandbox::HoldingThePhone {

/// The player tilts the phone, standing where it is and facing the same way, until the point stands the share
/// `aboveTheMiddle` of half the screen's height above its middle (a negative share below it).
void TiltTowards(Journey& journey, const Engine::Camera& camera, Vector3 point, float aboveTheMiddle);

} // namespace Sandbox::HoldingThePhone
