/*
 * Tilts the simulated phone until a point in the room stands at a chosen height on the screen, and
 * tells from two distances whether a figure faces the camera.
 */
#include "sandbox/journeys/HoldingThePhone.h"

#include "engine/graphics/Camera.h"
#include "engine/math/Math.h"
#include "engine/math/Matrix.h"
#include "engine/scene/Transform.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"

#include <cmath>

namespace Sandbox::HoldingThePhone {

namespace {

/// The angle of the direction above the horizontal, in radians.
float Elevation(Vector3 direction)
{
    return std::atan2(direction.y, std::hypot(direction.x, direction.z));
}

} // namespace

void TiltTowards(Journey& journey, const Engine::Camera& camera, Vector3 point, float aboveTheMiddle)
{
    const Engine::Transform& eye = camera.GetTransform();
    const float halfHeight = std::tan(camera.fieldOfView / 2 * Math::DEG_TO_RAD);
    // The view must aim below the point by the angle of its share. With a 60 degree field of view
    // and a share of 0.5, that is atan(0.5 * 0.577), about 16 degrees, so a level view of a point
    // at eye height gets a tilt of +16.
    const float wanted = Elevation(point - eye.Position()) - std::atan(aboveTheMiddle * halfHeight);
    // The phone's tilt counts downwards: raising the view turns it back.
    const float tilt = (Elevation(eye.Forward()) - wanted) * Math::RAD_TO_DEG;
    SimulatedRoom& room = journey.GetDevice().Get<SimulatedARPlatform>().Room();
    room.SetPhonePose(room.PhonePose() * Matrix4::Rotate(Quaternion::Euler(tilt, 0, 0)));
    journey.RunFrames(3);
}

bool SeesTheFace(const Engine::Camera& camera, const Engine::Transform& head, const Engine::Transform& face)
{
    const Vector3 eye = camera.GetTransform().Position();
    return (face.Position() - eye).Length() < (head.Position() - eye).Length();
}

} // namespace Sandbox::HoldingThePhone
