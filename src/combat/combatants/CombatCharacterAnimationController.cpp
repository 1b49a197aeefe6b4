/*
 * Turns combat animation ids into what is seen on a model: animator parameters, cut-scenes, timed
 * events and effects. When an animation is triggered, the controller picks a cut-scene for the
 * combatant's side and passes it to the timeline controller, which creates the player, tracks it
 * by id and destroys it once it stops. The reaction helper starts from a finished card instead,
 * and asks the combatants' controllers to play an answering animation. The installer at the end
 * binds the model's components into the container. Much of the controller's wiring is optional, so
 * each step checks for what it uses.
 */
#include "combat/combatants/CombatCharacterAnimationController.h"

#include "combat/api/CombatantSignals.h"
#include "combat/api/combatants/ICombatant.h"
#include "combat/api/core/CombatPlayer.h"
#include "combat/api/session/CombatSessionLog.h"
#include "combat/combatants/CombatantSpawnSlot.h"
#include "combat/scene/CombatTimelines.h"
#include "combat/session/CombatSessionManager.h"
#include "core/effects/EffectController.h"
#include "core/effects/PrefabFactory.h"
#include "di/Container.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "protocol/combatv2/CombatV2.h"
#include "robots/models/CharacterModel.h"
#include "signals/SignalBus.h"

#include <algorithm>

namespace Tavro {

using Protos::CombatV2::CombatActionV2;
using Protos::CombatV2::CombatCardActionV2;
using Protos::CombatV2::CombatTargetV2;

void TimelineBinding::Describe(TypeBuilder<TimelineBinding>& type)
{
    // The ids and the timeline must be authored, while a missing prefab flag keeps its default of
    // true.
    type.Field<&TimelineBinding::m_ids>().Field<&TimelineBinding::m_timeline>().Field<&TimelineBinding::m_isPrefab>(
        Optional);
}

void CombatantTimelineBindings::Describe(TypeBuilder<CombatantTimelineBindings>& type)
{
    type.Field<&CombatantTimelineBindings::m_playerBindings>(Optional).Field<&CombatantTimelineBindings::m_npcBindings>(
        Optional);
}

// Searches just the list of the given side, and the first binding that lists the id wins, so a
// later duplicate has no effect. The result points into this object's own list, so it must not be
// kept beyond the bindings' lifetime or a change to the list. On failure it is null.
bool CombatantTimelineBindings::TryGetBinding(const CombatAnimationID& id, bool isNPC,
                                              const TimelineBinding*& binding) const
{
    binding = nullptr;
    for (const TimelineBinding& candidate : isNPC ? m_npcBindings : m_playerBindings) {
        if (std::ranges::find(candidate.IDs(), id) != candidate.IDs().end()) {
            binding = &candidate;
            return true;
        }
    }
    return false;
}

void CombatantTimelineBindingsAsset::Describe(TypeBuilder<CombatantTimelineBindingsAsset>& type)
{
    type.Field<&CombatantTimelineBindingsAsset::m_bindings>();
}

void CombatCharacterAnimationController::Describe(TypeBuilder<CombatCharacterAnimationController>& type)
{
    // The four names are animator parameters; one left out keeps the default from the header. The
    // injected references are optional too, which is why the methods below test them before use.
    type.Field<&CombatCharacterAnimationController::m_skipIntroTriggerName>(Optional)
        .Field<&CombatCharacterAnimationController::m_resetTriggerName>(Optional)
        .Field<&CombatCharacterAnimationController::m_healthAnimatorParamName>(Optional)
        .Field<&CombatCharacterAnimationController::m_combatDataParamName>(Optional)
        .Inject(&CombatCharacterAnimationController::m_signalBus, Optional)
        .Inject(&CombatCharacterAnimationController::m_effectController, Optional)
        .Inject(&CombatCharacterAnimationController::m_defaultBindings, Optional)
        .Inject(&CombatCharacterAnimationController::m_timelineController, Optional)
        .Inject(&CombatCharacterAnimationController::m_combatant, Optional);
}

void CombatCharacterAnimationController::OnBeforeAnimationTriggered(const CombatAnimationID& id,
                                                                    const CombatAnimationMetdata&)
{
    // The animator takes the card action as a plain integer, so the numeric values of the action
    // enum must match the conditions set up in the animator. Other animations leave the last value
    // in place.
    if (id.IsCardAction && m_animator)
        m_animator->SetInteger(m_combatDataParamName, int(id.CardAction));
}

void CombatCharacterAnimationController::OnAnimationTriggered(const CombatAnimationID& id,
                                                              const CombatAnimationMetdata& animation)
{
    // The combatant supplies both the side and the spawn slot, so without one there is neither a
    // cut-scene nor a signal.
    if (!m_combatant)
        return;
    const bool isNPC = m_combatant->Player().IsNpc;
    if (const Ref<Engine::TimelinePlayer> timeline = ChooseTimeline(id, animation, isNPC)) {
        if (m_timelineController) {
            const Guid played = m_timelineController->TriggerTimeline(timeline);
            // Only the intro's id is kept, because SkipIntro has to stop that cut-scene later. If
            // no player could be made the id is the empty one, which matches no running timeline,
            // so stopping it does nothing.
            if (id.AnimationType == CombatAnimationType::Intro)
                m_playIntroTimelineId = played;
        }
    }
    // The signal goes out whether or not a cut-scene was found, and reports slot type None for a
    // combatant without a slot.
    if (m_signalBus) {
        const Ref<ICombatantSpawnSlot>& slot = m_combatant->SpawnSlot();
        m_signalBus->Fire(
            CombatAnimationWasTriggeredSignal{.SlotType = slot ? slot->Type() : SlotType::None, .AnimationID = id});
    }
}

// A timeline set on the animation itself for this side takes precedence, and the default bindings
// are asked only when there is none. Null means that the animation plays without a cut-scene.
Ref<Engine::TimelinePlayer> CombatCharacterAnimationController::ChooseTimeline(const CombatAnimationID& id,
                                                                               const CombatAnimationMetdata& animation,
                                                                               bool isNPC) const
{
    Ref<Engine::TimelinePlayer> timeline;
    if (animation.TryGetTimeline(isNPC, timeline))
        return timeline;
    const TimelineBinding* binding = nullptr;
    if (m_defaultBindings.TryGetBinding(id, isNPC, binding))
        return binding->Timeline();
    return nullptr;
}

// Runs through the animation's events and effects on each update and acts on those whose trigger
// time this update reaches. For example, two events that share a trigger time both fire in the
// same update, in list order.
void CombatCharacterAnimationController::OnAnimationUpdated(const CombatAnimationID& id,
                                                            const CombatAnimationMetdata& animation,
                                                            const AnimationUpdateInfo& info)
{
    for (const CombatAnimationEvent& event : animation.Events()) {
        if (!info.IsTimeTriggered(event.TriggerTime))
            continue;
        // Direct listeners hear of the event first, and they do so even when no signal bus is
        // bound.
        OnEventTriggered(id, event.EventType);
        if (m_signalBus)
            m_signalBus->Fire(CombatAnimationEventDidTriggerSignal{.AnimationID = id, .Event = event.EventType});
    }
    for (const EffectAnimationTriggerInfo& effect : animation.Effects()) {
        // Effects are skipped quietly when the model has no effect controller.
        if (info.IsTimeTriggered(effect.TriggerTime) && m_effectController)
            m_effectController->PlayEffect(effect.EffectPrefab, effect.SpawnpointId);
    }
}

// The signal's payload is not read. The stats come from the combatant, which stores its new player
// record before it fires this signal, so the value is already the current one. Reversing that
// order in Combatant would leave the animator one update behind.
void CombatCharacterAnimationController::OnSignalFired(const CombatantStatsDidUpdateSignal&)
{
    if (!m_combatant || !m_animator)
        return;
    const CombatCharacterStats& stats = m_combatant->Player().Character.Stats;
    m_animator->SetFloat(m_healthAnimatorParamName, stats.HealthRatio());
}

// Writes the value unchanged to the parameter that normally holds the health ratio, so it should
// be on that scale and not in health points. The next stats update overwrites it.
void CombatCharacterAnimationController::DebugSetCharacterHealthParameter(float health)
{
    if (m_animator)
        m_animator->SetFloat(m_healthAnimatorParamName, health);
}

void CombatCharacterAnimationController::SkipIntro()
{
    // Without an animator the intro timeline still stops.
    if (m_animator)
        m_animator->SetTrigger(m_skipIntroTriggerName);
    if (m_playIntroTimelineId && m_timelineController)
        m_timelineController->StopTimeline(*m_playIntroTimelineId);
    // Forgetting the id keeps a second skip from trying to stop the same timeline again.
    m_playIntroTimelineId.reset();
}

void CombatCharacterAnimationController::TriggerReset()
{
    if (m_animator)
        m_animator->SetTrigger(m_resetTriggerName);
}

void CombatantTimelineController::Describe(TypeBuilder<CombatantTimelineController>& type)
{
    type.Inject(&CombatantTimelineController::m_timelineFactory);
}

// Creates a player from the prefab under this component's transform and returns the id that
// StopTimeline expects. Several timelines can run side by side, each under its own id.
Guid CombatantTimelineController::TriggerTimeline(const Ref<Engine::TimelinePlayer>& timelinePrefab)
{
    const Ref<Engine::TimelinePlayer> player = m_timelineFactory->Create(timelinePrefab, &GetTransform());
    if (!player)
        return {};
    const Guid id = Guid::New(SharedRandom());
    // Both the subscription and the map entry come before Play, so a timeline that stops during
    // that call still reaches OnStopped and is removed like the others.
    player->Stopped += {this, &CombatantTimelineController::OnStopped};
    m_timelinesPlaying.emplace(id, player);
    player->Play();
    return id;
}

// An id that is empty, unknown or already finished is ignored. Removal is left to OnStopped, so a
// timeline ends the same way whether it was stopped or ran out.
void CombatantTimelineController::StopTimeline(const Guid& id)
{
    if (const auto found = m_timelinesPlaying.find(id); found != m_timelinesPlaying.end() && found->second)
        found->second->Stop();
}

void CombatantTimelineController::OnStopped(Engine::TimelinePlayer& player)
{
    // The callback carries the player and not its id, so the entry is found by comparing
    // addresses.
    std::erase_if(m_timelinesPlaying, [&](const auto& entry) { return entry.second == &player; });
    Destroy(Ref<Object>(&player.GetSceneObject()));
}

void CombatReactionAnimationHelper::Describe(TypeBuilder<CombatReactionAnimationHelper>& type)
{
    type.Inject(&CombatReactionAnimationHelper::m_combatantsManager)
        .Inject(&CombatReactionAnimationHelper::m_combatSessionManager);
}

// Must run once the receivers' records hold the result of the card, since it compares their
// current stats with the session's previous ones. Say the player uses a card with an opponent
// action and two attacks, one on the opponent and one on the user. If the NPC plays the opponent
// action, the first attack is skipped because the NPC has reacted, and the second still makes the
// player react.
void CombatReactionAnimationHelper::TriggerUseCardCombatantReactions(const CombatSessionLog& log)
{
    if (!log.Card
        || (log.Action != CombatActionV2::COMBAT_ACTION_USE_CARD
            && log.Action != CombatActionV2::COMBAT_ACTION_USE_ULTIMATE_ABILITY))
        return;
    const CombatCard& card = *log.Card;
    const bool userIsNPC = log.Player.IsNpc;
    const auto sideOf = [](bool isNPC) { return isNPC ? Target::NPC : Target::Player; };
    std::vector<Target> reacted;
    const auto hasReacted = [&](Target side) { return std::ranges::find(reacted, side) != reacted.end(); };

    const CombatCardActionV2 opponentAction = card.RawProto.OpponentAction;
    if (opponentAction != CombatCardActionV2::COMBAT_CARD_ACTION_UNSET) {
        Ref<ICombatant> opponent;
        // The side counts as having reacted only if its animation really started. Otherwise an
        // attack in the loop below can still give it a reaction.
        if (m_combatantsManager->TryGetCombatant(!userIsNPC, opponent) && opponent->AnimationController()
            && opponent->AnimationController()->TryTriggerAnimation(opponentAction))
            reacted.push_back(sideOf(!userIsNPC));
    }
    for (const CombatCardBehavior& behavior : card.Behaviors) {
        // Behaviours without an attack, and the upkeep part of multi-turn ones, cause no hit
        // reaction.
        if (!behavior.AttackBehavior || behavior.IsMultiTurnUpkeepBehavior)
            continue;
        // Self is relative to the card's user: for an NPC's card it means the NPC, and any other
        // target means the player.
        const bool receiverIsNPC =
            behavior.AttackBehavior->Target == CombatTargetV2::COMBAT_TARGET_SELF ? userIsNPC : !userIsNPC;
        if (hasReacted(sideOf(receiverIsNPC)))
            continue;
        Ref<ICombatant> receiver;
        // Marked before the lookup, so the first attack on a side settles its reaction. The stats
        // compared below are whole records and not the share of one behaviour, so a second attack
        // would only give the same answer again.
        reacted.push_back(sideOf(receiverIsNPC));
        if (!m_combatantsManager->TryGetCombatant(receiverIsNPC, receiver))
            continue;
        const std::optional<CombatPlayer> previous =
            m_combatSessionManager->PreviousPlayerByCodeName(receiver->Player().Codename);
        // Without an earlier record there is nothing to compare, and the remaining behaviours are
        // dropped as well.
        if (!previous) {
            LogError("[Null Object] Player previous around info does not exists! Unable to select approperiate "
                     "combat animation");
            return;
        }
        const CombatCharacterStats& now = receiver->Player().Character.Stats;
        const CombatCharacterStats& before = previous->Character.Stats;
        // Current values come before previous ones in each pair. Health falling from 30 to 24 with
        // armour going from 5 to 0 is passed as 24, 30, 0, 5.
        const CombatAnimationType reaction = OnCardBehaviorIsAttackAnimationHelper::DetermineAnimationToPlay(
            now.Health, before.Health, now.Armor, before.Armor);
        if (receiver->AnimationController())
            receiver->AnimationController()->TryTriggerAnimation(reaction);
    }
}

void CombatCharacterModelInstaller::Describe(TypeBuilder<CombatCharacterModelInstaller>& type)
{
    type.Field<&CombatCharacterModelInstaller::m_model>();
}

void CombatCharacterModelInstaller::InstallBindings(Container& container)
{
    SceneObject& model = m_model->GetSceneObject();
    // Bound under its interfaces and its own class, so code can ask for either.
    container.BindInstance(model.GetComponent<CombatCharacterAnimationController>()).WithInterfaces().AsOwnClass();
    // A model may have no effect controller. The binding is then left out, which the animation
    // controller allows for by injecting it as optional.
    if (const auto effects = model.GetComponentInChildren<EffectController>(true))
        container.BindInstance(effects);
    container.BindInstance(model.GetComponent<CombatantTimelineController>());
    container.Bind<PrefabFactory>();
}

} // namespace Tavro
