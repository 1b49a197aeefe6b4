/*
 * Runs the screen of a fight as a small state machine. Session signals and the player's own moves
 * both go through ApplyState, which deals the hand on PICK_MOVE, presents the results on
 * END_COMBAT, keeps the ultimate off otherwise, and then passes the state to the animator. Card
 * and player data are read afresh from the current session, which can be absent, so its readers
 * check it first. Swipes and the ultimate button call the combat manager, then move the screen on
 * through OnPlayerAction. Raid signals take a path of their own for floors, fainting and the end
 * of the session.
 */
#include "combat/screens/CombatViewController.h"

#include "account/api/ftue/IFTUEState.h"
#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/player/IPlayerManager.h"
#include "combat/api/core/CombatPlayer.h"
#include "combat/api/core/ICombatManager.h"
#include "combat/api/session/ICombatSession.h"
#include "combat/playback/views/DeckManipulationViews.h"
#include "combat/screens/CombatInfoViewController.h"
#include "combat/screens/CombatResultsViewController.h"
#include "combat/screens/CombatUI.h"
#include "combat/session/CombatSessionManager.h"
#include "core/api/input/InputUtility.h"
#include "core/api/state/IGameStateManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "raid/api/flow/IRaidManager.h"
#include "raid/api/records/RaidMetadata.h"
#include "raid/api/screens/IRaidScreens.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/progress/SegmentedProgressBarUIView.h"
#include "ui/screens/UIWindow.h"
#include "ui/views/Spinner.h"
#include "widgets/cards/CombatCardView.h"
#include "widgets/raid/RaidLevelScrollView.h"

namespace Tavro {

using CombatType = Protos::CombatV2::CombatV2Proto_CombatType;

namespace {

/// The fights that end on the standard results screen; a raid's end is the raid flow's.
bool EndsOnResultsScreen(CombatType type)
{
    // Any other type makes EndCombat stop once the hand is hidden, so a new kind of fight has to
    // be listed here to reach the results screen. COMBAT_TYPE_RAID, for one, gives false.
    return type == CombatType::COMBAT_TYPE_STANDARD || type == CombatType::COMBAT_TYPE_DEBUG_STANDARD
           || type == CombatType::COMBAT_TYPE_PATROL_STANDARD || type == CombatType::COMBAT_TYPE_TUTORIAL_STANDARD;
}

/// The values of "CardPreviewState".
constexpr int NO_PREVIEW = 0;
// Chosen for COMBAT_ACTION_DISCARD_CARD: in this screen, discarding a card and recharging are the
// same move. The numbers are an agreement with the animator, so they cannot be changed here alone.
constexpr int RECHARGE_PREVIEW = 2;
constexpr int USE_PREVIEW = 3;

} // namespace

void CombatUI::Describe(TypeBuilder<CombatUI>& type)
{
    type.NoMembers();
}

void CombatViewController::Describe(TypeBuilder<CombatViewController>& type)
{
    using Self = CombatViewController;
    // A member marked Optional can be null, and the methods below test it before use; a new use
    // needs the same test. Fields such as m_choiceView and m_spinner are used without one, so the
    // layout has to supply them.
    type.Field<&Self::m_choiceView>()
        .Field<&Self::m_currentCardView>()
        .Field<&Self::m_nextCardView>()
        .Field<&Self::m_fleeButton>()
        .Field<&Self::m_animator>(Optional)
        .Field<&Self::m_cardAnimator>(Optional)
        .Field<&Self::m_playCardPopupPreview>()
        .Field<&Self::m_discardCardPopupPreview>()
        .Field<&Self::m_playCardPreview>()
        .Field<&Self::m_discardCardPreview>()
        .Field<&Self::m_playNextCardPreview>()
        .Field<&Self::m_discardNextCardPreview>()
        .Field<&Self::m_npcPreviewTimeInSeconds>()
        .Field<&Self::m_fleeConfirmTitle>()
        .Field<&Self::m_fleeConfirmDesc>()
        .Field<&Self::m_spinner>()
        .Field<&Self::m_raidLevelScrollView>(Optional)
        .Field<&Self::m_raidViewsGroup>(Optional)
        .Field<&Self::m_useUltimateAbilityButton>()
        .Field<&Self::m_ultimateJitOptions>()
        .Field<&Self::m_playerUltInfoButton>(Optional)
        .Field<&Self::m_npcUltInfoButton>(Optional)
        .Field<&Self::m_nextCardInfoButton>()
        .Field<&Self::m_ultimateInfoView>(Optional)
        .Field<&Self::m_ultimateInfoProgressBar>()
        .Field<&Self::m_ultimateInfoUltimatePreviewButton>()
        .Field<&Self::m_npcCombatantInfo>(Optional)
        .Field<&Self::m_fleeCombatModalPrefab>()
        .Field<&Self::m_combatStateAnimParamName>()
        .Field<&Self::m_cardPreviewStateAnimParamName>()
        .Field<&Self::m_isAwaitingReviveAnimParamName>()
        .Field<&Self::m_isSpectatingAnimParamName>()
        .Field<&Self::m_isShowingNextCardInfoParamName>()
        .Field<&Self::m_isShowingUltInfoParamName>()
        .Field<&Self::m_cardPulledDownOverrideAnimParamName>()
        .Inject(&Self::m_combatManager)
        .Inject(&Self::m_combatSessionManager)
        .Inject(&Self::m_gameStateManager)
        .Inject(&Self::m_ftueManager)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_raidManager)
        .Inject(&Self::m_window)
        .Inject(&Self::m_combatUI, Optional)
        .AfterInject(&Self::OnInjected);
}

void CombatViewController::OnInjected()
{
    if (m_combatUI)
        m_combatUI->CombatViewController = this;
}

// Each subscription here has its counterpart in ViewWillUnload. A handler added to this method
// alone would still be subscribed after the view unloads, and would run twice after a second load.
void CombatViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_fleeButton->OnTap() += {this, &CombatViewController::OnFleeButtonTapped};
    m_choiceView->OnOptionChosen += {this, &CombatViewController::OnOptionChosen};
    m_useUltimateAbilityButton->OnTap() += {this, &CombatViewController::UseUltimateAbility};
    SetUltimateReady(false); // Until the player's first turn.
    if (m_playerUltInfoButton)
        m_playerUltInfoButton->OnTap() += {this, &CombatViewController::ShowPlayerUltimateInfo};
    if (m_npcUltInfoButton)
        m_npcUltInfoButton->OnTap() += {this, &CombatViewController::ShowNPCUltimateInfo};
    m_nextCardInfoButton->OnTap() += {this, &CombatViewController::ShowNextCardInfo};
    if (m_npcCombatantInfo)
        m_npcCombatantInfo->OnBackDismiss() += {this, &CombatViewController::BackDismiss};
}

void CombatViewController::ViewWillUnload()
{
    m_fleeButton->OnTap() -= {this, &CombatViewController::OnFleeButtonTapped};
    m_choiceView->OnOptionChosen -= {this, &CombatViewController::OnOptionChosen};
    m_useUltimateAbilityButton->OnTap() -= {this, &CombatViewController::UseUltimateAbility};
    if (m_playerUltInfoButton)
        m_playerUltInfoButton->OnTap() -= {this, &CombatViewController::ShowPlayerUltimateInfo};
    if (m_npcUltInfoButton)
        m_npcUltInfoButton->OnTap() -= {this, &CombatViewController::ShowNPCUltimateInfo};
    m_nextCardInfoButton->OnTap() -= {this, &CombatViewController::ShowNextCardInfo};
    if (m_npcCombatantInfo)
        m_npcCombatantInfo->OnBackDismiss() -= {this, &CombatViewController::BackDismiss};
    UIViewController::ViewWillUnload();
}

void CombatViewController::ShowPlayerHand(bool isInteractible)
{
    m_choiceView->SetInteractable(isInteractible);
    m_choiceView->Show();
}

void CombatViewController::HidePlayerHand()
{
    m_choiceView->Hide();
}

void CombatViewController::OnSignalFired(const CombatSessionStateDidChangeSignal& signal)
{
    ApplyState(signal.CurrentState);
}

// Shared by the session's signal and OnPlayerAction, so OPPONENT_UPKEEP can be applied twice in a
// row: locally after a move, then again when announced. Its branch only turns the ultimate off,
// which bears repeating.
void CombatViewController::ApplyState(CombatState state)
{
    m_currentState = state;
    if (state == CombatState::END_COMBAT)
        EndCombat();
    else if (state == CombatState::PICK_MOVE)
        SetUpPickMove();
    else
        SetUltimateReady(false);
    // Reached after every branch, even when SetUpPickMove returns early for the tutorial. The
    // protocol's enum value goes to the animator as it is, so the animator's transitions depend on
    // those numbers.
    if (m_animator)
        SetInteger(*m_animator, m_combatStateAnimParamName, static_cast<int>(state));
}

void CombatViewController::SetUpPickMove()
{
    // Comes before the tutorial check, so the card views follow the session there too, though the
    // hand is not shown from here.
    ConfigureCardViews();
    const Ref<ICombatSession> session = m_combatSessionManager->Session();
    const std::optional<CombatPlayer> active = session ? session->GetActivePlayer(0) : std::nullopt;
    if (m_ftueManager->FTUEIsActive())
        return; // The tutorial deals the hand itself.

    // Set in both directions, so an option disabled last turn comes back once there is energy.
    // With 2 energy and a card costing 3, 2 < 3 disables the right swipe; with 3 energy it is
    // allowed, as equal is enough. Without a current card the option keeps its last setting.
    if (active && active->Character.Deck.CurrentCard) {
        const bool cannotAfford = active->Character.Stats.Energy < active->Character.Deck.CurrentCard->EnergyCost();
        m_choiceView->SetOptionDisabled(Option::Right, cannotAfford);
    }
    m_choiceView->Show();
    m_choiceView->SetInteractable(true);

    if (!m_playerManager->HasCompletedTutorial(PlayerTutorialType::FirstUltimateAbilityJit)) {
        // Marked first, so that the tip is shown once.
        m_playerManager->CompleteTutorial(PlayerTutorialType::FirstUltimateAbilityJit);
        // The screen stands in its scene, not in the window: what it presents goes to the window's top.
        MultipageAlertModalViewController::Options options = m_ultimateJitOptions;
        // The texts are replaced in a copy, so m_ultimateJitOptions keeps its keys.
        for (std::string& text : options.Titles)
            text = Localized(text);
        for (std::string& text : options.Descriptions)
            text = Localized(text);
        m_window->Present<MultipageAlertModalViewController>(
            true, {this, [options = std::move(options)](MultipageAlertModalViewController& tip) mutable {
                       tip.Prepare(std::move(options));
                   }});
    }
    SetUltimateReady(active && active->Character.IsUltimateReady());
}

void CombatViewController::SetUltimateReady(bool isReady)
{
    // The engine's tint reaches the button's face only; the game button's disabled look dims its icon and caption too,
    // so that an empty charge cannot be taken for a ready one.
    m_useUltimateAbilityButton->SetInteractable(isReady);
    m_useUltimateAbilityButton->SetDisabled(!isReady);
}

// Takes its data from the first non-NPC player, not from the active one, so the views show that
// player's cards whoever is active.
void CombatViewController::ConfigureCardViews()
{
    const Ref<ICombatSession> session = m_combatSessionManager->Session();
    const std::optional<CombatPlayer> local = session ? session->GetNonNPCPlayer(0) : std::nullopt;
    if (!local)
        return;
    const CombatDeck& deck = local->Character.Deck;
    // Without a current card, the views of the current card keep what they last showed. If the
    // deck has only a next card, m_nextCardView alone is updated; the next-card previews need
    // both.
    if (deck.CurrentCard) {
        const CombatCard& card = *deck.CurrentCard;
        m_currentCardView->SetCard(card);
        m_playCardPopupPreview->ConfigureUsePreview(card, false);
        m_playCardPreview->ConfigureUsePreview(card, false);
        m_discardCardPopupPreview->ConfigureDiscardPreview(card, false);
        m_discardCardPreview->ConfigureDiscardPreview(card, false);
        m_playCardPreview->UpdateDisplayText(false);
        m_discardCardPreview->UpdateDisplayText(false);
        if (deck.NextCard) {
            m_playNextCardPreview->ConfigureUsePreview(*deck.NextCard, false);
            m_discardNextCardPreview->ConfigureDiscardPreview(*deck.NextCard, false);
            m_playNextCardPreview->UpdateDisplayText(false);
            m_discardNextCardPreview->UpdateDisplayText(false);
        }
    }
    if (deck.NextCard)
        m_nextCardView->SetCard(*deck.NextCard);
}

void CombatViewController::ShowCardActionPreview(const CombatCard& card, Protos::CombatV2::CombatActionV2 action,
                                                 bool isNPC, Callback<void()> onFinished)
{
    using Action = Protos::CombatV2::CombatActionV2;
    // An action that fits neither case keeps 0: no preview is chosen, but the routine still waits
    // and still calls onFinished, so a caller that continues from there is not left hanging.
    int state = NO_PREVIEW;
    if (action == Action::COMBAT_ACTION_USE_CARD || action == Action::COMBAT_ACTION_USE_ULTIMATE_ABILITY) {
        m_playCardPopupPreview->ConfigureUsePreview(card, isNPC);
        state = USE_PREVIEW;
    } else if (action == Action::COMBAT_ACTION_DISCARD_CARD) {
        m_discardCardPopupPreview->ConfigureDiscardPreview(card, isNPC);
        state = RECHARGE_PREVIEW;
    }
    StartRoutine(ShowNPCMovePreviewForSeconds(state, m_npcPreviewTimeInSeconds, std::move(onFinished)));
}

Routine CombatViewController::ShowNPCMovePreviewForSeconds(int state, float seconds, Callback<void()> onFinished)
{
    for (const Ref<CardActionPreviewView>& preview :
         {m_playCardPopupPreview, m_playCardPreview, m_discardCardPopupPreview, m_discardCardPreview})
        preview->UpdateDisplayText(true);
    SetPreviewState(state);
    co_await WaitSeconds(seconds);
    // Reset before onFinished, so that a callback which starts another preview does not have it
    // wiped by this one. A used card thus goes 3, then 0 after the wait, and only then may the
    // callback set 2 or 3 again.
    SetPreviewState(NO_PREVIEW);
    if (onFinished)
        onFinished();
}

void CombatViewController::SetPreviewState(int state)
{
    if (m_animator)
        SetInteger(*m_animator, m_cardPreviewStateAnimParamName, state);
}

void CombatViewController::EndCombat()
{
    // Done for every kind of fight, ahead of the return below, so that neither the hand nor the
    // ultimate takes a move once the fight is over.
    SetUltimateReady(false);
    m_choiceView->SetInteractable(false);
    m_choiceView->Hide();
    if (!EndsOnResultsScreen(m_combatManager->CombatType()) || m_ftueManager->FTUEIsActive())
        return;
    const Ref<ICombatSession> session = m_combatSessionManager->Session();
    const auto result = session ? session->Result() : ICombatSession::CombatResult::COMBAT_RESULT_UNSET;
    // The rewards may not have come yet. The screen then starts with none, and the kept reference
    // lets the reward signal's handler pass them on later.
    m_combatResultsViewController = m_window->Present<CombatResultsViewController>(
        true, {this, [result, rewards = m_rewards](CombatResultsViewController& results) {
                   results.Prepare(result, rewards);
               }});
}

void CombatViewController::OnSignalFired(const CombatDidReceiveRewardsSignal& signal)
{
    // Kept as well as passed on, since the signal can come on either side of END_COMBAT: before
    // it, EndCombat picks the rewards up from m_rewards; after it, the results screen already
    // stands and gets them here. They are copied, so they outlive the signal.
    m_rewards = signal.Rewards ? std::optional(*signal.Rewards) : std::nullopt;
    if (m_combatResultsViewController)
        m_combatResultsViewController->SetRewards(m_rewards);
}

void CombatViewController::OnSignalFired(const CombatDidNotReceiveRewardsSignal&)
{
    m_rewards.reset();
    if (m_combatResultsViewController)
        m_combatResultsViewController->SetRewards(std::nullopt);
}

bool CombatViewController::IsRaid() const
{
    return m_combatManager && m_combatManager->CombatType() == CombatType::COMBAT_TYPE_RAID;
}

void CombatViewController::ConfigureViews()
{
    ConfigureRaidLevels();
}

void CombatViewController::ConfigureRaidLevels()
{
    // The group is switched off as well as on, so raid views left active in the layout are hidden
    // in other fights. The level list also needs the raid's metadata and is left as it was without
    // it.
    if (m_raidViewsGroup)
        m_raidViewsGroup->SetActive(IsRaid());
    const auto& metadata = m_raidManager->RaidMetadata();
    if (IsRaid() && metadata && m_raidLevelScrollView)
        m_raidLevelScrollView->Configure(*metadata, m_raidManager->CurrentEnemyIndex());
}

void CombatViewController::OnSignalFired(const CombatRaidWillStartFloorSignal&)
{
    ConfigureRaidLevels();
}

void CombatViewController::OnSignalFired(const CombatRaidDidCompleteFloorSignal& signal)
{
    // After the last floor the remaining count is 0, so no transition is presented; the same holds
    // when the signal carries no start time.
    if (m_raidManager->RemainingFloorCount() > 0 && signal.NextRaidStartTime) {
        const DateTime start = *signal.NextRaidStartTime;
        m_window->Present<IRaidLevelTransitionScreen>(
            true, {this, [start](IRaidLevelTransitionScreen& transition) { transition.Prepare(start); }});
        ConfigureRaidLevels();
    }
    // Outside the condition, so both flags are cleared after the last floor too. Whichever one the
    // faint screen's callbacks set, the next floor starts without it.
    SetAnimatorBool(m_isAwaitingReviveAnimParamName, false);
    SetAnimatorBool(m_isSpectatingAnimParamName, false);
}

void CombatViewController::OnSignalFired(const CombatRaidPlayerDidFaintSignal& signal)
{
    // With a revive available but 0 floors left this is false: there is no further floor to come
    // back on.
    const bool canRevive = signal.IsAutoReviveAvailable && m_raidManager->RemainingFloorCount() > 0;
    m_window->Present<IRaidFaintScreen>(
        true, {this, [this, canRevive](IRaidFaintScreen& faint) {
                   faint.Prepare(canRevive, {this, [this] { SetAnimatorBool(m_isAwaitingReviveAnimParamName, true); }},
                                 {this, [this] { SetAnimatorBool(m_isSpectatingAnimParamName, true); }});
               }});
}

void CombatViewController::OnSignalFired(const CombatRaidSessionDidFinishSignal& signal)
{
    const auto result = signal.CombatResult;
    const std::optional<CombatRewards> rewards =
        signal.CombatRewards ? std::optional(*signal.CombatRewards) : std::nullopt;
    // There are three endings: a fight that is not a raid gets the standard results, a raid with
    // rewards gets the raid's own, and a raid with none, or with an empty list, goes straight to
    // the map.
    if (!IsRaid()) {
        m_window->Present<CombatResultsViewController>(
            true, {this, [result, rewards](CombatResultsViewController& results) { results.Prepare(result, rewards); }},
            {}, Nerin::ViewPriority::Important);
    } else if (rewards && !rewards->Rewards.empty()) {
        const int32_t enemy = signal.CurrentEnemy;
        const std::optional<RaidMetadata> metadata = m_raidManager->RaidMetadata();
        m_window->Present<IRaidResultsScreen>(
            true,
            {this, [result, rewards, enemy,
                    metadata](IRaidResultsScreen& results) { results.Prepare(result, rewards, enemy, metadata); }},
            {}, Nerin::ViewPriority::Important);
    } else {
        m_gameStateManager->SetState(GameState::Map);
    }
    // The base version is called by name, because this class's own Dismiss would ask whether to
    // flee instead of closing.
    UIViewController::Dismiss();
}

void CombatViewController::OnSignalFired(const CombatRaidTurnDidRunOutOfTimeSignal&)
{
    // A hand that is already off has made its move or was not open for one, so there is nothing to
    // withdraw.
    if (!m_choiceView->IsInteractable())
        return;
    m_choiceView->SetInteractable(false);
    m_choiceView->Hide();
}

void CombatViewController::OnSignalFired(const CombatRaidSpinnerOffSignal&)
{
    m_spinner->Hide();
}

void CombatViewController::OnSignalFired(const CombatRaidSpinnerOnSignal&)
{
    m_spinner->Show();
}

void CombatViewController::OnOptionChosen(Option option)
{
    using Argument = NarrativeStoryCommandArgument;
    // Both moves keep one order: the hand goes off, the choice is reported to the story, the
    // combat manager is called, and the screen moves on. Down is only reported, so the hand stays
    // on and the player can still choose.
    switch (option) {
    case Option::Down:
        m_signalBus->Fire(NarrativeActionWasTakenSignal{Argument::CombatPullDown, std::nullopt});
        return;
    case Option::Right:
        // A second swipe before the reply would send a second move.
        m_choiceView->SetInteractable(false);
        m_signalBus->Fire(NarrativeActionWasTakenSignal{Argument::CombatSwipeRight,
                                                        static_cast<int32_t>(m_currentCardView->CurrentCard)});
        m_combatManager->UseCard({});
        OnPlayerAction(true);
        return;
    case Option::Left:
        m_choiceView->SetInteractable(false); // As above.
        m_signalBus->Fire(NarrativeActionWasTakenSignal{Argument::CombatSwipeLeft, std::nullopt});
        m_combatManager->Recharge({});
        OnPlayerAction(false);
        return;
    default:
        return; // Up, and every disabled option, make no move.
    }
}

void CombatViewController::UseUltimateAbility()
{
    m_choiceView->SetInteractable(false); // As a swipe does.
    m_combatManager->UseUltimate({});
    // This turns the ultimate button off as well, through ApplyState, so a second tap cannot play
    // the ultimate again.
    OnPlayerAction(true);
    HidePlayerHand();
}

void CombatViewController::OnPlayerAction(bool didUseCard)
{
    // The screen moves on before the server answers; a refused move is announced as the player's turn again.
    ApplyState(CombatState::OPPONENT_UPKEEP);
    // Fired after the state has changed, so a listener that asks for CurrentState finds
    // OPPONENT_UPKEEP.
    m_signalBus->Fire(CombatPlayerDidPickMoveSignal{didUseCard});
}

void CombatViewController::OnUpdate()
{
    // The rest is done only in a frame in which the first touch is triggered: such a touch can
    // skip the intro, and it closes the details that are open, whether or not the intro was
    // skipped.
    if (!InputUtility::IsTouchTriggered(0))
        return;
    const Ref<ICombatSession> session = m_combatSessionManager->Session();
    const bool inIntro = m_currentState == CombatState::UNSET || m_currentState == CombatState::START_COMBAT;
    if (!m_ftueManager->FTUEIsActive() && session && session->CombatType() != CombatType::COMBAT_TYPE_RAID && inIntro)
        m_signalBus->Fire(CombatDidSkipIntroSignal{});
    SetAnimatorBool(m_isShowingUltInfoParamName, false);
    SetAnimatorBool(m_isShowingNextCardInfoParamName, false);
    if (m_cardAnimator)
        SetBool(*m_cardAnimator, m_cardPulledDownOverrideAnimParamName, false);
}

void CombatViewController::SetAnimatorBool(const Tarrow::AnimatorBoolHandle& handle, bool value)
{
    if (m_animator)
        SetBool(*m_animator, handle, value);
}

void CombatViewController::ShowNextCardInfo()
{
    SetAnimatorBool(m_isShowingNextCardInfoParamName, true);
    if (m_cardAnimator)
        SetBool(*m_cardAnimator, m_cardPulledDownOverrideAnimParamName, true);
}

void CombatViewController::ShowPlayerUltimateInfo()
{
    ShowUltimateInfo(false);
}

void CombatViewController::ShowNPCUltimateInfo()
{
    ShowUltimateInfo(true);
}

void CombatViewController::ShowUltimateInfo(bool isNpc)
{
    const Ref<ICombatSession> session = m_combatSessionManager->Session();
    if (!session)
        return;
    const std::optional<CombatPlayer> player = isNpc ? session->GetNpcPlayer(0) : session->GetNonNPCPlayer(0);
    if (!player || !m_ultimateInfoView || !player->Character.UltimateCard)
        return;
    const CombatCharacterStats& stats = player->Character.Stats;
    m_ultimateInfoView->SetCard(*player->Character.UltimateCard);
    m_ultimateInfoProgressBar->Set(stats.CurrentUltimateCooldown, stats.MaxUltimateCooldown);
    // The ultimate is ready when the count has reached its maximum: 3 of 5 keeps the preview
    // button off, 5 of 5 turns it on.
    m_ultimateInfoUltimatePreviewButton->SetInteractable(stats.CurrentUltimateCooldown == stats.MaxUltimateCooldown);
    SetAnimatorBool(m_isShowingUltInfoParamName, true);
}

void CombatViewController::OnFleeButtonTapped()
{
    AlertModalViewController::Options options{.Title = Localized(m_fleeConfirmTitle),
                                              .Description = Localized(m_fleeConfirmDesc),
                                              .Callback = {this, &CombatViewController::Flee}};
    m_window->Present(m_fleeCombatModalPrefab, true, AlertModalViewController::With(std::move(options)), {},
                      Nerin::ViewPriority::Important);
}

void CombatViewController::Flee()
{
    // Comes first, so that the button cannot ask for a second flee while this one is under way;
    // BackDismiss tests the same flag and then does nothing.
    m_fleeButton->SetInteractable(false);
    if (!m_combatManager || m_combatManager->CombatType() != CombatType::COMBAT_TYPE_RAID)
        m_gameStateManager->SetState(GameState::Map);
    m_combatManager->LeaveCombat(std::nullopt, {});
}

void CombatViewController::BackDismiss()
{
    // The back action does no more than a tap on the flee button could: while the button is hidden
    // or switched off, it is ignored.
    if (m_fleeButton && m_fleeButton->GetSceneObject().IsActiveInHierarchy() && m_fleeButton->IsInteractable())
        OnFleeButtonTapped();
}

void CombatViewController::Dismiss()
{
    OnFleeButtonTapped();
}

} // namespace Tavro
