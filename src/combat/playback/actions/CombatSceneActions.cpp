/*
 * Carries out the single steps of a fight's playback, from storing a record in the session to
 * playing animations, companions, banners and card previews. The setters work in Apply, which
 * SetterAction::Start calls. The timed actions begin something in a view or controller from Start
 * and give it callbacks, which set m_isFinished for the list to see on a later check. The list
 * then calls Stop, where the character and companion actions make sure that the player states have
 * landed. All of them use injected members, so they must be injected before Start.
 */
#include "combat/playback/actions/CombatSceneActions.h"

#include "combat/api/CombatSignals.h"
#include "combat/api/combatants/ICombatant.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "combat/api/core/ICombatManager.h"
#include "combat/combatants/CombatCharacterAnimationController.h"
#include "combat/combatants/CombatantTinkrel.h"
#include "combat/playback/views/DeckManipulationViews.h"
#include "combat/screens/CombatUI.h"
#include "combat/screens/CombatViewController.h"
#include "combat/session/CombatSessionManager.h"
#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/combatv2/CombatV2.h"
#include "raid/api/flow/IRaidManager.h"
#include "signals/SignalBus.h"

#include <fmt/format.h>

namespace Tavro {

using Protos::CombatV2::CombatActionV2;
using Protos::CombatV2::CombatCardActionV2;

void SetCombatLogsAction::Describe(TypeBuilder<SetCombatLogsAction>& type)
{
    type.Inject(&SetCombatLogsAction::m_combatSessionManager);
}

std::string SetCombatLogsAction::DebugInfo() const
{
    // An empty log reads the same as a missing record, which also keeps back() from being called
    // on an empty container.
    if (!m_record || m_record->CombatLog.empty())
        return "Null proto";
    return std::to_string(m_record->CombatLog.back().Id);
}

void SetCombatLogsAction::Apply()
{
    // A missing record changes nothing, yet the action still finishes, because SetterAction::Start
    // sets the flag before it calls Apply.
    if (m_record)
        m_combatSessionManager->SetLogs(*m_record);
}

void SetPlayerStatesAction::Describe(TypeBuilder<SetPlayerStatesAction>& type)
{
    type.Inject(&SetPlayerStatesAction::m_combatSessionManager);
}

void SetPlayerStatesAction::Apply()
{
    if (m_record)
        m_combatSessionManager->SetPlayerStates(m_record);
}

void SetCombatStateAction::Describe(TypeBuilder<SetCombatStateAction>& type)
{
    type.Inject(&SetCombatStateAction::m_combatSessionManager);
}

std::string SetCombatStateAction::DebugInfo() const
{
    return m_record ? Engine::EnumName(m_record->CombatState) : "Null proto";
}

void SetCombatStateAction::Apply()
{
    if (m_record)
        m_combatSessionManager->SetState(*m_record);
}

void ForceStateUpdateAction::Describe(TypeBuilder<ForceStateUpdateAction>& type)
{
    type.Inject(&ForceStateUpdateAction::m_combatManager);
}

void ForceStateUpdateAction::Apply()
{
    m_combatManager->Recharge({});
}

void SpawnCharacterCombatAction::Describe(TypeBuilder<SpawnCharacterCombatAction>& type)
{
    type.Inject(&SpawnCharacterCombatAction::m_combatantsManager);
}

std::string SpawnCharacterCombatAction::DebugInfo() const
{
    return m_player.Codename + "'s " + m_player.Character.DisplayName;
}

void SpawnCharacterCombatAction::Start()
{
    m_isRunning = true;
    m_combatant = m_combatantsManager->SpawnCombatant(m_player);
}

// Start only asks for the combatant; its readiness is polled here. The list ticks an action right
// after starting it, so a combatant that is ready at once holds nothing back.
void SpawnCharacterCombatAction::Tick()
{
    if (m_combatant && m_combatant->IsInitialized())
        m_isFinished = true;
}

void UseTinkrelAction::Describe(TypeBuilder<UseTinkrelAction>& type)
{
    type.Inject(&UseTinkrelAction::m_combatTemplates)
        .Inject(&UseTinkrelAction::m_tinkrelTemplates)
        .Inject(&UseTinkrelAction::m_combatantsManager)
        .Inject(&UseTinkrelAction::m_reactionHelper);
}

// Empty means that there is nothing to play: the step is not a card play, has no card, or has one
// that the templates do not know. A known card without Display still gives a value, the default
// type, so Start goes on to activate it.
std::optional<Protos::Tinkrel::TinkrelV3Type> UseTinkrelAction::GetDesiredTinkrel() const
{
    if (m_log.Action != CombatActionV2::COMBAT_ACTION_USE_CARD || !m_log.Card
        || !m_combatTemplates->TryGetCard(m_log.Card->Card()))
        return std::nullopt;
    return m_log.Card->Display ? m_log.Card->Display->Source.TinkrelType : Protos::Tinkrel::TinkrelV3Type{};
}

// For a card play this looks the card up in the injected templates, so it must not be called
// before injection.
std::string UseTinkrelAction::DebugInfo() const
{
    const auto tinkrel = GetDesiredTinkrel();
    return tinkrel ? Engine::EnumName(*tinkrel) : "None";
}

void UseTinkrelAction::Start()
{
    TimedAction::Start();
    m_hasTriggeredPlayerState = false;
    const auto tinkrel = GetDesiredTinkrel();
    Ref<ICombatant> combatant;
    // A combatant that is missing or has no companion manager ends the action at once. The list
    // then calls Stop in the same pass, so the player states still land.
    if (!tinkrel || !m_combatantsManager->TryGetCombatantForPlayer(m_log.Player.Codename, combatant)
        || !combatant->TinkrelManager()) {
        m_isFinished = true;
        return;
    }
    combatant->TinkrelManager()->ActivateTinkrel(*tinkrel, {this, &UseTinkrelAction::OnFinished},
                                                 {this, &UseTinkrelAction::OnEventTriggered});
}

void UseTinkrelAction::OnEventTriggered(CombatantActionEventType eventType)
{
    switch (eventType) {
    case CombatantActionEventType::AttackHit:
    case CombatantActionEventType::BuffApplied:
        m_onPlayerState();
        m_reactionHelper->TriggerUseCardCombatantReactions(m_log);
        break;
    // Lets the list move on before the companion reports its own end through OnFinished.
    case CombatantActionEventType::ForceActionCompletion:
        m_isFinished = true;
        break;
    default:
        break;
    }
}

void UseTinkrelAction::Stop()
{
    TimedAction::Stop();
    // Lands the states even when no hit came, as after a time-out or an early end in Start. The
    // flag keeps a second Stop from doing it again; Start clears it.
    if (!std::exchange(m_hasTriggeredPlayerState, true))
        m_onPlayerState();
}

void CharacterAnimationAction::Describe(TypeBuilder<CharacterAnimationAction>& type)
{
    type.Inject(&CharacterAnimationAction::m_combatantsManager)
        .Inject(&CharacterAnimationAction::m_combatManager)
        // A stage that plays fights without the combat system, such as a preview's, knows no raids.
        .Inject(&CharacterAnimationAction::m_raidManager, Optional)
        .Inject(&CharacterAnimationAction::m_signalBus)
        .Inject(&CharacterAnimationAction::m_reactionHelper);
}

CharacterAnimationAction::CharacterAnimationAction(CombatSessionLog log, std::optional<float> timeout,
                                                   PlayerStateCallback onPlayerState, bool skipIntro)
    : TimedAction(timeout)
    , m_log(std::move(log))
    , m_onPlayerState(std::move(onPlayerState))
    , m_skipIntro(skipIntro)
{
}

CharacterAnimationAction::CharacterAnimationAction(Ref<ICombatant> combatant, CombatAnimationID animationID,
                                                   std::optional<float> timeout, PlayerStateCallback onPlayerState)
    : TimedAction(timeout)
    , m_combatant(std::move(combatant))
    , m_animationID(animationID)
    , m_onPlayerState(std::move(onPlayerState))
{
}

// Works out the animation from the log's step alone. An empty result is normal, for a step with
// nothing to show, and makes Start finish the action at once.
std::optional<CombatAnimationID> CharacterAnimationAction::GetDesiredAnimation() const
{
    if (!m_log)
        return std::nullopt;
    const CombatSessionLog& log = *m_log;
    switch (log.Action) {
    case CombatActionV2::COMBAT_ACTION_JOIN_COMBAT:
        // In a raid only the players get the team intro; the NPC enemy comes in with the ordinary
        // one.
        if (m_combatManager->CombatType() == Protos::CombatV2::CombatV2Proto_CombatType::COMBAT_TYPE_RAID
            && !log.Player.IsNpc)
            return CombatAnimationType::RaidIntro;
        return CombatAnimationType::Intro;
    case CombatActionV2::COMBAT_ACTION_USE_CARD:
    case CombatActionV2::COMBAT_ACTION_USE_ULTIMATE_ABILITY:
        // The card itself names the animation, for ultimate abilities as for plain cards. One that
        // leaves it unset plays nothing.
        if (log.Card && log.Card->RawProto.PlayerAction != CombatCardActionV2::COMBAT_CARD_ACTION_UNSET)
            return CombatAnimationID(log.Card->RawProto.PlayerAction);
        return std::nullopt;
    case CombatActionV2::COMBAT_ACTION_DISCARD_CARD:
        return CombatAnimationID(CombatCardActionV2::COMBAT_CARD_ACTION_CAST_1);
    // Upkeep shows something only for a character with at least 1 Corrode. Health is checked
    // first, so defeat wins over the armour: 0 health gives Defeat, 12 health with 0 armour
    // FullDamage, and 12 health with 3 armour FullBlock.
    case CombatActionV2::COMBAT_ACTION_PROCESS_UPKEEP: {
        const CombatSessionCharacter& character = log.Player.Character;
        const bool isCorroded = std::ranges::any_of(character.StatusEffects, [](const CombatStatusEffect& effect) {
            return effect.Type == CombatStatusEffectType::Corrode && effect.Amount >= 1;
        });
        if (!isCorroded)
            return std::nullopt;
        if (character.Stats.Health <= 0)
            return CombatAnimationType::Defeat;
        return character.Stats.Armor <= 0 ? CombatAnimationType::FullDamage : CombatAnimationType::FullBlock;
    }
    default:
        return std::nullopt;
    }
}

std::string CharacterAnimationAction::DebugInfo() const
{
    const std::string name = m_log ? m_log->Player.Character.DisplayName : std::string();
    // An action made from a log shows None until Start has worked out its animation.
    return fmt::format("{0}::{1}", name, m_animationID ? m_animationID->ToString() : "None");
}

void CharacterAnimationAction::Start()
{
    TimedAction::Start();
    m_hasTriggeredPlayerState = false;
    // An animation or combatant given to the constructor is kept; only what is missing is taken
    // from the log.
    if (!m_animationID)
        m_animationID = GetDesiredAnimation();
    if (!m_combatant && m_log)
        m_combatantsManager->TryGetCombatantForPlayer(m_log->Player.Codename, m_combatant);
    const Ref<CombatCharacterAnimationController> controller =
        m_combatant ? m_combatant->AnimationController() : nullptr;
    // A step without an animation, or a combatant without a controller, must not hold the list.
    // Stop follows in the same pass and lands the player states.
    if (!m_animationID || !controller) {
        m_isFinished = true;
        return;
    }
    // A later enemy of a raid comes in without the team's intro.
    const bool isLaterRaidFloor = *m_animationID == CombatAnimationID(CombatAnimationType::RaidIntro) && m_raidManager
                                  && m_raidManager->CurrentEnemyIndex() > 0;
    // The first enemy has index 0 and gets the raid intro; from index 1 on it is skipped.
    // m_skipIntro concerns the ordinary intro only, so it does not cut a raid intro short.
    if (isLaterRaidFloor || (*m_animationID == CombatAnimationID(CombatAnimationType::Intro) && m_skipIntro)) {
        controller->SkipIntro();
        m_isFinished = true;
        return;
    }
    // Subscribed before the trigger, so that an event raised while the animation is being started
    // is not missed. Stop removes both handlers.
    controller->OnEventTriggered += {this, &CharacterAnimationAction::OnEventTriggered};
    controller->OnAnimationFinishedEvent += {this, &CharacterAnimationAction::OnAnimationFinished};
    controller->TryTriggerAnimation(*m_animationID);
}

void CharacterAnimationAction::OnAnimationFinished(const CombatAnimationID& id)
{
    // The controller may report the end of another animation; only the one that this action waits
    // for may finish it.
    if (m_animationID && id == *m_animationID)
        m_isFinished = true;
}

void CharacterAnimationAction::OnEventTriggered(const CombatAnimationID& id, CombatantActionEventType eventType)
{
    // Events of other animations are ignored, so a hit that belongs to another one cannot land
    // this step's states early.
    if (!m_animationID || id != *m_animationID)
        return;
    switch (eventType) {
    case CombatantActionEventType::AttackHit:
        // An animation may hit several times: the states land at the first hit only, while the
        // reactions are triggered at each. An action made from a combatant has no log, and so no
        // reactions.
        TriggerPlayerState();
        if (m_log)
            m_reactionHelper->TriggerUseCardCombatantReactions(*m_log);
        break;
    case CombatantActionEventType::BuffApplied:
        TriggerPlayerState();
        break;
    case CombatantActionEventType::ForceActionCompletion:
        m_isFinished = true;
        break;
    case CombatantActionEventType::BackgroundIntroTrigger:
        m_signalBus->Fire<CombatBackgroundCharacterIntroDidTriggerSignal>();
        break;
    default:
        break;
    }
}

// The flag covers an intro that has not started yet, as Start reads it. An intro already known is
// skipped at the controller. The action is not marked finished here; that is left to the
// controller's events or the time-out.
void CharacterAnimationAction::OnSignalFired(const CombatDidSkipIntroSignal&)
{
    m_skipIntro = true;
    const Ref<CombatCharacterAnimationController> controller =
        m_combatant ? m_combatant->AnimationController() : nullptr;
    if (m_animationID && *m_animationID == CombatAnimationID(CombatAnimationType::Intro) && controller)
        controller->SkipIntro();
}

// Calls back at most once for each Start, whichever comes first: a hit, a buff or Stop.
void CharacterAnimationAction::TriggerPlayerState()
{
    if (!std::exchange(m_hasTriggeredPlayerState, true))
        m_onPlayerState();
}

void CharacterAnimationAction::Stop()
{
    // Marked finished before the handlers go and the states land, so code called from here already
    // sees the action as done.
    TimedAction::Stop();
    // Without this the controller would keep handlers that point to an action which the list
    // erases right after Stop.
    if (const Ref<CombatCharacterAnimationController> controller =
            m_combatant ? m_combatant->AnimationController() : nullptr) {
        controller->OnEventTriggered -= {this, &CharacterAnimationAction::OnEventTriggered};
        controller->OnAnimationFinishedEvent -= {this, &CharacterAnimationAction::OnAnimationFinished};
    }
    // Covers animations that never hit, early ends in Start and time-outs: the session must get
    // this step's states in any case.
    TriggerPlayerState();
}

void ShowTurnInfoAction::Describe(TypeBuilder<ShowTurnInfoAction>& type)
{
    type.Inject(&ShowTurnInfoAction::m_combatUI);
}

void ShowTurnInfoAction::Start()
{
    TimedAction::Start();
    // With no turn view nobody would call OnFinished, so the action ends here instead of waiting
    // for its time-out.
    if (!m_combatUI->CombatTurnView) {
        m_isFinished = true;
        return;
    }
    // The view calls OnFinished when the banner's time is up, or earlier if another turn change
    // replaces the banner.
    m_combatUI->CombatTurnView->ShowTurnChange(m_player, {this, &ShowTurnInfoAction::OnFinished});
}

void DeckManipulationFeedbackAction::Describe(TypeBuilder<DeckManipulationFeedbackAction>& type)
{
    type.Inject(&DeckManipulationFeedbackAction::m_combatUI);
}

DeckManipulationFeedbackAction::DeckManipulationFeedbackAction(CombatCard card, Protos::CombatV2::CombatTargetV2 target,
                                                               std::optional<float> timeout)
    : TimedAction(timeout)
    , m_card(std::move(card))
    , m_target(target)
{
}

void DeckManipulationFeedbackAction::Start()
{
    TimedAction::Start();
    // Without the deck's view the action ends at its time-out. A card that adds no card we know shows nothing and
    // calls nothing back, so the action ends here rather than hold the fight for its time-out.
    if (m_combatUI->DeckManipulationView
        && !m_combatUI->DeckManipulationView->ShowInsertedCards(m_card, m_target, {},
                                                                {this, &DeckManipulationFeedbackAction::OnFinished})) {
        m_isFinished = true;
        return;
    }
    if (m_combatUI->CombatViewController)
        m_combatUI->CombatViewController->ShowPlayerHand(false);
}

// Called by the deck's view after the last card has gone in; the hand shown in Start is put away
// before the list may move on.
void DeckManipulationFeedbackAction::OnFinished()
{
    if (m_combatUI->CombatViewController)
        m_combatUI->CombatViewController->HidePlayerHand();
    m_isFinished = true;
}

void ShowCardPreviewAction::Describe(TypeBuilder<ShowCardPreviewAction>& type)
{
    type.Inject(&ShowCardPreviewAction::m_combatUI);
}

std::string ShowCardPreviewAction::DebugInfo() const
{
    return m_log.Card && m_log.Card->Display ? m_log.Card->Display->ToString() : "None";
}

void ShowCardPreviewAction::Start()
{
    // Also starts the clock for IsBlocking. With a blocking time of 0.5 seconds the list goes past
    // this action once more than 0.5 seconds are over, but keeps ticking it until OnFinished or
    // the time-out ends it.
    TimedAction::Start();
    if (!m_log.Card || !m_combatUI->CombatViewController) {
        m_isFinished = true;
        return;
    }
    m_combatUI->CombatViewController->ShowCardActionPreview(*m_log.Card, m_log.Action, m_log.Player.IsNpc,
                                                            {this, &ShowCardPreviewAction::OnFinished});
}

} // namespace Tavro
