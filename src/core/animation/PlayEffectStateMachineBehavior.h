#pragma once

#include "core/api/effects/EffectAnimationEvent.h"
#include "engine/animation/StateBehaviour.h"

namespace Tavro {

class IEffectPlayer;

/// Plays effects at set moments of an animator state.
class PlayEffectStateMachineBehavior final : public StateBehaviour {
public:
    enum class TriggerType {
        Static = 1,  ///< The effects are authored here.
        Dynamic = 2, ///< The model's AnimationEffectController has them, under the event id.
    };

    static void Describe(TypeBuilder<PlayEffectStateMachineBehavior>& type);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layer) override;

private:
    TriggerType m_triggerType = TriggerType::Dynamic;
    std::vector<EffectAnimationTriggerInfo> m_triggers;
    std::string m_eventID;
    float m_prevNormalizedTime = 0;
    Ref<IEffectPlayer> m_effectController;
    std::vector<EffectAnimationTriggerInfo> m_effectTriggers;
};

} // namespace Tavro
