#pragma once

#include "combat/api/playback/CombatAnimationID.h"
#include "core/animation/AnimationControllerBase.h"
#include "core/api/effects/EffectAnimationEvent.h"

namespace Engine {
class TimelinePlayer;
}

namespace Tavro {

class SignalBus;

/// A moment of an animation, as a normalized time within one loop.
struct CombatAnimationEvent {
    static void Describe(TypeBuilder<CombatAnimationEvent>& type);

    CombatantActionEventType EventType{};
    float TriggerTime = 0;
};

/// One animation of a combat model: its ids and parameters, the moments that the playback waits for, the effects it
/// plays, and the cut-scene that goes with it on either side.
class CombatAnimationMetdata : public AnimationMetadata<CombatAnimationID> {
public:
    static void Describe(TypeBuilder<CombatAnimationMetdata>& type);

    const std::vector<CombatAnimationEvent>& Events() const { return m_events; }
    const std::vector<EffectAnimationTriggerInfo>& Effects() const { return m_effects; }
    const Ref<Engine::TimelinePlayer>& PlayerTimeline() const { return m_playerTimeline; }
    const Ref<Engine::TimelinePlayer>& NPCTimeline() const { return m_npcTimeline; }
    bool TryGetTimeline(bool isNPC, Ref<Engine::TimelinePlayer>& timeline) const;

private:
    std::vector<CombatAnimationEvent> m_events;
    std::vector<EffectAnimationTriggerInfo> m_effects;
    Ref<Engine::TimelinePlayer> m_playerTimeline;
    Ref<Engine::TimelinePlayer> m_npcTimeline;
};

/// On an animator state: reports it to the model's controller, and announces its start and end on the model's bus.
class CombatStateMachineBehavior final : public AnimationStateBase<CombatAnimationID> {
public:
    static void Describe(TypeBuilder<CombatStateMachineBehavior>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    Ref<SignalBus> m_signalBus;
};

/// How the receiver of an attack reacts to it.
struct OnCardBehaviorIsAttackAnimationHelper {
    static CombatAnimationType DetermineAnimationToPlay(int32_t receiverHealthCurr, int32_t receiverHealthPrev,
                                                        int32_t receiverArmorCurr, int32_t receiverArmorPrev);
};

} // namespace Tavro
