/*
 * Drives a beacon's model through its states, together with two behaviours that sit on the
 * animator. The spawn behaviour moves the model from SpawnStart to SpawnEnd part way through the
 * clip and, on exit, on to the flight or straight to Patrol. During SpawnStart a fresh beacon is
 * pinned to the avatar each frame, and in MoveToPatrolPos it steers to its parent's origin.
 * Despawn clears the active flag, and the exit of the expiry state raises the event on which the
 * map object removes itself.
 */
#include "map/regions/beacons/BeaconVisuals.h"

#include "core/animation/AnimationControllerBase.h"
#include "core/api/rpc/ServerTime.h"
#include "di/Container.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/Timer.h"
#include "map/api/regions/beacons/BeaconInfo.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void BeaconVisuals::Describe(TypeBuilder<BeaconVisuals>& type)
{
    type.Field<&BeaconVisuals::m_isActiveHandle>(Optional)
        .Field<&BeaconVisuals::m_isPatrollingHandle>(Optional)
        .Field<&BeaconVisuals::m_occupiedRegionTypeHandle>(Optional)
        .Field<&BeaconVisuals::m_regionTypeAnimationTypeSeconds>(Optional)
        .Field<&BeaconVisuals::m_animator>(Optional)
        .Field<&BeaconVisuals::m_moveSpeed>(Optional)
        .Field<&BeaconVisuals::m_slowingRadius>(Optional)
        .Field<&BeaconVisuals::m_arrivalThreshold>(Optional)
        .Field<&BeaconVisuals::m_rotationSpeed>(Optional)
        .Field<&BeaconVisuals::m_playerDeployAnimAgeThresholdSeconds>(Optional)
        .Inject(&BeaconVisuals::m_avatarInfo)
        .Inject(&BeaconVisuals::m_signalBus);
}

void BeaconVisuals::SetBeaconInfo(const BeaconInfo& info)
{
    // Measured against server time, as the start comes from the server. With the default threshold
    // of 60, a beacon 45 seconds old plays the deployment and one 90 seconds old does not. OnStart
    // already reads the result, so this has to be called before it.
    const double ageSeconds = (ServerTime::UTCNow() - info.StartTime()).TotalSeconds();
    m_shouldPlayPlayerDeployAnimation = ageSeconds <= m_playerDeployAnimAgeThresholdSeconds;
}

void BeaconVisuals::SetRegionType(RegionDecoratorType type)
{
    const auto target = static_cast<float>(type);
    if (!m_animator) {
        // With no animator there is nothing to blend, so the value jumps to its target.
        m_currentRegionTypeAnimatorValue = target;
        return;
    }
    // Two blends at once would both write the same parameter. The new one starts from the current
    // value, so a blend from 0 to 2 stopped at 1 carries on from 1 without a jump.
    m_regionTypeAnimation.Stop();
    m_regionTypeAnimation = StartRoutine(AnimateRegionTypeTo(target));
}

void BeaconVisuals::OnSpawnEndAnimationFinished()
{
    SetState(m_shouldPlayPlayerDeployAnimation ? State::MoveToPatrolPos : State::Patrol);
}

void BeaconVisuals::OnStart()
{
    SetState(State::SpawnStart);
    if (m_shouldPlayPlayerDeployAnimation)
        m_signalBus->Fire(BeaconDidSpawnSignal{});
}

void BeaconVisuals::OnEnable()
{
    // Writes the kept value again, so the parameter is right even if the animator lost it while
    // disabled.
    if (m_animator)
        SetRegionTypeParameter(m_currentRegionTypeAnimatorValue);
}

void BeaconVisuals::OnUpdate()
{
    if (CurrentState() == State::SpawnStart && m_shouldPlayPlayerDeployAnimation) {
        // Ends with SpawnStart: from SpawnEnd on the model stays where the avatar last was, and
        // the flight starts there.
        GetTransform().SetPosition(m_avatarInfo->AvatarPosition());
        GetTransform().SetRotation(m_avatarInfo->AvatarRotation());
    } else if (CurrentState() == State::MoveToPatrolPos) {
        MoveToPatrolPosition(Time::DeltaTime());
    }
}

void BeaconVisuals::OnStateEnter(State state)
{
    switch (state) {
    case State::SpawnStart:
        if (m_animator) {
            m_animator->SetBool(AnimatorName(m_isActiveHandle), true);
            m_animator->SetBool(AnimatorName(m_isPatrollingHandle), false);
        }
        break;
    case State::MoveToPatrolPos:
        // Each flight starts from rest, whatever an earlier one left behind.
        m_currentVelocity = Vector3::Zero();
        break;
    case State::Patrol:
        if (m_animator)
            m_animator->SetBool(AnimatorName(m_isPatrollingHandle), true);
        break;
    case State::Despawn:
        if (m_animator)
            m_animator->SetBool(AnimatorName(m_isActiveHandle), false);
        break;
    default:
        break;
    }
}

void BeaconVisuals::MoveToPatrolPosition(float deltaTime)
{
    // Toward the map object's origin, at the centre of the region.
    Transform& transform = GetTransform();
    const Vector3 toTarget = -transform.LocalPosition();
    const float distance = toTarget.Length();
    // Also keeps a distance of zero away from the division below.
    if (distance <= m_arrivalThreshold) {
        SetState(State::Patrol);
        return;
    }
    // Falls from 1 to 0 inside the slowing radius. With the defaults, a distance of 0.25 gives
    // 0.25 and so a desired speed of 2.5 units a second. A radius of zero or less turns the
    // slowing off.
    const float slowing = Math::Clamp01(m_slowingRadius > 0 ? distance / m_slowingRadius : 1);
    const Vector3 desired = toTarget / distance * m_moveSpeed * slowing;
    // Gentle from afar, tighter as the beacon nears its place.
    const float steering = Math::Lerp(1, deltaTime, slowing);
    m_currentVelocity += (desired - m_currentVelocity) * steering;
    if (m_currentVelocity.Length() > m_moveSpeed)
        m_currentVelocity = m_currentVelocity.Normalized() * m_moveSpeed;
    // Height is left out so that the model turns without tilting; a heading near zero has no
    // direction to look in and keeps the old rotation.
    const Vector3 heading(m_currentVelocity.x, 0, m_currentVelocity.z);
    if (heading.Length() > 1e-5F)
        transform.SetLocalRotation(
            Lerp(transform.LocalRotation(), Quaternion::LookRotation(heading), m_rotationSpeed * deltaTime));
    transform.SetLocalPosition(transform.LocalPosition() + m_currentVelocity * deltaTime);
}

Routine BeaconVisuals::AnimateRegionTypeTo(float target)
{
    const float start = m_currentRegionTypeAnimatorValue;
    Tarrow::Timer stopwatch(Tarrow::TimeScale::Scaled);
    stopwatch.Start();
    while (!stopwatch.HasElapsed(m_regionTypeAnimationTypeSeconds)) {
        SetRegionTypeParameter(
            Math::Lerp(start, target, stopwatch.GetElapsedPercent(m_regionTypeAnimationTypeSeconds)));
        co_await NextFrame();
    }
    // The loop can end between two steps, so the exact target is written last.
    SetRegionTypeParameter(target);
}

void BeaconVisuals::SetRegionTypeParameter(float value)
{
    // Stored even without an animator, since the next blend and OnEnable start from it.
    m_currentRegionTypeAnimatorValue = value;
    if (m_animator)
        m_animator->SetFloat(AnimatorName(m_occupiedRegionTypeHandle), value);
}

void BeaconVisualsFactoryImpl::Describe(TypeBuilder<BeaconVisualsFactoryImpl>& type)
{
    type.Inject(&BeaconVisualsFactoryImpl::m_container).Inject(&BeaconVisualsFactoryImpl::m_archive);
}

Task<Ref<BeaconVisuals>> BeaconVisualsFactoryImpl::Create(Protos::Beacon::Beacon beacon, Ref<Transform> parent)
{
    const Ref<BeaconVisuals> prefab = co_await m_archive->GetAsync(beacon);
    // The caller gets null and leaves its map object without a model.
    if (!prefab) {
        LogWarning("Failed spawning BeaconVisuals for beacon `{}`", Engine::EnumName(beacon));
        co_return nullptr;
    }
    co_return m_container->Instantiate(prefab, parent);
}

void BeaconSpawnAnimationDispatcher::Describe(TypeBuilder<BeaconSpawnAnimationDispatcher>& type)
{
    type.Field<&BeaconSpawnAnimationDispatcher::m_normalizedDeparentTime>(Optional);
}

void BeaconSpawnAnimationDispatcher::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int)
{
    // A time left from an earlier pass through the state must not be paired with the first update
    // of this one.
    m_prevNormalizedTime.reset();
}

void BeaconSpawnAnimationDispatcher::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                                   int)
{
    const AnimationUpdateInfo update{state.normalizedTime, m_prevNormalizedTime};
    // Saved before the early return, so that the next update compares with this frame and not an
    // older one.
    m_prevNormalizedTime = state.normalizedTime;
    if (!update.IsTimeTriggered(m_normalizedDeparentTime))
        return;
    if (const Ref<BeaconVisuals> visuals = animator.GetComponentInParent<BeaconVisuals>())
        visuals->OnSpawnStartAnimationFinished();
}

void BeaconSpawnAnimationDispatcher::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int)
{
    if (const Ref<BeaconVisuals> visuals = animator.GetComponentInParent<BeaconVisuals>())
        visuals->OnSpawnEndAnimationFinished();
}

void BeaconExpirationAnimationDispatcher::Describe(TypeBuilder<BeaconExpirationAnimationDispatcher>& type)
{
    type.NoMembers();
}

void BeaconExpirationAnimationDispatcher::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int)
{
    const Ref<BeaconVisuals> visuals = animator.GetComponentInParent<BeaconVisuals>();
    // Nothing is raised until someone listens; the map object subscribes once it has taken over
    // the loaded model.
    if (visuals && visuals->OnBeaconDespawnAnimationFinished.Count() > 0)
        visuals->OnBeaconDespawnAnimationFinished();
}

} // namespace Tavro
