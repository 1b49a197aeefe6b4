/*
 * Supplies the data and decisions behind combat animations: registration of their metadata, a
 * choice of timeline by side, signals when an animator state begins or ends, and the reaction of
 * an attacked character. The signals carry the state's id, so listeners can tell which animation
 * they concern. The reaction is worked out purely from health and armor before and after the hit.
 */
#include "combat/playback/CombatAnimationMetdata.h"

#include "combat/api/CombatantSignals.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"

#include <algorithm>

namespace Tavro {

void CombatAnimationEvent::Describe(TypeBuilder<CombatAnimationEvent>& type)
{
    type.Field<&CombatAnimationEvent::EventType>().Field<&CombatAnimationEvent::TriggerTime>();
}

void CombatAnimationMetdata::Describe(TypeBuilder<CombatAnimationMetdata>& type)
{
    RegisterType<AnimationMetadata<CombatAnimationID>>(); // Its ids and options are read as this record's.
    type.Field<&CombatAnimationMetdata::m_events>(Optional)
        .Field<&CombatAnimationMetdata::m_effects>(Optional)
        .Field<&CombatAnimationMetdata::m_playerTimeline>(Optional)
        .Field<&CombatAnimationMetdata::m_npcTimeline>(Optional);
}

bool CombatAnimationMetdata::TryGetTimeline(bool isNPC, Ref<Engine::TimelinePlayer>& timeline) const
{
    // The output is overwritten even on failure: a side without a timeline yields null and false,
    // with no fallback to the other side's.
    timeline = isNPC ? m_npcTimeline : m_playerTimeline;
    return bool(timeline);
}

void CombatStateMachineBehavior::Describe(TypeBuilder<CombatStateMachineBehavior>& type)
{
    type.Inject(&CombatStateMachineBehavior::m_signalBus, Optional);
}

void CombatStateMachineBehavior::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                              int layer)
{
    // The base class handles the state first, so its work is done before any listener hears of the
    // change. Without a bus, only the signal is left out. OnStateExit keeps the same order.
    AnimationStateBase::OnStateEnter(animator, state, layer);
    if (m_signalBus)
        m_signalBus->Fire(CombatAnimationDidBeginSignal{.AnimationID = StateID()});
}

void CombatStateMachineBehavior::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                             int layer)
{
    AnimationStateBase::OnStateExit(animator, state, layer);
    if (m_signalBus)
        m_signalBus->Fire(CombatAnimationDidEndSignal{.AnimationID = StateID()});
}

CombatAnimationType OnCardBehaviorIsAttackAnimationHelper::DetermineAnimationToPlay(int32_t receiverHealthCurr,
                                                                                    int32_t receiverHealthPrev,
                                                                                    int32_t receiverArmorCurr,
                                                                                    int32_t receiverArmorPrev)
{
    // Tested first, so health of 0 or below means defeat however much was lost.
    if (receiverHealthCurr < 1)
        return CombatAnimationType::Defeat;
    // In 64 bits, so that no pair of 32-bit values overflows the difference.
    const int64_t healthLost = std::max<int64_t>(int64_t(receiverHealthPrev) - receiverHealthCurr, 0);
    // A gain in armor counts as a loss of 0, as it does for health.
    const int64_t armorLost = std::max<int64_t>(int64_t(receiverArmorPrev) - receiverArmorCurr, 0);
    // Any health loss outranks armor loss: health 50 to 45 with armor 10 to 0 gives FullDamage.
    // Armor 10 to 4 with health unchanged gives FullBlock, and no loss in either gives
    // IncomingZeroAttack.
    if (healthLost > 0)
        return CombatAnimationType::FullDamage;
    if (armorLost > 0)
        return CombatAnimationType::FullBlock;
    return CombatAnimationType::IncomingZeroAttack;
}

} // namespace Tavro
