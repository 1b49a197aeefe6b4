/*
 * Steers one companion that walks with a leader and other followers, and decides when it rests,
 * visits a point of interest, gathers with neighbours or reacts to a threat. SetTargets must
 * supply the group first; until then both updates do nothing. Each update measures direction and
 * distance to the current target, then runs the idle or following step, while the other states run
 * as routines that end in Idle. The late update moves the follower out of overlaps and eases its
 * walk animation. Signals spread distractions, gatherings and threats, and the handlers decide
 * whether this follower joins.
 */
#include "map/followers/MapTinkrelFollower.h"

#include "core/options/GameOptions.h"
#include "engine/base/Random.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "map/avatar/MapAvatarController.h"
#include "map/camera/MapCameraController.h"
#include "map/followers/MapFollowerAnimationController.h"
#include "map/regions/poi/MapRegionPOI.h"
#include "map/regions/poi/POISelectionHandler.h"
#include "signals/SignalBus.h"

#include <cmath>

namespace Tavro {
namespace {

using Self = MapTinkrelFollower;
using State = MapTinkrelState;

constexpr float LEADER_RADIUS = 3;
constexpr float FOLLOWER_RADIUS = 1;
constexpr float POI_RADIUS = 1;
/// How far past a target's radius before an idle follower sets off again, as a share of the radius.
constexpr float FOLLOW_RADIUS_FACTOR = 1.5f;
constexpr float COLLISION_TOLERANCE = 0.1f;
constexpr float BOOST_DISTANCE = 10;
constexpr float MAX_BOOST_DELAY_SECONDS = 2;
constexpr float MAX_EXTRA_BOOST_SECONDS = 1.5f;
constexpr float DISTRACTION_CHANCE_PERCENT = 50;
constexpr float POI_REACHED_DISTANCE = 2;
constexpr float ARRIVAL_PAUSE_SECONDS = 0.5f;
constexpr float MINGLE_SECONDS = 3;
constexpr float THREAT_HOLD_SECONDS = 3;
// The lowest speed TinkrelStep sets; FollowStep takes the same value, read back from the animator,
// as the sign that the follower has stopped, so both must use this constant.
constexpr float STOPPED_WALK_SPEED = 0.01f;

Vector3 Flat(Vector3 v)
{
    return v.WithY(0);
}

} // namespace

void MapTinkrelFollower::Describe(TypeBuilder<MapTinkrelFollower>& type)
{
    type.Field<&Self::m_mapFollowerAnimationController>()
        .Field<&Self::randomWalkSpeedRatioRange>(Optional)
        .Field<&Self::randomWalkDirectionRangeDeg>(Optional)
        .Field<&Self::randomWalkDirectionTime>(Optional)
        .Field<&Self::m_mapRangedPOIs>(Optional)
        .Field<&Self::m_localScaleMultiplier>(Optional);
}

void MapTinkrelFollower::OnAwake()
{
    MapFollowerBase::OnAwake();
    m_targetAvatarTransform = nullptr; // No target until SetTargets.
    m_transform->SetLocalScale(m_transform->LocalScale() * m_localScaleMultiplier);
    m_nextBehaviourTime = SharedRandom().Range(10.0f, 12.0f);
}

void MapTinkrelFollower::SetTargets(std::vector<Ref<Transform>> targets, int index)
{
    m_targetTransforms = std::move(targets);
    m_index = index;
    m_targetIndex = 0;
    // Radii run parallel to the targets: four transforms give 3, 1, 1, 1. m_index is this
    // follower's own slot, which the collision check skips.
    m_targetRadiuses.assign(m_targetTransforms.size(), FOLLOWER_RADIUS);
    if (!m_targetRadiuses.empty())
        m_targetRadiuses[0] = LEADER_RADIUS;
    UpdateTargetInfo();
}

// Also run on entering Idle, where it puts the regular target back after a distraction has
// replaced it with a point of interest.
void MapTinkrelFollower::UpdateTargetInfo()
{
    if (m_targetIndex < 0 || size_t(m_targetIndex) >= m_targetTransforms.size())
        return;
    m_targetAvatarTransform = m_targetTransforms[size_t(m_targetIndex)];
    m_targetRadius = m_targetRadiuses[size_t(m_targetIndex)];
}

float MapTinkrelFollower::MaxRotateDegreesPerSecond() const
{
    return m_gameOptions->CurrentOptions().MaxFollowerRotateDegreesPerSecond;
}

float MapTinkrelFollower::WalkSpeed() const
{
    return m_mapFollowerAnimationController ? m_mapFollowerAnimationController->GetWalkAnimationSpeed() : 0;
}

void MapTinkrelFollower::OnUpdate()
{
    // The buddy's manager gives the targets as it makes the follower.
    if (m_targetTransforms.empty())
        return;
    // Comes before the state switch because the steps, and the routine of a distracted follower,
    // read the direction and distance set here.
    UpdateTinkrelDirections();
    switch (CurrentState()) {
    case State::Idle:
        IdleStep();
        break;
    case State::Following:
        FollowStep();
        break;
    default:
        break; // The other states are driven by their routines.
    }
}

void MapTinkrelFollower::OnLateUpdate()
{
    if (m_targetTransforms.empty())
        return;
    ResolveCollisions();
    UpdatePushedAnimation();
}

void MapTinkrelFollower::UpdateTinkrelDirections()
{
    const Vector3 position = m_transform->Position();
    m_targetPosition = m_targetAvatarTransform ? m_targetAvatarTransform->Position() : position;
    Vector3 toTarget = m_targetPosition - position;
    const float elapsed = StateTimer().Elapsed();
    // The reset time is counted on the state timer: at 4 seconds with a drawn interval of 2, the
    // same angle and speed ratio last until 6. Holding them in between keeps the path from
    // jittering.
    if (elapsed >= m_directionRandomizeResetTime) {
        m_directionRandomizeResetTime =
            elapsed + SharedRandom().Range(randomWalkDirectionTime.MinValue(), randomWalkDirectionTime.MaxValue());
        m_directionRandomDeg = SharedRandom().Range(-randomWalkDirectionRangeDeg, randomWalkDirectionRangeDeg);
        m_randomRotateQuaternion = Quaternion::AngleAxis(m_directionRandomDeg, Vector3::Up());
        m_maxMoveSpeedRatio = SharedRandom().Range(0.0f, randomWalkSpeedRatioRange) + MoveSpeedBaseRatio;
    }
    // Turning about the up axis bends the course but keeps the length, so m_distanceToTarget is
    // still the real distance.
    toTarget = m_randomRotateQuaternion * toTarget;
    m_normalizedDirectionToTarget = toTarget.Normalized();
    m_distanceToTarget = toTarget.Length();
    UpdateDirectionsAway();
}

void MapTinkrelFollower::TurnToward(Vector3 direction, float degreesPerSecond)
{
    if (direction == Vector3::Zero())
        return;
    UpdateOrientation(Quaternion::LookRotation(direction), degreesPerSecond);
}

void MapTinkrelFollower::IdleStep()
{
    // With the leader's radius of 3 a resting follower leaves beyond 4.5, and FollowStep lets it
    // settle again within 4; the gap stops it from flickering between the two states.
    if (m_distanceToTarget > m_targetRadius * FOLLOW_RADIUS_FACTOR) {
        SetState(State::Following);
    } else if (StateTimer().Elapsed() > m_nextBehaviourTime) {
        m_nextBehaviourTime =
            StateTimer().Elapsed()
            + SharedRandom().Range(m_followerIdleTimeRange.MinValue(), m_followerIdleTimeRange.MaxValue());
        Ref<Transform> poi;
        const bool hasPOI = GetRandomPOIInRange(poi);
        const std::vector<int32_t> mingle = GetMingleTinkrelList();
        const float followers = float(m_targetTransforms.size() - 1);
        // The leader is not counted, and the zero check guards the division. The chance is shared
        // out: with two followers each has 50 / 2 = 25 percent.
        if (hasPOI && followers > 0 && SharedRandom().Range(0.0f, 100.0f) < DISTRACTION_CHANCE_PERCENT / followers) {
            m_targetAvatarTransform = poi;
            m_targetRadius = POI_RADIUS;
            SetState(State::Distracted);
            return;
        }
        // Signals are heard at once: this follower starts mingling before the step ends.
        if (mingle.size() > 1)
            m_signalBus->Fire(TinkrelWillMingleSignal{mingle});
    } else {
        const Ref<Transform>& leader = m_targetTransforms.front();
        const Vector3 leaderPosition = leader ? leader->Position() : Vector3::Zero();
        TurnToward((leaderPosition - m_transform->Position()).Normalized(), MaxRotateDegreesPerSecond() / 2);
    }
    StartPushedAnimationDepressionIfWalking();
}

void MapTinkrelFollower::FollowStep()
{
    TinkrelStep();
    // Read after TinkrelStep so that it is this step's speed, not the eased value
    // UpdatePushedAnimation may have left in the animator.
    const float walkSpeed = WalkSpeed();
    if (m_distanceToTarget <= m_targetRadius + 1) {
        if (Math::Approximately(walkSpeed, STOPPED_WALK_SPEED))
            SetState(State::Idle);
        else if (!m_threatenedActionEnabled && !m_pushedAnimationEnabled)
            StartPushedAnimationDepression(walkSpeed);
    }
    if (m_distanceToTarget != 0 && m_normalizedDirectionToTarget != Vector3::Zero())
        TurnToward(m_normalizedDirectionToTarget, MaxRotateDegreesPerSecond());
}

void MapTinkrelFollower::TinkrelStep()
{
    const float boost = GetSpeedBoost();
    // Uses the speed found in the previous step; the new one is set below. The boost raises the
    // pace over the ground only, since the animator gets m_currentSpeed without it.
    m_currentMoveDelta = m_normalizedDirectionToTarget * Time::DeltaTime() * (m_maxMoveSpeedRatio + boost)
                         * (m_currentSpeed * m_maxMoveSpeed);
    m_transform->SetPosition(m_transform->Position() + m_currentMoveDelta);
    const float rampUp = m_gameOptions->CurrentOptions().FollowerSpeedRampUpDistance;
    // Closer than the ramp-up distance the follower brakes, otherwise it speeds up by the distance
    // from where it set off. With radius 3 and a ramp-up of 4, a distance of 5 leaves an excess of
    // 2 and reads the braking curve at 0.5; at 3.2 the excess of 0.2 is within 0.3, so the speed
    // drops to 0 and is clamped to 0.01.
    const float excess = m_distanceToTarget - m_targetRadius;
    float speed = 0;
    if (rampUp > excess)
        speed = excess <= m_targetRadius * 0.1f ? 0 : m_decelerationCurve.Evaluate(excess / rampUp);
    else
        speed = m_accelerationCurve.Evaluate(Distance(m_startTravelPosition, m_transform->Position()) / rampUp);
    m_currentSpeed = Math::Clamp(speed, STOPPED_WALK_SPEED, 1.f);
    if (m_mapFollowerAnimationController)
        m_mapFollowerAnimationController->UpdateWalkSpeed(m_currentSpeed);
}

// Call it once per step, as each call advances the timers. Going beyond 10 units starts a cycle of
// a random delay, then one surge, during which the distance is no longer checked.
float MapTinkrelFollower::GetSpeedBoost()
{
    const float deltaTime = Time::DeltaTime();
    if (m_boostDelayTimer > 0) {
        m_boostDelayTimer -= deltaTime;
        return 0;
    }
    if (m_boostEnabled) {
        m_boostTimer += deltaTime;
        const float t = m_boostTime > 0 ? m_boostTimer / m_boostTime : 1;
        if (t >= 1) {
            m_boostEnabled = false;
            return 0;
        }
        // The sine makes the surge rise and fade: with a boost time of 2 seconds, 0.5 seconds in
        // gives about 0.71 and 1 second gives the peak of 1, which the curve then shapes.
        return m_accelerationCurve.Evaluate(std::sin(Math::PI * t)) * MoveSpeedBoostRatio;
    }
    if (m_distanceToTarget > BOOST_DISTANCE) {
        m_boostEnabled = true;
        m_boostTimer = 0;
        m_boostDelayTimer = SharedRandom().Range(0.0f, MAX_BOOST_DELAY_SECONDS);
        m_boostTime = SharedRandom().Range(0.0f, MAX_EXTRA_BOOST_SECONDS) + BoostTimeBaseInSec;
    }
    return 0;
}

void MapTinkrelFollower::ResolveCollisions()
{
    const Vector3 position = m_transform->Position();
    bool pushedByLeader = false;
    bool pushed = false;
    for (size_t i = 0; i < m_targetTransforms.size(); ++i) {
        const Ref<Transform>& other = m_targetTransforms[i];
        if (int(i) == m_index || !other)
            continue;
        const Vector3 away = Flat(position - other->Position());
        const float distance = away.Length();
        const float radius = m_targetRadiuses[i];
        if (distance + COLLISION_TOLERANCE >= radius)
            continue;
        // Moves only this follower, straight out to the other's radius: 2 units from the leader is
        // 1 short of 3, so it shifts by 1. At 2.95 the tolerance lets it stay.
        m_transform->SetPosition(position + away.Normalized() * (radius - distance));
        pushed = true;
        pushedByLeader = i == 0;
        // One push per frame: position was read before the move and would be out of date for
        // another overlap, which waits for the next frame.
        break;
    }
    if (pushed && pushedByLeader && !(WalkSpeed() > 0) && !m_threatenedActionEnabled && !m_pushedAnimationEnabled)
        StartPushedAnimationDepression(1);
}

void MapTinkrelFollower::StartPushedAnimationDepression(float startSpeed)
{
    // A running easing is not restarted, so frequent calls cannot hold the walk animation up; a
    // threat reaction blocks new ones.
    if (m_threatenedActionEnabled || m_pushedAnimationEnabled)
        return;
    m_pushedAnimationEnabled = true;
    m_pushedAnimationTimer = PushAnimationDepressionDuration;
    m_pushedAnimationStartSpeed = startSpeed;
}

void MapTinkrelFollower::StartPushedAnimationDepressionIfWalking()
{
    if (const float speed = WalkSpeed(); speed > 0)
        StartPushedAnimationDepression(speed);
}

void MapTinkrelFollower::UpdatePushedAnimation()
{
    if (!m_pushedAnimationEnabled)
        return;
    m_pushedAnimationTimer -= Time::DeltaTime();
    // Runs from 1 down to 0, so the curve is read backwards: halfway through, the speed is its
    // value at 0.5 times the starting speed. The last call writes 0.
    const float t = m_pushedAnimationTimer / PushAnimationDepressionDuration;
    float speed = 0;
    if (t <= 0)
        m_pushedAnimationEnabled = false;
    else
        speed = Math::Clamp01(m_decelerationCurve.Evaluate(t)) * m_pushedAnimationStartSpeed;
    if (m_mapFollowerAnimationController)
        m_mapFollowerAnimationController->UpdateWalkSpeed(speed);
}

void MapTinkrelFollower::ClearRandomMoveParameters()
{
    // On entering a state this is still the time spent in the state being left.
    m_directionRandomizeResetTime = StateTimer().Elapsed();
    m_directionRandomDeg = 0;
    m_maxMoveSpeedRatio = MoveSpeedBaseRatio;
}

bool MapTinkrelFollower::GetRandomPOIInRange(Ref<Transform>& outPOI) const
{
    if (!m_mapRangedPOIs || m_mapRangedPOIs->TrackedObjectsInRange().empty())
        return false;
    const std::vector<Ref<MapRegionPOI>>& pois = m_mapRangedPOIs->TrackedObjectsInRange();
    const Ref<MapRegionPOI>& poi = pois[size_t(SharedRandom().Range(0, int(pois.size())))];
    if (!poi)
        return false;
    outPOI = &poi->GetTransform();
    return true;
}

std::vector<int32_t> MapTinkrelFollower::GetMingleTinkrelList() const
{
    // Its own index comes first, so a size of 1 means nobody is near. The search starts at 1 to
    // leave out the leader: follower 2 with only 1 in range gives {2, 1}.
    std::vector<int32_t> list{m_index};
    const Vector3 position = m_transform->Position();
    for (size_t i = 1; i < m_targetTransforms.size(); ++i) {
        const Ref<Transform>& other = m_targetTransforms[i];
        if (int(i) != m_index && other && Distance(other->Position(), position) < TinkrelMingleRange)
            list.push_back(int32_t(i));
    }
    return list;
}

void MapTinkrelFollower::OnStateEnter(MapTinkrelState state)
{
    switch (state) {
    case State::Idle:
        UpdateTargetInfo();
        if (m_mapFollowerAnimationController)
            m_mapFollowerAnimationController->Idle();
        m_nextBehaviourTime =
            SharedRandom().Range(m_followerIdleTimeRange.MinValue(), m_followerIdleTimeRange.MaxValue());
        ClearRandomMoveParameters();
        ClearBoostParameter();
        break;
    case State::Following:
        m_startTravelPosition = m_transform->Position();
        break;
    case State::Distracted:
        StartRoutine(Distracted());
        break;
    case State::Mingling:
        StartRoutine(Mingling());
        break;
    case State::ReactThreatening:
        StartRoutine(ReactThreatening());
        ClearRandomMoveParameters();
        break;
    default:
        break;
    }
}

Routine MapTinkrelFollower::Distracted()
{
    float elapsed = 0;
    const float timeout = SharedRandom().Range(0.0f, 3.0f) + 2;
    bool reached = false;
    bool timedOut = false;
    while (!reached && !timedOut) {
        elapsed += Time::DeltaTime();
        // The limit is 2 to 5 seconds. If the point is reached in the very frame the time runs
        // out, the timeout wins and no assemble signal is fired.
        timedOut = elapsed > timeout;
        TinkrelStep();
        TurnToward(m_normalizedDirectionToTarget, MaxRotateDegreesPerSecond());
        reached = m_targetAvatarTransform
                  && Distance(m_targetAvatarTransform->Position(), m_transform->Position()) < POI_REACHED_DISTANCE;
        co_await NextFrame();
    }
    StartPushedAnimationDepressionIfWalking();
    co_await WaitSeconds(ARRIVAL_PAUSE_SECONDS);
    if (timedOut) {
        SetState(State::Idle);
        co_return;
    }
    m_signalBus->Fire(TinkrelWillAssembleSignal{m_targetAvatarTransform});
    elapsed = 0;
    const float lookSeconds = SharedRandom().Range(0.0f, 2.0f) + 3;
    // Kept as a copy because each update recomputes the member, with a new random angle from time
    // to time, which would make the gaze wander.
    const Vector3 look = m_normalizedDirectionToTarget;
    while (elapsed < lookSeconds) {
        elapsed += Time::DeltaTime();
        TurnToward(look, MaxRotateDegreesPerSecond());
        co_await NextFrame();
    }
    SetState(State::Idle);
}

Routine MapTinkrelFollower::Mingling()
{
    StartPushedAnimationDepressionIfWalking();
    co_await WaitSeconds(SharedRandom().Range(0.0f, 0.4f));
    float elapsed = 0;
    const float turnRate = MaxRotateDegreesPerSecond() * 0.25f;
    while (true) {
        elapsed += Time::DeltaTime();
        Vector3 sum;
        int count = 0;
        // The centre is worked out anew each frame, so the follower tracks neighbours that move;
        // indexes outside the current list or without a transform are left out.
        for (const int32_t index : m_MingleTargetIndexes) {
            if (index < 0 || size_t(index) >= m_targetTransforms.size() || !m_targetTransforms[size_t(index)])
                continue;
            sum = sum + m_targetTransforms[size_t(index)]->Position();
            ++count;
        }
        if (count > 0)
            TurnToward((sum / float(count) - m_transform->Position()).Normalized(), turnRate);
        co_await NextFrame();
        if (elapsed >= MINGLE_SECONDS)
            break;
    }
    SetState(State::Idle);
}

Routine MapTinkrelFollower::ReactThreatening()
{
    m_threatenedActionEnabled = true;
    StartPushedAnimationDepressionIfWalking();
    float elapsed = 0;
    const float lookSeconds = SharedRandom().Range(0.5f, 1.0f);
    const Vector3 look = (m_botThreatenedPosition - m_transform->Position()).Normalized();
    while (elapsed < lookSeconds) {
        elapsed += Time::DeltaTime();
        TurnToward(look, MaxRotateDegreesPerSecond());
        co_await NextFrame();
    }
    if (m_mapFollowerAnimationController)
        m_mapFollowerAnimationController->Threaten(m_botThreatenedPosition);
    co_await WaitSeconds(THREAT_HOLD_SECONDS);
    SetState(State::Idle);
    m_threatenedActionEnabled = false;
}

void MapTinkrelFollower::OnSignalFired(const TinkrelWillAssembleSignal& signal)
{
    // One already on its way turns to the called point; its routine goes on.
    if (!signal.TargetTransform)
        return;
    m_targetAvatarTransform = signal.TargetTransform;
    m_targetRadius = POI_RADIUS;
    SetState(State::Distracted);
}

void MapTinkrelFollower::OnSignalFired(const TinkrelWillMingleSignal& signal)
{
    // Only a resting follower named in the list joins: {2, 1} gathers followers 1 and 2, while 3
    // stays out and a walking 2 goes on.
    if (CurrentState() != State::Idle
        || std::ranges::find(signal.ListOfTinkrelIndex, m_index) == signal.ListOfTinkrelIndex.end())
        return;
    m_MingleTargetIndexes = signal.ListOfTinkrelIndex;
    SetState(State::Mingling);
}

void MapTinkrelFollower::OnSignalFired(const DidBuddyBotThreatenSignal& signal)
{
    // A follower busy with a point of interest keeps to it; in other states the threat takes over,
    // even during a gathering.
    if (CurrentState() == State::Distracted)
        return;
    m_botThreatenedPosition = signal.ThreatenPosition;
    SetState(State::ReactThreatening);
}

} // namespace Tavro
