#pragma once

#include "engine/math/Vector.h"
#include "sandbox/journeys/driver/Journey.h"

// How a player holds the phone in the rooms of the AR scenes.

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Sandbox::HoldingThePhone {

/// The player tilts the phone, standing where it is and facing the same way, until the point stands the share
/// `aboveTheMiddle` of half the screen's height above its middle (a negative share below it).
void TiltTowards(Journey& journey, const Engine::Camera& camera, Vector3 point, float aboveTheMiddle);

/// Whether a figure turns its face to the phone: the face, set in the front of the head, stands nearer the camera than
/// the middle of the head.
bool SeesTheFace(const Engine::Camera& camera, const Engine::Transform& head, const Engine::Transform& face);

} // namespace Sandbox::HoldingThePhone
