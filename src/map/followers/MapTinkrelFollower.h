#pragma once

#include "map/api/followers/IMapTinkrelFollower.h"
#include "map/avatar/MapFollowerBase.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"

#include <vector>

namespace Tavro {

class MapRangedPointsOfInterest;
class MapTinkrelAnimationController;

/// A companion of the buddy robot on the map: it trails the buddy loosely with a wandering heading and speed, keeps
/// its distance from the buddy and the other companions, runs off to points of interest and calls the others there,
/// turns to its neighbours when they stand close, and faces an enemy that the buddy threatens.
class MapTinkrelFollower final : public MapFollowerBase<MapTinkrelState>,
                                 public IMapTinkrelFollower,
                                 public ISignalListener<TinkrelWillAssembleSignal>,
                                 public ISignalListener<TinkrelWillMingleSignal>,
                                 public ISignalListener<DidBuddyBotThreatenSignal> {
public:
    static constexpr float TinkrelMingleRange = 2.0f;
    static constexpr float PushAnimationDepressionDuration = 0.3f; ///< Seconds of the walk's fade.
    static constexpr float MoveSpeedBaseRatio = 0.5f;
    static constexpr float MoveSpeedBoostRatio = 0.7f;
    static constexpr float BoostTimeBaseInSec = 1.5f;

    static void Describe(TypeBuilder<MapTinkrelFollower>& type);

    /// [leader, follower 1, ..., follower n], and this follower's place among them (1 to n).
    void SetTargets(std::vector<Ref<Transform>> targets, int index) override;
    void UpdateTargetInfo();

    void StartPushedAnimationDepression(float startSpeed);
    void StartPushedAnimationDepressionIfWalking();
    void ClearRandomMoveParameters();
    void ClearBoostParameter() { m_boostEnabled = false; }
    /// The extra speed ratio of a boost, which starts when the target is far away.
    float GetSpeedBoost();
    bool GetRandomPOIInRange(Ref<Transform>& outPOI) const;
    /// This follower's index first, then the other followers closer than the mingle range.
    std::vector<int32_t> GetMingleTinkrelList() const;

    const Ref<Transform>& CurrentTarget() const { return m_targetAvatarTransform; }
    float TargetRadius() const { return m_targetRadius; }
    bool IsPushedAnimationEnabled() const { return m_pushedAnimationEnabled; }
    bool IsBoosting() const { return m_boostEnabled; }

    void OnSignalFired(const TinkrelWillAssembleSignal& signal) override;
    void OnSignalFired(const TinkrelWillMingleSignal& signal) override;
    void OnSignalFired(const DidBuddyBotThreatenSignal& signal) override;

protected:
    void OnAwake() override;
    void OnStateEnter(MapTinkrelState state) override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void UpdateTinkrelDirections();
    void IdleStep();
    void FollowStep();
    void TinkrelStep();
    void ResolveCollisions();
    void UpdatePushedAnimation();
    void TurnToward(Vector3 direction, float degreesPerSecond);
    float WalkSpeed() const;
    float MaxRotateDegreesPerSecond() const;
    Routine Distracted();
    Routine Mingling();
    Routine ReactThreatening();

    Ref<MapTinkrelAnimationController> m_mapFollowerAnimationController;
    float randomWalkSpeedRatioRange = 0.2f;
    float randomWalkDirectionRangeDeg = 30;
    Tarrow::Range randomWalkDirectionTime{2, 4};
    Ref<MapRangedPointsOfInterest> m_mapRangedPOIs;
    float m_localScaleMultiplier = 2;

    int m_index = 0;
    std::vector<Ref<Transform>> m_targetTransforms;
    std::vector<float> m_targetRadiuses;
    int m_targetIndex = 0;
    float m_targetRadius = 5;
    bool m_threatenedActionEnabled = false;
    Vector3 m_botThreatenedPosition;
    std::vector<int32_t> m_MingleTargetIndexes;
    bool m_pushedAnimationEnabled = false;
    float m_pushedAnimationTimer = 0;
    float m_pushedAnimationStartSpeed = 1;
    float m_directionRandomDeg = 0;
    Quaternion m_randomRotateQuaternion = Quaternion::Identity(); ///< Turns nothing until the first draw.
    float m_directionRandomizeResetTime = 0;
    bool m_boostEnabled = false;
    float m_boostTime = 0;
    float m_boostTimer = 0;
    float m_boostDelayTimer = 0;
    float m_maxMoveSpeedRatio = MoveSpeedBaseRatio;
};

} // namespace Tavro
