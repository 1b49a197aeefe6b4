/*
 * Moves the avatar's root transform after the device's world position and turns its parts to the
 * compass and the walk. On each update CheckPosition picks the target and the state, ApplyPosition
 * takes one eased step while Moving, and Orient turns the view cone and the body unless rotation
 * is locked. OnAwake has to run before the first move, since it sets the root transform that
 * MoveTo writes. New positions and rotations go out through m_avatarInfo.
 */
#include "map/avatar/MapAvatarController.h"

#include "core/location/CompassHandler.h"
#include "core/location/DeviceLocationTransform.h"
#include "core/options/GameOptions.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Body.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/components/MapRangedObjectTracker.h"

#include <limits>

namespace Tavro {

namespace {

// The least positive float, so the test against it in ApplyPosition in effect asks whether the
// step moved at all.
constexpr float SMALLEST_STEP = std::numeric_limits<float>::denorm_min();
/// Two directions closer than this, in degrees, count as one.
constexpr float SAME_DIRECTION_DEGREES = 0.01f;

// A zero direction counts as faced, so a missing heading never asks for a turn.
bool FacesAlong(const Transform& transform, Vector3 direction)
{
    return direction.LengthSquared() == 0 || Angle(transform.Forward(), direction) <= SAME_DIRECTION_DEGREES;
}

void TurnTowards(Transform& transform, Vector3 direction, float degrees)
{
    // A zero vector has no direction to look along, so the rotation stays as it is.
    if (direction.LengthSquared() == 0)
        return;
    transform.SetRotation(RotateTowards(transform.Rotation(), Quaternion::LookRotation(direction), degrees));
}

} // namespace

void MapAvatarController::Describe(TypeBuilder<MapAvatarController>& type)
{
    // The animator is registered as Optional and is checked for null at each use; the transforms
    // are not, and are used unchecked.
    type.Inject(&MapAvatarController::m_compassHandler)
        .Inject(&MapAvatarController::m_gameOptions)
        .Inject(&MapAvatarController::m_avatarInfo)
        .Inject(&MapAvatarController::m_deviceLocationTransform)
        .Field<&MapAvatarController::m_avatarAnimator>(Optional)
        .Field<&MapAvatarController::m_avatarAnimSpeedName>(Optional)
        .Field<&MapAvatarController::m_avatarAnimWalkingName>(Optional)
        .Field<&MapAvatarController::m_spawnBeaconHandle>(Optional)
        .Field<&MapAvatarController::m_nearbyNocturisTracker>()
        .Field<&MapAvatarController::m_followerRangeCollider>()
        .Field<&MapAvatarController::m_followerAvoidCollider>()
        .Field<&MapAvatarController::m_positionUpdateSpeed>(Optional)
        .Field<&MapAvatarController::m_maxDegreesRotationPerSecond>(Optional)
        .Field<&MapAvatarController::m_avatarTransform>()
        .Field<&MapAvatarController::m_headTransform>()
        .Field<&MapAvatarController::m_fieldOfViewTransform>()
        .Field<&MapAvatarController::m_animationRampUpCurve>(Optional)
        .Field<&MapAvatarController::m_idleRotationWaitTime>(Optional)
        .Field<&MapAvatarController::m_rigidbody>(Optional);
}

void MapAvatarController::OnAwake()
{
    StateMachine::OnAwake();
    m_rootTransform = &GetTransform();
}

void MapAvatarController::OnStart()
{
    // Without a device position yet, placing is left to the first CheckPosition that has one.
    if (const std::optional<Vector3>& device = m_deviceLocationTransform->WorldPosition())
        Place(*device);
    SetState(MapAvatarControllerState::Idle);
    // Gathered once: SetRenderersActive does nothing before this and does not reach renderers
    // added later.
    m_renderers = GetComponentsInChildren<Renderer>(true);
}

Vector3 MapAvatarController::AvatarPosition() const
{
    return m_rootTransform ? m_rootTransform->Position() : GetTransform().Position();
}

Vector3 MapAvatarController::AvatarHeadPosition() const
{
    return m_headTransform->Position();
}

std::span<const Ref<Transform>> MapAvatarController::NearbyNocturis() const
{
    return m_nearbyNocturisTracker->TrackedObjectsInRange();
}

void MapAvatarController::SetRenderersActive(bool isActive)
{
    for (const Ref<Renderer>& renderer : m_renderers) {
        if (renderer)
            renderer->SetEnabled(isActive);
    }
}

void MapAvatarController::OnUpdate()
{
    // Runs before ApplyPosition so that the step heads for this frame's target, not the last one.
    CheckPosition();
    if (CurrentState() == MapAvatarControllerState::Moving)
        ApplyPosition();
    if (!m_rotationIsLocked)
        Orient();
}

void MapAvatarController::CheckPosition()
{
    const std::optional<Vector3>& device = m_deviceLocationTransform->WorldPosition();
    if (!device) {
        SetState(MapAvatarControllerState::Idle);
        return;
    }
    // The phone's place can reach a new map scene a frame after the avatar started: the avatar stands there at once
    // rather than walking from the map's origin through the regions between.
    if (!m_isPlaced) {
        Place(*device);
        SetState(MapAvatarControllerState::Idle);
        return;
    }
    m_bearing = *device - AvatarPosition();
    // The option is compared with the squared distance here.
    if (m_bearing.LengthSquared() > m_gameOptions->CurrentOptions().AvatarMaxPositionSensitivity) {
        m_targetPosition = *device;
        SetState(MapAvatarControllerState::Moving);
    }
}

void MapAvatarController::ApplyPosition()
{
    const GameOptions::Options& options = m_gameOptions->CurrentOptions();
    const Vector3 position = AvatarPosition();
    const float distance = Distance(position, m_targetPosition);
    // Too far to walk: the avatar jumps to the target in one frame and stands idle.
    if (distance > options.AvatarPositionSnapDistance) {
        MoveTo(m_targetPosition);
        SetState(MapAvatarControllerState::Idle);
        PublishPosition();
        return;
    }
    // Kept for Orient, which turns the body along it later in the same update.
    m_bearing = (m_targetPosition - position).Normalized();
    // Each step covers a share of what is left, so the walk slows as it nears: with 10 units to
    // go, speed 1 and a frame of 0.1 s, it moves 1 unit, then 0.9. The clamp keeps a long frame
    // from overshooting.
    const Vector3 next =
        position + (m_targetPosition - position) * Math::Clamp01(Time::DeltaTime() * m_positionUpdateSpeed);
    const float step = Distance(position, next);
    // Comes before the animator is set, so that the curve is read at this frame's ramp value.
    RampWalk(step, distance);
    if (step > SMALLEST_STEP && distance >= options.AvatarMaxPositionSensitivity) {
        if (m_avatarAnimator)
            m_avatarAnimator->SetFloat(m_avatarAnimSpeedName, m_animationRampUpCurve.Evaluate(m_currentAnimSpeed));
        MoveTo(next);
        PublishPosition();
    } else {
        // Ends the walk where the avatar stands, a little short of the target, because easing
        // alone would never quite arrive.
        SetState(MapAvatarControllerState::Idle);
    }
}

void MapAvatarController::RampWalk(float step, float distance)
{
    const float rampUp = m_gameOptions->CurrentOptions().AvatarAnimationRampUpDistance;
    // Options without a ramp distance have no ramp: the walk keeps its speed instead of dividing by zero.
    if (rampUp <= 0)
        return;
    // The walk speeds up while far away and slows inside the ramp distance. With a ramp of 5 and a
    // step of 0.5, the value rises by 0.1 at distance 12 and falls by 0.1 at distance 4.
    const float sign = distance < rampUp ? -1.f : 1.f;
    m_currentAnimSpeed = Math::Clamp(m_currentAnimSpeed + step / rampUp * sign, 0.f, 1.f);
}

// Mirrors the turns that Orient makes; a turn added there needs its case here, or Orient returns
// before making it.
bool MapAvatarController::TurnsSomewhere(Vector3 heading) const
{
    if (!FacesAlong(*m_fieldOfViewTransform, heading))
        return true;
    // Height is dropped so that the body turns about the upright axis and does not tilt on a
    // slope.
    if (CurrentState() == MapAvatarControllerState::Moving)
        return !FacesAlong(*m_avatarTransform, m_bearing.WithY(0));
    return StateTimer().Elapsed() > m_idleRotationWaitTime && !FacesAlong(*m_avatarTransform, heading);
}

void MapAvatarController::Orient()
{
    // The heading's x and y become world x and z, a direction flat on the ground.
    const Vector2 heading = m_compassHandler->AverageHeading();
    m_cachedTargetViewRotation = {heading.x, 0, heading.y};
    // Only a turn still to make counts: a steady heading that the avatar does not face yet still turns it.
    if (!TurnsSomewhere(m_cachedTargetViewRotation))
        return;
    // One limit for the view cone and the body: 720 degrees a second over a 0.02 s frame allows
    // 14.4 degrees.
    const float degrees = static_cast<float>(m_maxDegreesRotationPerSecond) * Time::DeltaTime();
    TurnTowards(*m_fieldOfViewTransform, m_cachedTargetViewRotation, degrees);
    if (CurrentState() == MapAvatarControllerState::Moving)
        TurnTowards(*m_avatarTransform, m_bearing.WithY(0), degrees);
    else if (StateTimer().Elapsed() > m_idleRotationWaitTime)
        TurnTowards(*m_avatarTransform, m_cachedTargetViewRotation, degrees);
    m_avatarInfo->SetAvatarRotation(m_avatarTransform->Rotation());
}

void MapAvatarController::Place(Vector3 position)
{
    MoveTo(position);
    // Target and position now agree, so TargetPosition reports no walk ahead.
    m_targetPosition = m_rootTransform->Position();
    PublishPosition();
    m_isPlaced = true;
}

void MapAvatarController::MoveTo(Vector3 position)
{
    m_rootTransform->SetPosition(position);
}

void MapAvatarController::PublishPosition()
{
    m_avatarInfo->SetAvatarPosition(m_rootTransform->Position());
}

void MapAvatarController::OnStateEnter(MapAvatarControllerState state)
{
    if (state == MapAvatarControllerState::Moving) {
        if (m_avatarAnimator)
            m_avatarAnimator->SetBool(m_avatarAnimWalkingName, true);
    } else if (state == MapAvatarControllerState::Idle) {
        // The next walk ramps up from standing instead of resuming at the old speed.
        m_currentAnimSpeed = 0;
        if (m_avatarAnimator)
            m_avatarAnimator->SetBool(m_avatarAnimWalkingName, false);
    }
}

void MapAvatarController::OnSignalFired(const SceneStateDidChangeSignal& signal)
{
    // Until the map scene is active the avatar may move but not turn; nothing in this class locks
    // rotation again.
    if (signal.SceneID == SceneID::Map && signal.CurrentSceneState == SceneState::Active)
        m_rotationIsLocked = false;
}

void MapAvatarController::OnSignalFired(const BeaconDidSpawnSignal& /*signal*/)
{
    if (m_avatarAnimator)
        m_avatarAnimator->SetTrigger(m_spawnBeaconHandle);
}

} // namespace Tavro
