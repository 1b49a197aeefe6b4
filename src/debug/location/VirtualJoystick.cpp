/*
 * Turns a finger on the screen into a push across the map's ground and feeds it to the simulated
 * position. Pointer events only record the finger; the view works out its value and moves the
 * indicator once a frame. The controller shows the view and passes its value on while the
 * provider's movement type is the joystick.
 */
#include "debug/location/VirtualJoystick.h"

#include "debug/location/DebugLocationProvider.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/api/space/IMapManager.h"

namespace Tavro {

void VirtualJoystickView::Describe(TypeBuilder<VirtualJoystickView>& type)
{
    type.Field<&VirtualJoystickView::m_indicator>()
        .Field<&VirtualJoystickView::m_maxIndicatorTravelDistance>(Optional)
        .Field<&VirtualJoystickView::m_indicatorLerpSpeed>(Optional);
}

Vector2 VirtualJoystickView::ValueFor(Vector2 offset, float maxTravel, Vector3 cameraRight, Vector3 cameraUp)
{
    const float length = offset.Length();
    // A finger exactly on the middle has no direction, and the divisions below would be by zero.
    if (length <= 0)
        return {};
    // The push grows evenly up to maxTravel and then stays full. With maxTravel 10, an offset of
    // (3, 4) has length 5 and travel 0.5, which gives 0.3 along right and 0.4 along up.
    const float travel = Math::Clamp01(length / maxTravel);
    const Vector3 right = cameraRight.Normalized();
    // Without its height the camera's up lies on the ground. It is normalized after that, or a
    // tilted camera would weaken the push along it.
    const Vector3 up = Vector3(cameraUp.x, 0, cameraUp.z).Normalized();
    const Vector3 value = right * (offset.x / length * travel) + up * (offset.y / length * travel);
    return {value.x, value.z};
}

void VirtualJoystickView::OnPointerDown(const PointerEvent& event)
{
    m_isInteracting = true;
    m_fingerPosition = event.position;
}

void VirtualJoystickView::OnStart()
{
    // The resting place is both the middle that offsets are measured from and the point the
    // indicator returns to.
    m_indicatorStartPosition = m_indicator->GetTransform().LocalPosition();
}

void VirtualJoystickView::OnUpdate()
{
    // Cleared each frame, so that no push remains after the finger lifts or when its position
    // can't be mapped into the view.
    m_value = {};
    Vector3 target = m_indicatorStartPosition;
    const std::optional<Vector2> point =
        m_isInteracting ? GetRectTransform().ScreenToLocal(m_fingerPosition) : std::nullopt;
    if (point) {
        const Vector2 offset = *point - m_indicatorStartPosition.XY();
        const float length = offset.Length();
        if (length > 0) {
            const Ref<Camera> camera = Camera::Main();
            // Without a main camera, the world's right and forward stand in for the camera's axes.
            m_value = camera ? ValueFor(offset, m_maxIndicatorTravelDistance, camera->GetTransform().Right(),
                                        camera->GetTransform().Up())
                             : ValueFor(offset, m_maxIndicatorTravelDistance, Vector3::Right(), Vector3::Forward());
            // Keeps the indicator within its travel: at the default 10, an offset of (30, 40)
            // becomes (6, 8), while (3, 4) stays as it is.
            const Vector2 reach = offset / length * std::min(m_maxIndicatorTravelDistance, length);
            target = m_indicatorStartPosition + Vector3(reach.x, reach.y, 0);
        }
    }
    Transform& indicator = m_indicator->GetTransform();
    // Covers a share of the remaining way each frame, a fifth at 0.02 seconds and speed 10. The
    // clamp stops a long frame from overshooting the target.
    indicator.SetLocalPosition(
        Lerp(indicator.LocalPosition(), target, Math::Clamp01(Time::DeltaTime() * m_indicatorLerpSpeed)));
}

void DebugMapJoystickViewController::Describe(TypeBuilder<DebugMapJoystickViewController>& type)
{
    type.Field<&DebugMapJoystickViewController::m_joystickView>()
        .Inject(&DebugMapJoystickViewController::m_debugLocationProvider, Optional)
        .Inject(&DebugMapJoystickViewController::m_mapManager, Optional);
}

void DebugMapJoystickViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // Only a build with the simulated position has a stick.
    if (!m_debugLocationProvider) {
        Destroy(GetSceneObject());
        return;
    }
    // The keys and the stick move the position through the map, which lives in this scene.
    if (m_mapManager)
        m_debugLocationProvider->SetMapManager(m_mapManager);
}

void DebugMapJoystickViewController::OnUpdate()
{
    if (!m_debugLocationProvider)
        return;
    const bool follows = m_debugLocationProvider->CurMovementType() == DebugMovementType::VirtualJoystick;
    // Compared first, so that SetActive is called only when the state has to change.
    if (m_joystickView->GetSceneObject().IsActiveSelf() != follows)
        m_joystickView->GetSceneObject().SetActive(follows);
    if (follows)
        m_debugLocationProvider->UpdateVirtualJoystick(m_joystickView->Value());
}

} // namespace Tavro
