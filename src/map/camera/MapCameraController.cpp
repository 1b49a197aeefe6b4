/*
 * Turns input and scene signals into camera movement for two views: a follow camera on the player
 * and a pan camera whose target moves freely. Input methods change the two target transforms or
 * the wanted zoom, a position along the path of m_zoomCart. The zoom updates then move the cart
 * there, by a step per call or by interpolation over a blend time. A late update reports the
 * ground in view to the map manager, then hands the player's position and the current offset to
 * the cameras. Most changes are refused while m_cameraIsLocked is set, which follows the scene's
 * state.
 */
#include "map/camera/MapCameraController.h"

#include "core/options/GameOptions.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/api/space/IMapManager.h"
#include "map/api/space/MapInjectID.h"
#include "map/api/space/MapUtility.h"
#include "map/camera/MapCameraInputHandler.h"
#include "map/settings/MapSettings.h"

namespace Tavro {

void SelectableCamera::Describe(TypeBuilder<SelectableCamera>& type)
{
    type.Field<&SelectableCamera::SelectableType>().Field<&SelectableCamera::Camera>(Optional);
}

// The pan camera and the selectable cameras are optional, so code that touches them has to allow
// for null.
void MapCameraController::Describe(TypeBuilder<MapCameraController>& type)
{
    type.Inject(&MapCameraController::m_camera)
        .Inject(&MapCameraController::m_mapManager)
        .Inject(&MapCameraController::m_gameOptions)
        .Inject(&MapCameraController::m_mapSettings)
        .Inject(&MapCameraController::m_playerTargetTransform, InjectId{"CameraTargetTransform"})
        .Inject(&MapCameraController::m_mapCameraInputHandler)
        .Inject(&MapCameraController::m_viewID, InjectId{MapInjectIds::MapViewID}, Optional)
        .Field<&MapCameraController::m_cameraBrain>()
        .Field<&MapCameraController::m_followerAvoidCollider>(Optional)
        .Field<&MapCameraController::m_followVirtualCamera>()
        .Field<&MapCameraController::m_playerFollowTransform>()
        .Field<&MapCameraController::m_useCompassRotation>(Optional)
        .Field<&MapCameraController::m_panVirtualCamera>(Optional)
        .Field<&MapCameraController::m_panFollowTransform>()
        .Field<&MapCameraController::m_zoomOffsetTransform>()
        .Field<&MapCameraController::m_zoomCart>()
        .Field<&MapCameraController::m_zoomSpeed>(Optional)
        .Field<&MapCameraController::m_baseZoomPositionFar>()
        .Field<&MapCameraController::m_minFreeStateZoomPosition>()
        .Field<&MapCameraController::m_maxFollowStateZoomPosition>()
        .Field<&MapCameraController::m_mapSelectableVirtualCamera>(Optional)
        .Field<&MapCameraController::m_mapSelectableVirtualCamerasForFollow>(Optional);
}

// The base rotation and the close zoom position are captured from the scene as it stands, so this
// must happen before ResetToDefaultValues, which writes them back. The cart's starting position
// thereby defines what "close" means.
void MapCameraController::OnAwake()
{
    SetEnabled(m_followVirtualCamera, true);
    DisableSelectableCameras();
    SetEnabled(m_panVirtualCamera, false);
    m_baseFollowPosition = m_playerTargetTransform->Position();
    m_baseFollowRotation = m_playerTargetTransform->Rotation();
    m_baseZoomPositionClose = m_targetZoomPosition = m_zoomCart->PathPosition();
    ResetToDefaultValues();
    // The two directions can have different blend times. UpdateZoomTransition uses them as its
    // durations, so that the cart arrives when the blend between the cameras ends.
    if (m_panVirtualCamera && m_followVirtualCamera) {
        m_panToFollowTime = m_cameraBrain->BlendTime(m_panVirtualCamera->Name(), m_followVirtualCamera->Name());
        m_followToPanTime = m_cameraBrain->BlendTime(m_followVirtualCamera->Name(), m_panVirtualCamera->Name());
    }
    m_cameraBrain->SetEnabled(true);
}

void MapCameraController::OnSignalFired(const WorldOffsetDidUpdateSignal& signal)
{
    // A signal for another view, or one without a delta, leaves the blend alone.
    const std::optional<Vector3> delta = signal.DeltaOffset();
    if (signal.ViewID != m_viewID || !delta || !m_cameraBrain)
        return;
    // The camera and what it follows moved with the ground; a blend kept going from the old place would swing the
    // view across the whole move.
    m_cameraBrain->ShiftBlendStart(*delta);
}

Vector3 MapCameraController::CameraPosition() const
{
    return m_camera ? m_camera->GetTransform().Position() : Vector3::Zero();
}

float MapCameraController::CameraRotationAngleInDegrees() const
{
    return m_cameraBrain->GetTransform().LocalEulerAngles().y;
}

float MapCameraController::ZoomPosition() const
{
    return m_zoomCart->PathPosition();
}

// Accepts null, so callers can pass optional cameras unchecked.
void MapCameraController::SetEnabled(const Ref<VirtualCamera>& camera, bool isEnabled)
{
    if (camera)
        camera->SetEnabled(isEnabled);
}

void MapCameraController::DisableSelectableCameras()
{
    SetEnabled(m_mapSelectableVirtualCamera, false);
    for (const SelectableCamera& entry : m_mapSelectableVirtualCamerasForFollow)
        SetEnabled(entry.Camera, false);
}

// Both cameras get the same offset, so a zoom carries over from one view to the other.
void MapCameraController::SetFollowOffset(Vector3 offset)
{
    m_followVirtualCamera->FollowBody().followOffset = offset;
    if (m_panVirtualCamera)
        m_panVirtualCamera->FollowBody().followOffset = offset;
}

void MapCameraController::SetCartPosition(float position)
{
    m_zoomCart->SetPathPosition(position);
}

// Moves the pan camera's target alone; the follow target keeps to the player.
void MapCameraController::ApplyPanDelta(Vector3 delta)
{
    if (m_cameraIsLocked)
        return;
    m_panFollowTransform->SetPosition(m_panFollowTransform->Position() + delta);
}

// The new turn is multiplied on the left, so it goes around the world's up axis whatever tilt the
// target already has. The pan target is not turned.
void MapCameraController::ApplyCameraRotation(float degrees)
{
    if (m_cameraIsLocked)
        return;
    m_playerFollowTransform->SetRotation(Quaternion::AngleAxis(degrees, Vector3::Up())
                                         * m_playerFollowTransform->Rotation());
}

// Changes the wanted position without a limit; the clamp for the current view has to follow. The
// cart itself moves later, in a zoom update.
void MapCameraController::ApplyZoomDelta(float delta)
{
    if (!m_cameraIsLocked)
        m_targetZoomPosition += delta;
}

void MapCameraController::ClampStrategicZoom()
{
    if (!m_cameraIsLocked)
        m_targetZoomPosition = Math::Clamp(m_targetZoomPosition, m_minFreeStateZoomPosition, 1.f);
}

// The counterpart for the near end: the range starts at 0 and stops at the follow state's maximum.
void MapCameraController::ClampTacticalZoom()
{
    if (!m_cameraIsLocked)
        m_targetZoomPosition = Math::Clamp(m_targetZoomPosition, 0.f, m_maxFollowStateZoomPosition);
}

void MapCameraController::ApplyCompassRotation(Vector2 heading)
{
    if (m_cameraIsLocked || !m_useCompassRotation)
        return;
    // The heading's y becomes z on the ground plane. The signed angle is measured from the current
    // forward direction, so applying it lands on the heading instead of adding to earlier turns:
    // facing (0, 0, 1) with heading (1, 0) gives a quarter turn.
    m_cachedCompassHeading = {heading.x, 0, heading.y};
    const float degrees = SignedAngle(m_playerFollowTransform->Forward(), m_cachedCompassHeading, Vector3::Up());
    ApplyCameraRotation(degrees);
}

// Despite the name, it is the pan target that moves here, back to the follow target.
void MapCameraController::UpdateFollowPosition()
{
    if (!m_cameraIsLocked)
        m_panFollowTransform->SetPosition(m_playerFollowTransform->Position());
}

// Panning starts from the player with an unrotated target, whatever way the follow view was
// turned. Only the wanted zoom changes; the cart stays until a zoom update moves it.
void MapCameraController::EnterStrategicView()
{
    if (m_cameraIsLocked)
        return;
    m_panFollowTransform->SetPosition(m_playerFollowTransform->Position());
    m_panFollowTransform->SetRotation(Quaternion::Identity());
    m_targetZoomPosition = m_baseZoomPositionFar;
    SetEnabled(m_followVirtualCamera, false);
    SetEnabled(m_panVirtualCamera, true);
    DisableSelectableCameras();
}

// The pan target is left where it is, since the blend starts from there; StopZoomLerp brings it
// back to the player at the end.
void MapCameraController::EnterTacticalView()
{
    if (m_cameraIsLocked)
        return;
    SetEnabled(m_panVirtualCamera, false);
    SetEnabled(m_followVirtualCamera, true);
    DisableSelectableCameras();
    m_targetZoomPosition = m_baseZoomPositionClose;
}

void MapCameraController::ResetToDefaultValues()
{
    if (m_cameraIsLocked)
        return;
    // The follow rotation must be restored first, because the pan target copies it on the next
    // line.
    m_playerFollowTransform->SetRotation(m_baseFollowRotation);
    m_panFollowTransform->SetRotation(m_playerFollowTransform->Rotation());
    m_panFollowTransform->SetPosition(m_playerFollowTransform->Position());
    // Setting both the cart and its target makes the zoom jump, with nothing left to ease.
    SetCartPosition(m_baseZoomPositionClose);
    m_targetZoomPosition = m_baseZoomPositionClose;
    const GameOptions::Options& options = m_gameOptions->CurrentOptions();
    m_baseFollowOffset = {options.FollowerCameraOffset.x, options.FollowerCameraOffset.y,
                          options.FollowerCameraOffset.z};
    SetFollowOffset(m_baseFollowOffset);
    m_followVirtualCamera->SetMinimumFieldOfView(options.FollowCameraFOV);
    if (m_panVirtualCamera)
        m_panVirtualCamera->SetMinimumFieldOfView(options.PanCameraFOV);
}

// "North" is the rotation captured in OnAwake. There is no lock check, so the reset also works
// during the intro, when the camera is locked.
void MapCameraController::ResetToNorth()
{
    m_playerFollowTransform->SetRotation(m_baseFollowRotation);
}

// m_zoomSpeed is the largest step along the path per call. From 0.2 towards 0.5 with a speed of
// 0.1, the cart goes to 0.3, 0.4 and then 0.5.
void MapCameraController::UpdateTacticalModeZoom()
{
    if (m_cameraIsLocked)
        return;
    const float position = m_zoomCart->PathPosition();
    if (position == m_targetZoomPosition)
        return;
    m_targetZoomPosition = Math::Clamp01(m_targetZoomPosition);
    SetCartPosition(Math::MoveTowards(position, m_targetZoomPosition, m_zoomSpeed));
}

void MapCameraController::UpdateZoomTransition(MapCameraState state, const Callback<void()>& onZoomCompleted)
{
    if (m_cameraIsLocked)
        return;
    m_zoomTransitionElapsedTime += Time::DeltaTime();
    // The state names the view being entered, so a strategic state picks the time from follow to
    // pan.
    const float duration = HasFlags(state, MapCameraState::StrategicView) ? m_followToPanTime : m_panToFollowTime;
    // A duration of zero finishes at once and avoids a division by zero. With a start of 0.2, a
    // target of 1 and 0.5 of 2 seconds elapsed, t is 0.25 and the cart stands at 0.4.
    const float t = duration <= 0 ? 1 : m_zoomTransitionElapsedTime / duration;
    if (t < 1) {
        SetCartPosition(Math::LerpUnclamped(m_zoomTransitionStartPos, m_targetZoomPosition, t));
        return;
    }
    // The transition is closed before the callback runs, so the callback finds the cart at its
    // target and the elapsed time at zero.
    StopZoomLerp(state);
    onZoomCompleted();
}

void MapCameraController::StopZoomLerp(MapCameraState state)
{
    SetCartPosition(m_targetZoomPosition);
    m_zoomTransitionElapsedTime = 0;
    if (!HasFlags(state, MapCameraState::StrategicView))
        m_panFollowTransform->SetPosition(m_playerFollowTransform->Position());
}

// Records where the interpolation starts. The elapsed time is not touched here; StopZoomLerp is
// what returns it to zero.
void MapCameraController::StartZoomTransition()
{
    if (!m_cameraIsLocked)
        m_zoomTransitionStartPos = m_zoomCart->PathPosition();
}

// Cart, target and transition start all become the far position, so a running interpolation has no
// distance left to cover. Which camera is enabled does not change.
void MapCameraController::ForceStrategicView()
{
    if (m_cameraIsLocked)
        return;
    SetCartPosition(m_baseZoomPositionFar);
    m_targetZoomPosition = m_zoomTransitionStartPos = m_baseZoomPositionFar;
}

// Puts the cart at the far end and aims it at the close one, so the view zooms in from afar. The
// given speed stays in force for later calls of UpdateTacticalModeZoom.
void MapCameraController::ForceZoomClose(float zoomSpeed)
{
    if (m_cameraIsLocked)
        return;
    m_zoomSpeed = zoomSpeed;
    SetCartPosition(m_baseZoomPositionFar);
    m_zoomTransitionStartPos = m_baseZoomPositionFar;
    m_targetZoomPosition = m_baseZoomPositionClose;
}

// Focuses a camera on a selectable, or ends the focus when it is null. From the strategic view, a
// focus turns off the pan camera and turns on m_mapSelectableVirtualCamera, and the release
// reverses that. From the tactical view, the follow camera stays enabled and the camera listed for
// the type is enabled beside it.
void MapCameraController::UpdateMapSelectableTransform(const Ref<Transform>& selectable, SelectableType type)
{
    if (m_cameraIsLocked)
        return;
    // Releasing a focus that never began changes no camera: the rig stays as it is.
    if (!selectable && !m_mapSelectableFromFollow)
        return;
    // Empty means no focus; otherwise it tells whether the follow camera was enabled when the
    // focus began.
    const std::optional<bool> began = m_mapSelectableFromFollow;
    const bool isStrategic = m_mapCameraInputHandler->StrategicState();
    // Must be read before the next line changes the follow camera, as it decides which kind of
    // focus this is.
    const bool followWasEnabled = m_followVirtualCamera->IsEnabled();
    SetEnabled(m_followVirtualCamera, !isStrategic || began.value_or(false));
    if (m_panVirtualCamera)
        SetEnabled(m_panVirtualCamera, isStrategic && began.has_value() && !*began && !selectable);
    m_mapSelectableFromFollow = began ? std::nullopt : selectable ? std::optional(followWasEnabled) : std::nullopt;
    if (!selectable) {
        DisableSelectableCameras();
    } else if (m_mapSelectableFromFollow == false) {
        if (m_mapSelectableVirtualCamera) {
            m_mapSelectableVirtualCamera->SetFollow(selectable);
            m_mapSelectableVirtualCamera->SetLookAt(selectable);
            SetEnabled(m_mapSelectableVirtualCamera, true);
        }
        for (const SelectableCamera& entry : m_mapSelectableVirtualCamerasForFollow)
            SetEnabled(entry.Camera, false);
    } else {
        SetEnabled(m_mapSelectableVirtualCamera, false);
        const auto entry =
            std::ranges::find(m_mapSelectableVirtualCamerasForFollow, type, &SelectableCamera::SelectableType);
        // A type without a camera enables nothing here, which leaves the view to the follow
        // camera.
        if (entry != m_mapSelectableVirtualCamerasForFollow.end() && entry->Camera) {
            entry->Camera->SetFollow(selectable);
            entry->Camera->SetLookAt(selectable);
            SetEnabled(entry->Camera, true);
        }
    }
    // Also runs on release, when it passes the null on so that the camera stops following the old
    // selectable.
    if (m_mapSelectableVirtualCamera) {
        m_mapSelectableVirtualCamera->SetFollow(selectable);
        m_mapSelectableVirtualCamera->SetLookAt(selectable);
    }
}

// The centre is taken first, from the poses the cameras hold before their target and offset are
// updated.
void MapCameraController::OnLateUpdate()
{
    if (m_cameraIsLocked)
        return;
    UpdateMapCenter();
    UpdateVirtualCameras();
}

void MapCameraController::UpdateMapCenter()
{
    if (!m_camera)
        return;
    const bool followIsLive = m_followVirtualCamera && m_cameraBrain->IsLive(*m_followVirtualCamera);
    // The pan camera serves whenever the follow camera is not live, unless there is no pan camera.
    const Ref<VirtualCamera>& source = followIsLive || !m_panVirtualCamera ? m_followVirtualCamera : m_panVirtualCamera;
    const Transform& from = source->GetTransform();
    Ray ray{from.Position(), from.Forward()};
    const float farthest = m_mapManager->MetersToWorldUnits() * float(m_mapSettings->MapAreaRadius().Meters()) * 0.5f;
    // With a radius of 1000 m and one unit per metre, the limit is 500. A camera 100 units up
    // whose line of sight meets the ground after 1000 units passes the point 500 along at height
    // 50; the ray is then aimed at the ground under that point.
    if (const std::optional<float> distance = MAP_PLANE.Raycast(ray); distance && *distance > farthest) {
        // Towards the horizon the centre is the ground below the point at half the map's radius.
        const Vector3 point = ray.GetPoint(farthest);
        ray.direction = Vector3{point.x - ray.origin.x, -ray.origin.y, point.z - ray.origin.z}.Normalized();
    }
    m_mapManager->SetMapCenter(MapUtility::GetIntersectPosition(ray));
    // Close in, the ground around the centre is all that the follow camera sees.
    if (!followIsLive && m_panVirtualCamera)
        UpdateSeenGround(*source);
}

void MapCameraController::UpdateSeenGround(const VirtualCamera& source)
{
    // Seen from far above, the centre of the rule above lies well short of the screen's top: the ground asked for as
    // well runs from the ground at the screen's foot to the ground at its top, as the same camera sees it through its
    // lens, each taken no farther than two diameters of the map from the camera, measured level, where the line of
    // sight meets the ground far away or never. The scene's camera itself may be looking elsewhere, at a region seen
    // from afar.
    const Transform& pose = source.GetTransform();
    const Vector3 camera = pose.Position();
    const Vector3 below{camera.x, 0, camera.z};
    const float farthest = m_mapManager->MetersToWorldUnits() * float(m_mapSettings->MapAreaRadius().Meters()) * 4;
    const float halfAngle = source.FieldOfView() * 0.5f * Math::DEG_TO_RAD;
    // Sign -1 gives the lower edge of the lens and 1 the upper. Pitched 30 degrees down with a 60
    // degree field of view from 100 units up, the lower edge looks 60 degrees down and meets the
    // ground about 58 units ahead; the upper edge is level and never meets it, so it takes the
    // fallback below.
    const auto ground = [&](float sign) {
        const Ray ray{camera,
                      (pose.Forward() * std::cos(halfAngle) + pose.Up() * (sign * std::sin(halfAngle))).Normalized()};
        if (const std::optional<float> distance = MAP_PLANE.Raycast(ray)) {
            const Vector3 point = ray.GetPoint(*distance).WithY(0);
            if (Distance(point, below) <= farthest)
                return point;
        }
        // The fallback keeps the ray's compass direction and goes the full distance. A vertical
        // ray has no such direction and cannot be normalised, so it yields the point under the
        // camera.
        const Vector3 level{ray.direction.x, 0, ray.direction.z};
        return level.LengthSquared() > 0 ? below + level.Normalized() * farthest : below;
    };
    m_mapManager->SetSeenGround(ground(-1), ground(1));
}

void MapCameraController::UpdateVirtualCameras()
{
    // Only the position is copied: the rotation belongs to the input methods, and copying it would
    // undo the player's turns.
    m_playerFollowTransform->SetPosition(m_playerTargetTransform->Position());
    // Built anew from the base offset each time, so the zoom's share does not pile up.
    SetFollowOffset(m_baseFollowOffset + m_zoomOffsetTransform->LocalPosition());
    // Cameras that are not live are updated by hand to keep their poses current, which
    // UpdateMapCenter relies on when it reads a pan camera that is not live.
    for (const Ref<VirtualCamera>& camera : {m_panVirtualCamera, m_followVirtualCamera, m_mapSelectableVirtualCamera}) {
        if (camera && !m_cameraBrain->IsLive(*camera))
            camera->UpdateCameraState(Vector3::Up(), Time::DeltaTime());
    }
}

void MapCameraController::OnSignalFired(const SceneStateDidChangeSignal& signal)
{
    // Set before the scene is checked, so the lock follows the state of whichever scene sent the
    // signal.
    m_cameraIsLocked = signal.CurrentSceneState != SceneState::Active;
    if (signal.SceneID == SceneID::Map && signal.CurrentSceneState == SceneState::Intro)
        ResetToNorth();
}

} // namespace Tavro
