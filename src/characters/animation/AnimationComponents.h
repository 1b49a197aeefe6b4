#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "foundation/tarrow/values/Range.h"

#include <list>

// Small components that give models life from their animator graph: idle fidgets, a random state index, a look at
// what comes near, a switch mirrored into a parameter and the culling of a state.

namespace Engine {
class Collider;
class SphereCollider;
} // namespace Engine

namespace Tavro {

class CharacterModel;

/// Now and then, at a random moment, plays one of the model's fidgets.
class AnimationFidgetRandomizer final : public Component {
public:
    static void Describe(TypeBuilder<AnimationFidgetRandomizer>& type);

    /// Draws a new period and starts timing it; animation events may call it too.
    void StartFidgetPeriod();

private:
    void OnEnable() override { StartFidgetPeriod(); }
    void OnUpdate() override;
    void OnDisable() override { m_fidgetTimer.Pause(); }

    int32_t m_numFidgets = 4;
    Tarrow::AnimatorIntHandle m_fidgetIndexHandle = "FidgetIndex";
    Tarrow::AnimatorTriggerHandle m_fidgetTriggerHandle = "Fidget";
    Ref<Engine::Animator> m_animator;
    Tarrow::Range m_fidgetIntervalRange{2, 5}; ///< Seconds.
    Tarrow::Timer m_fidgetTimer{Tarrow::TimeScale::Scaled};
    float m_currentFidgetPeriodSeconds = 0;
};

/// On a state: each time it is entered, picks one of its variants at random.
class AnimationIntRandomizer final : public Engine::StateBehaviour {
public:
    static void Describe(TypeBuilder<AnimationIntRandomizer>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    int32_t m_numstates = 3;
    Tarrow::AnimatorIntHandle m_stateIndexHandle = "StateIndex";
};

/// Turns its animator towards the latest of what has come into its sensing sphere: the angles to it, and how much
/// to look, which fades with distance, with angle behind, and again when the target comes too close.
class AnimatorLookAtController : public Component {
public:
    static void Describe(TypeBuilder<AnimatorLookAtController>& type);

    /// After the distance range changed while running.
    void UpdateCachedRange();
    /// Where the look starts from; its own position here.
    virtual Vector3 LookSourcePosition() const;

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    void SenseTargets();
    void Look(Vector3 target);

    Ref<Engine::Animator> m_animator;
    Tarrow::AnimatorFloatHandle m_lookYawAngleParamHandle = "LookAngle";
    Tarrow::AnimatorFloatHandle m_lookPitchAngleParamHandle = "LookPitch";
    Tarrow::AnimatorFloatHandle m_lookFactorParamHandle = "LookFactor";
    Tarrow::Range m_targetDistanceRange{10, 20}; ///< World units.
    float m_targetTooCloseRange = 2.5f;          ///< World units; 0 or less never fades near.
    Tarrow::Range m_lookFactorWaneAngleRangeDegrees{80, 120};
    Ref<Engine::SphereCollider> m_sensor;
    std::list<Ref<Engine::Collider>> m_lookTargets; ///< Most recent first.
    Tarrow::Range m_targetSqDistanceRange;
    std::vector<Engine::Collider*> m_overlapping;
};

/// A model's look-at, from its head.
class CharacterAnimatorLookAtController final : public AnimatorLookAtController {
public:
    static void Describe(TypeBuilder<CharacterAnimatorLookAtController>& type);

    /// The model's head bone, when it has one.
    Vector3 LookSourcePosition() const override;

private:
    void OnAwake() override;

    Ref<CharacterModel> m_characterModel;
};

/// Mirrors a flag into a boolean parameter of the animator below it, writing only changes.
class AnimatorStateSwitch final : public Component {
public:
    static void Describe(TypeBuilder<AnimatorStateSwitch>& type);

    bool m_isAnimActive = true;

private:
    void OnStart() override;
    void OnUpdate() override;

    std::string m_isActiveAnimParamName = "Active";
    Ref<Engine::Animator> m_animator;
    bool m_prevIsActiveState = false;
};

/// On a state: changes the animator's culling while the state plays.
class ApplyCullingModeBehaviour final : public Engine::StateBehaviour {
public:
    static void Describe(TypeBuilder<ApplyCullingModeBehaviour>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    Engine::AnimatorCullingMode m_targetCullingMode = Engine::AnimatorCullingMode::CullCompletely;
    Engine::AnimatorCullingMode _originalCullingMode{};
    bool _updateRequested = false;
};

} // namespace Tavro
