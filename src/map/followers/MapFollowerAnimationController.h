#pragma once

#include "core/util/StateMachine.h"
#include "engine/math/Vector.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/values/Range.h"
#include "signals/ISignalListener.h"
#include "signals/SceneSignals.h"

#include <string>

namespace Engine {
class Animator;
}

namespace Tavro {

class CharacterModel;
class IBuddyBotModel;
class ISceneStateManager;
class MapCharacterHeadLookController;
class MapRangedPointsOfInterest;
class MapRegionPOI;

enum class FollowerAnimationState : int32_t { Idle, Moving, Threatening, ExaminingPOI };
enum class FollowerTinkrelAnimationState : int32_t { Idle, Moving, Threatening };

/// Drives the animator of a follower's robot model: its walk speed, whether it has seen an enemy, its transformed
/// pose and the map's intro. Without a loaded model every write does nothing and reads give 0.
template <class TState>
class MapFollowerAnimationControllerBase : public StateMachine<TState>,
                                           public ISignalListener<SceneStateDidChangeSignal> {
public:
    MapFollowerAnimationControllerBase() { RegisterType<MapFollowerAnimationControllerBase>(); }

    static void Describe(TypeBuilder<MapFollowerAnimationControllerBase>& type);

    void UpdateAnimatorSpeed();
    float GetAnimatorSpeed() const;
    void SetEnemySighted(bool isSighted);
    void SetTransformedAnimation(bool isTransformed);
    void UpdateAnimationHashes();
    float CurrentAnimSpeed() const { return m_currentAnimSpeed; }
    /// The examined point of interest while it is in range, else the nearest one in range; none without any.
    Ref<MapRegionPOI> GetClosestPOI(Vector3 position) const;

    void OnSignalFired(const SceneStateDidChangeSignal& signal) override;

protected:
    void OnAwake() override;
    Ref<Engine::Animator> ModelAnimator() const;
    Ref<CharacterModel> Model() const;

    Ref<IBuddyBotModel> m_buddyBotCharacterModel;
    Ref<ISceneStateManager> m_sceneStateManager;
    Ref<MapRangedPointsOfInterest> m_mapRangedPOIs;
    Ref<MapRegionPOI> m_currentExaminedPOI;
    std::string m_animationEnemySightedName = "EnemySighted";
    int32_t m_animationEnemySightedHash = 0;
    std::string m_animationSpeedName = "Speed";
    int32_t m_animationSpeedHash = 0;
    std::string m_animationTransformedName = "Transformed";
    int32_t m_animationTransformedHash = 0;
    float m_examineFrequency = 5;
    float m_currentAnimSpeed = 0;
    std::string m_mapIntroAnimTriggerHandle = "MapIntro";
    std::string m_alternateMapIntroTriggerHandle = "Alternate_MapIntro";
};

/// The buddy's animation: it walks, idles and now and then takes its transformed pose for a while, and turns its
/// head to a threatened enemy or a point of interest it passes.
class MapFollowerAnimationController final : public MapFollowerAnimationControllerBase<FollowerAnimationState> {
public:
    static void Describe(TypeBuilder<MapFollowerAnimationController>& type);

    void Idle(float nextBehaviourTimeSeconds);
    void Threaten(Vector3 threatenPosition);
    void UpdateWalkSpeed(float speed);
    /// After every walking step: glances at the nearest point of interest in range, keeping one for a while.
    void UpdateLookTarget(Vector3 currentPosition);
    void ExamineCurrentPOI();
    void RecenterLookTarget();
    Ref<MapCharacterHeadLookController> HeadLookController() const;
    bool HasRecentlyTransformed() const { return m_hasRecentlyTransformed; }

protected:
    void OnStateEnter(FollowerAnimationState state) override;
    void OnStateExit(FollowerAnimationState state) override;

private:
    Routine RandomIdleAnimChange(float idleSeconds);

    Tarrow::Range m_idleAnimationDurationRangeSeconds{3, 8};
    float m_transformDurationSeconds = 2;
    RoutineHandle m_idleCoroutine;
    bool m_hasRecentlyTransformed = false;
};

/// A companion's animation: it walks, idles and threatens.
class MapTinkrelAnimationController final : public MapFollowerAnimationControllerBase<FollowerTinkrelAnimationState> {
public:
    static void Describe(TypeBuilder<MapTinkrelAnimationController>& type);

    void Idle() { SetState(FollowerTinkrelAnimationState::Idle); }
    void Threaten(Vector3 /*threatenPosition*/) { SetState(FollowerTinkrelAnimationState::Threatening); }
    void UpdateWalkSpeed(float speed);
    float GetWalkAnimationSpeed() const { return GetAnimatorSpeed(); }

protected:
    void OnStateEnter(FollowerTinkrelAnimationState state) override;
};

} // namespace Tavro
