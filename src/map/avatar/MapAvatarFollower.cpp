#include "map/avatar/MapAvatarFollower.h"

#include "core/api/scenes/ISceneStateManager.h"
#include "core/options/GameOptions.h"
#include "engine/base/Random.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "map/avatar/MapAvatarController.h"
#include "map/followers/MapFollowerAnimationController.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tavro {

void MapAvatarFollower::Describe(TypeBuilder<MapAvatarFollower>& type)
{
    type.Field<&MapAvatarFollower::m_mapFollowerAnimationController>()
        .Inject(&MapAvatarFollower::m_sceneStateManager)
        .Inject(&MapAvatarFollower::m_mapAvatarController)
        .Field<&MapAvatarFollower::m_introOffset>(Optional);
}

float MapAvatarFollower::RoamingRadius() const
{
    const Ref<BoxCollider>& range = m_targetAvatar->FollowerRangeCollider();
    return range ? range->WorldBounds().Extents().x : 0;
}

void MapAvatarFollower::OnUpdate()
{
    if (m_sceneStateManager->CurrentSceneState() != SceneState::Active)
        return;
    UpdateDirections();
    switch (CurrentState()) {
    case MapFollowerState::Idle:
        IdleStep();
        break;
    case MapFollowerState::Moving:
    case MapFollowerState::MovingToInteraction:
        FollowStep();
        break;
    default:
        break;
    }
}

void MapAvatarFollower::IdleStep()
{
    if (IsInAvoidanceArea()) {
        StepAside();
        return;
    }
    const Ref<BoxCollider>& range = m_targetAvatar->FollowerRangeCollider();
    const bool isInRange = range && range->WorldBounds().Contains(m_transform->Position());
    const bool aBuildingCameUnderIt = m_restsInTheOpen && ABuildingCameUnderIt();
    if (isInRange && StateTimer().Elapsed() <= m_nextBehaviourTime && !aBuildingCameUnderIt)
        return;
    FindNewTarget();
}

bool MapAvatarFollower::ABuildingCameUnderIt()
{
    // A ray up reads a tile's whole mesh, and nine a frame doubled the map's frame: the middle is looked at each frame,
    // and the edge a few points a second, so that the whole body is looked at twice a second, in long frames too.
    constexpr float EDGE_LOOKS_PER_SECOND = 2.0f * c_bodyDirections;
    const Vector3 at = m_transform->Position();
    if (!IsInTheOpen(at))
        return true;
    m_edgeLooksDue =
        std::min(m_edgeLooksDue + Time::DeltaTime() * EDGE_LOOKS_PER_SECOND, static_cast<float>(c_bodyDirections));
    for (; m_edgeLooksDue >= 1; m_edgeLooksDue -= 1) {
        const float angle = 2 * Math::PI * static_cast<float>(m_nextEdgeLook++ % c_bodyDirections) / c_bodyDirections;
        if (!IsInTheOpen(at + Vector3{std::cos(angle), 0, std::sin(angle)} * c_bodyClearance))
            return true;
    }
    return false;
}

void MapAvatarFollower::FindNewTarget()
{
    if (TryNearbyEnemy() || TryRoamingPoint())
        return;
    UpdateDirectionToTarget();
    SetState(MapFollowerState::Moving);
}

bool MapAvatarFollower::TryNearbyEnemy()
{
    for (const Ref<Transform>& enemy : m_targetAvatar->NearbyNocturis()) {
        if (!enemy || AlreadyVisitedNocturi(enemy))
            continue;
        const Vector3 position = enemy->Position();
        // Short of the enemy, on the buddy's side.
        m_targetPosition = position - (position - m_transform->Position()).Normalized() * m_interactionOffset;
        // As on a roaming point, a clear way may still end inside a building when the buddy stands in that same one.
        if (!CurrentTargetIsValid() || !CurrentTargetAvoidsObstacles() || !BodyIsInTheOpen(m_targetPosition))
            continue;
        SetState(MapFollowerState::MovingToInteraction);
        m_visitedNocturis[static_cast<size_t>(m_currentVisitedNocturi)] = enemy;
        m_currentVisitedNocturi = (m_currentVisitedNocturi + 1) % c_maxVisitedNocturis;
        return true;
    }
    return false;
}

bool MapAvatarFollower::TryRoamingPoint()
{
    std::array<Vector3, c_maxPathingAttempts> valid;
    size_t validCount = 0;
    const float radius = RoamingRadius();
    const Vector3 around = m_targetAvatarTransform->Position();
    for (int attempt = 0; attempt < c_maxPathingAttempts; ++attempt) {
        m_randomPointInCircle = SharedRandom().InsideUnitCircle();
        m_targetPosition = {around.x + radius * m_randomPointInCircle.x, around.y,
                            around.z + radius * m_randomPointInCircle.y};
        if (!CurrentTargetIsValid())
            continue;
        valid[validCount++] = m_targetPosition;
        // A clear way may still end inside a building when the buddy stands in that same one, and a point just
        // before a wall leaves half the robot inside it.
        if (BodysWayIsClear() && BodyIsInTheOpen(m_targetPosition)) {
            SetState(MapFollowerState::Moving);
            return true;
        }
    }
    if (validCount == 0) {
        StepAside();
        return true;
    }
    // With no clear way to any point, the buddy goes to the last one where its whole body stands clear of the
    // buildings: from inside a building, or from far off after a jump, every way crosses a wall, and the last point of
    // all might lie inside one, or against it, where the buddy would then stand; when all do, to the open ground
    // nearest the last.
    const auto inTheOpen = std::find_if(valid.rend() - static_cast<std::ptrdiff_t>(validCount), valid.rend(),
                                        [this](Vector3 point) { return BodyIsInTheOpen(point); });
    m_targetPosition = inTheOpen != valid.rend() ? *inTheOpen : NearestOpenPoint(valid[validCount - 1]);
    return false;
}

void MapAvatarFollower::StepAside()
{
    m_normalizedDirectionAwayFromPlayer = Cross(m_normalizedDirectionToCamera, Vector3::Up()).WithY(0).Normalized();
    // The point to the side may lie inside a building beside the avatar: the buddy goes to the open ground nearest it.
    m_targetPosition =
        NearestOpenPoint(m_targetAvatar->AvatarPosition() + m_normalizedDirectionAwayFromPlayer * RoamingRadius());
    UpdateDirectionToTarget();
    SetState(MapFollowerState::Moving);
}

void MapAvatarFollower::FollowStep()
{
    const GameOptions::Options& options = m_gameOptions->CurrentOptions();
    const MapFollowerState arrived = CurrentState() == MapFollowerState::MovingToInteraction
                                         ? MapFollowerState::Interacting
                                         : MapFollowerState::Idle;
    if (m_distanceToTarget > options.AvatarPositionSnapDistance) {
        m_transform->SetPosition(m_targetPosition);
        SetState(MapFollowerState::Idle);
    } else if (!BodysWayIsClear()) {
        // The buddy walks through no building, nor one that streamed in on its way, nor past a corner with half its
        // body: it is put on its target, as one far off is, or on the open ground nearest it, should a building have
        // come over it since, and arrives there.
        m_targetPosition = NearestOpenPoint(m_targetPosition);
        m_transform->SetPosition(m_targetPosition);
        SetState(arrived);
    } else {
        const Vector3 before = m_transform->Position();
        Step();
        m_mapFollowerAnimationController->UpdateWalkSpeed(m_currentSpeed);
        m_mapFollowerAnimationController->UpdateLookTarget(m_transform->Position());
        if (HasReachedDestination(m_currentMoveDelta.Length())) {
            SetState(arrived);
        } else if (m_transform->Position() == before) {
            // Below the floats' spacing, as after a far jump, a step moves nothing for good: it arrives on its target.
            m_transform->SetPosition(m_targetPosition);
            SetState(arrived);
        }
    }
    if (m_distanceToTarget != 0 && m_normalizedDirectionToTarget != Vector3::Zero())
        UpdateOrientation(Quaternion::LookRotation(m_normalizedDirectionToTarget),
                          options.MaxFollowerRotateDegreesPerSecond);
}

void MapAvatarFollower::OnStateEnter(MapFollowerState state)
{
    switch (state) {
    case MapFollowerState::Idle:
        m_nextBehaviourTime =
            SharedRandom().Range(m_followerIdleTimeRange.MinValue(), m_followerIdleTimeRange.MaxValue());
        m_mapFollowerAnimationController->Idle(m_nextBehaviourTime);
        m_restsInTheOpen = BodyIsInTheOpen(m_transform->Position());
        break;
    case MapFollowerState::Moving:
    case MapFollowerState::MovingToInteraction:
        m_startTravelPosition = m_transform->Position();
        break;
    case MapFollowerState::Interacting: {
        // The head turns to the enemy itself: the point short of it is where the buddy now stands, and a look
        // there has no direction.
        const Ref<Transform>& enemy = m_visitedNocturis[static_cast<size_t>(
            (m_currentVisitedNocturi + c_maxVisitedNocturis - 1) % c_maxVisitedNocturis)];
        m_mapFollowerAnimationController->Threaten(enemy ? enemy->Position() : m_targetPosition);
        m_signalBus->Fire(DidBuddyBotThreatenSignal{m_targetPosition});
        SetState(MapFollowerState::Idle);
        break;
    }
    default:
        break;
    }
}

void MapAvatarFollower::OnSignalFired(const SceneStateDidChangeSignal& signal)
{
    if ((signal.SceneID != SceneID::Map && signal.SceneID != SceneID::FTUEMap)
        || signal.CurrentSceneState != SceneState::Intro)
        return;
    // The offset may put the buddy inside a building beside the avatar: it stands on the open ground nearest it.
    m_targetPosition = NearestOpenPoint(m_targetAvatar->AvatarPosition() + m_introOffset);
    m_transform->SetPosition(m_targetPosition);
    m_restsInTheOpen = BodyIsInTheOpen(m_targetPosition);
}

} // namespace Tavro
