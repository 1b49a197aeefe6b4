/*
 * Steers the map's follower robots, whatever their state type: it measures the flat way to
 * m_targetPosition, probes it with ray casts and moves the robot a step at a time. A target is set
 * first, then UpdateDirectionToTarget() stores its direction and distance, and the casts along the
 * way and Step() read those stored values. The checks for open ground cast straight up instead, so
 * they take a point of their own and need no measuring.
 */
#include "map/avatar/MapFollowerBase.h"

#include "core/options/GameOptions.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "map/avatar/MapAvatarController.h"
#include "map/camera/MapCameraController.h"
#include "signals/SignalBus.h"

#include <algorithm>
#include <cmath>

namespace Tavro {

template <class TState>
void MapFollowerBase<TState>::Describe(TypeBuilder<MapFollowerBase>& type)
{
    type.Inject(&MapFollowerBase::m_gameOptions)
        .Inject(&MapFollowerBase::m_mapCameraController)
        .Inject(&MapFollowerBase::m_targetAvatar)
        .Inject(&MapFollowerBase::m_signalBus)
        .template Field<&MapFollowerBase::m_avatarLayerMask>(Optional)
        .template Field<&MapFollowerBase::m_obstacleLayerMask>(Optional)
        .template Field<&MapFollowerBase::m_followerIdleTimeRange>(Optional)
        .template Field<&MapFollowerBase::m_interactionOffset>(Optional)
        .template Field<&MapFollowerBase::m_maxMoveSpeed>(Optional)
        .template Field<&MapFollowerBase::m_accelerationCurve>(Optional)
        .template Field<&MapFollowerBase::m_decelerationCurve>(Optional);
}

template <class TState>
void MapFollowerBase<TState>::OnAwake()
{
    StateMachine<TState>::OnAwake();
    m_transform = &this->GetTransform();
    m_startTravelPosition = m_transform->Position();
    m_targetAvatarTransform = &m_targetAvatar->GetTransform();
}

// Points from rhs to lhs with the height dropped: from (1, 5, 2) to (4, 0, 6) gives (3, 0, 4), of
// length 5.
template <class TState>
void MapFollowerBase<TState>::SetFlatDirection(Vector3 lhs, Vector3 rhs, Vector3& vectorToFlatten)
{
    vectorToFlatten = {lhs.x - rhs.x, 0, lhs.z - rhs.z};
}

template <class TState>
Vector3 MapFollowerBase<TState>::DirectionToTarget() const
{
    Vector3 direction;
    SetFlatDirection(m_targetPosition, m_transform->Position(), direction);
    return direction;
}

template <class TState>
void MapFollowerBase<TState>::UpdateDirectionToTarget()
{
    const Vector3 direction = DirectionToTarget();
    m_normalizedDirectionToTarget = direction.Normalized();
    m_distanceToTarget = direction.Length();
}

template <class TState>
void MapFollowerBase<TState>::UpdateDirections()
{
    UpdateDirectionToTarget();
    UpdateDirectionsAway();
}

template <class TState>
void MapFollowerBase<TState>::UpdateDirectionsAway()
{
    const Vector3 position = m_transform->Position();
    SetFlatDirection(position, m_targetAvatar->AvatarPosition(), m_directionToPlayer);
    // A robot exactly on the avatar has no direction away from it; left is taken so that the
    // normalized one stays usable.
    if (m_directionToPlayer == Vector3::Zero())
        m_directionToPlayer = Vector3::Left();
    m_normalizedDirectionAwayFromPlayer = m_directionToPlayer.Normalized();
    SetFlatDirection(position, m_mapCameraController->CameraPosition(), m_directionToCamera);
    m_normalizedDirectionToCamera = m_directionToCamera.Normalized();
}

template <class TState>
bool MapFollowerBase<TState>::IsInAvoidanceArea() const
{
    return LiesInAvoidanceArea(m_transform->Position());
}

template <class TState>
bool MapFollowerBase<TState>::LiesInAvoidanceArea(Vector3 point) const
{
    const Ref<BoxCollider>& avatarAvoid = m_targetAvatar->FollowerAvoidCollider();
    const Ref<BoxCollider>& cameraAvoid = m_mapCameraController->FollowerAvoidCollider();
    return (avatarAvoid && avatarAvoid->WorldBounds().Contains(point))
           || (cameraAvoid && cameraAvoid->WorldBounds().Contains(point));
}

template <class TState>
void MapFollowerBase<TState>::UpdateOrientation(Quaternion forward, float rotateDegreesPerSecond)
{
    const Quaternion rotation = m_transform->Rotation();
    if (!Approximately(rotation, forward))
        m_transform->SetRotation(RotateTowards(rotation, forward, rotateDegreesPerSecond * Time::DeltaTime()));
}

template <class TState>
bool MapFollowerBase<TState>::HasReachedDestination(float step) const
{
    // Meant for after the move: what is left must be shorter than the step just taken. With a step
    // of 0.1, 0.05 left is an arrival and 0.2 is not. A step of about zero counts as one too.
    return DirectionToTarget().LengthSquared() < step * step || Math::Approximately(step, 0);
}

template <class TState>
bool MapFollowerBase<TState>::AlreadyVisitedNocturi(const Ref<Transform>& enemy) const
{
    // The slots are filled as a ring, so a sixth enemy overwrites the first, which then counts as
    // not visited.
    return std::ranges::find(m_visitedNocturis, enemy) != m_visitedNocturis.end();
}

// Measures the way anew, so after a change of target it has to come before
// CurrentTargetAvoidsObstacles() and BodysWayIsClear(), which only read the stored direction and
// distance. Buildings are left to those two.
template <class TState>
bool MapFollowerBase<TState>::CurrentTargetIsValid()
{
    UpdateDirectionToTarget();
    const Ref<BoxCollider>& cameraAvoid = m_mapCameraController->FollowerAvoidCollider();
    if (cameraAvoid && cameraAvoid->WorldBounds().Contains(m_targetPosition))
        return false;
    if (Physics::Raycast({m_transform->Position(), m_normalizedDirectionToTarget}, m_distanceToTarget,
                         m_avatarLayerMask))
        return false;
    // Any nearer, Step() would be slowing down from the first frame.
    return m_distanceToTarget > m_gameOptions->CurrentOptions().FollowerSpeedRampUpDistance;
}

template <class TState>
bool MapFollowerBase<TState>::CurrentTargetAvoidsObstacles()
{
    return !Physics::Raycast({m_transform->Position(), m_normalizedDirectionToTarget}, m_distanceToTarget,
                             m_obstacleLayerMask);
}

template <class TState>
bool MapFollowerBase<TState>::IsInTheOpen(Vector3 point) const
{
    return !Physics::Raycast({point, Vector3::Up()}, Math::INFINITE, m_obstacleLayerMask);
}

template <class TState>
bool MapFollowerBase<TState>::BodysWayIsClear()
{
    if (!CurrentTargetAvoidsObstacles())
        return false;
    // The direction turned by a right angle on the ground, at half a body's width: along (1, 0, 0)
    // the side is (0, 0, 1.5), and the two casts run 3 units apart.
    const Vector3 side =
        Vector3{-m_normalizedDirectionToTarget.z, 0, m_normalizedDirectionToTarget.x} * c_bodyClearance;
    for (const Vector3 start : {m_transform->Position() + side, m_transform->Position() - side}) {
        if (Physics::Raycast({start, m_normalizedDirectionToTarget}, m_distanceToTarget, m_obstacleLayerMask))
            return false;
    }
    return true;
}

template <class TState>
bool MapFollowerBase<TState>::BodyIsInTheOpen(Vector3 point) const
{
    if (!IsInTheOpen(point))
        return false;
    for (int k = 0; k < c_bodyDirections; ++k) {
        const float angle = 2 * Math::PI * static_cast<float>(k) / c_bodyDirections;
        if (!IsInTheOpen(point + Vector3{std::cos(angle), 0, std::sin(angle)} * c_bodyClearance))
            return false;
    }
    return true;
}

template <class TState>
Vector3 MapFollowerBase<TState>::NearestOpenPoint(Vector3 point) const
{
    // Rings around the point, a step apart, out to a city block's width; on each, points in as many directions.
    constexpr float RING_STEP = 1.5f;
    constexpr int RINGS = 24;
    constexpr int DIRECTIONS = 16;
    // A point in the avatar's or the camera's box is kept if it is in the open, while the ring
    // points below must lie outside both.
    if (BodyIsInTheOpen(point))
        return point;
    for (int ring = 1; ring <= RINGS; ++ring) {
        const float radius = RING_STEP * static_cast<float>(ring);
        for (int k = 0; k < DIRECTIONS; ++k) {
            const float angle = 2 * Math::PI * static_cast<float>(k) / DIRECTIONS;
            const Vector3 direction{std::cos(angle), 0, std::sin(angle)};
            // A body's half width beyond the first open ground in that direction, so that the robot stands clear of
            // the wall it came out of.
            const Vector3 clear = point + direction * (radius + c_bodyClearance);
            // The single cast goes first, as it spares the nine of the body. On the first ring, k
            // = 0 looks 1.5 units along x and returns a point 3 units off; the last ring looks at
            // 36.
            if (IsInTheOpen(point + direction * radius) && BodyIsInTheOpen(clear) && !LiesInAvoidanceArea(clear))
                return clear;
        }
    }
    // No ring had room: the caller gets its own point back, perhaps inside a building, so a result
    // is no proof of open ground.
    return point;
}

template <class TState>
void MapFollowerBase<TState>::Step()
{
    const float distanceBefore = m_distanceToTarget;
    // A long frame's step ends on the target rather than past it, where a building may stand.
    m_currentMoveDelta =
        m_normalizedDirectionToTarget * std::min(m_currentSpeed * m_maxMoveSpeed * Time::DeltaTime(), distanceBefore);
    m_transform->SetPosition(m_transform->Position() + m_currentMoveDelta);
    const float travelled = Distance(m_startTravelPosition, m_transform->Position());
    // Braking wins where both ramps overlap. With a ramp of 4 and the default curves, 1 unit left
    // gives a speed of 0.25, which the next step multiplies by m_maxMoveSpeed, 5, into 1.25 units
    // a second.
    const float rampUp = m_gameOptions->CurrentOptions().FollowerSpeedRampUpDistance;
    // Without a ramp distance the follower is at full speed at once instead of dividing by zero.
    const float speed = rampUp > distanceBefore ? m_decelerationCurve.Evaluate(distanceBefore / rampUp)
                                                : m_accelerationCurve.Evaluate(rampUp > 0 ? travelled / rampUp : 1);
    // A linear curve gives 0 at the start of the way; without the floor the robot would never
    // travel, and the curve would stay at 0.
    m_currentSpeed = Math::Clamp(speed, 0.01f, 1.f);
}

// The template's bodies stand in this source file, so each state type a follower uses has to be
// instantiated here, or linking fails.
template class MapFollowerBase<MapFollowerState>;
template class MapFollowerBase<MapTinkrelState>;

} // namespace Tavro
