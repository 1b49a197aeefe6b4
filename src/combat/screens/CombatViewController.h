/*
 * Joins three sources of control in one screen: signals from the session and the raid, calls from
 * the playback, and the player's taps and swipes. They meet in private methods that share the
 * current state, the rewards received so far and the results screen once it is presented.
 * References to views and managers are filled through Describe, so a new one needs an entry there
 * as well as a member here.
 */
#pragma once

#include "combat/api/CombatSignals.h"
#include "combat/api/core/CombatCard.h"
#include "combat/api/core/CombatRewards.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "raid/api/RaidSignals.h"
#include "signals/ISignalListener.h"
#include "ui/choice/ChoiceInterfaceView.h"
#include "ui/modals/MultipageAlertModalViewController.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

// Names are enough for types held by Ref. ChoiceInterfaceView and
// MultipageAlertModalViewController are included in full above, because their nested Option and
// Options are used in this class.
class AlertModalViewController;
class CardActionPreviewView;
class CombatCardView;
class CombatInfoViewController;
class CombatResultsViewController;
class CombatSessionManager;
class CombatUI;
class ICombatManager;
class IFTUEState;
class IGameStateManager;
class IPlayerManager;
class RaidLevelScrollView;
class IRaidManager;
class SegmentedProgressBarUIView;
class Spinner;
class UIButton;
class UIWindow;

/// The screen of a running fight: the hand on a swipe chooser, the ultimate and flee buttons, the details of the next
/// card and of the ultimates, and the results when the fight ends. A swipe makes the move at once; the playback of
/// the server's reply moves the screen on.
class CombatViewController final : public UIViewController,
                                   public ISignalListener<CombatSessionStateDidChangeSignal>,
                                   public ISignalListener<CombatDidReceiveRewardsSignal>,
                                   public ISignalListener<CombatDidNotReceiveRewardsSignal>,
                                   public ISignalListener<CombatRaidSessionDidFinishSignal>,
                                   public ISignalListener<CombatRaidWillStartFloorSignal>,
                                   public ISignalListener<CombatRaidDidCompleteFloorSignal>,
                                   public ISignalListener<CombatRaidTurnDidRunOutOfTimeSignal>,
                                   public ISignalListener<CombatRaidPlayerDidFaintSignal>,
                                   public ISignalListener<CombatRaidSpinnerOffSignal>,
                                   public ISignalListener<CombatRaidSpinnerOnSignal> {
public:
    using CombatState = Protos::CombatV2::CombatV2Proto_CombatState;
    using Option = ChoiceInterfaceView::Option;

    static void Describe(TypeBuilder<CombatViewController>& type);

    // Presents the flee question and returns; the screen is still there afterwards, and closes
    // only if something else closes it.
    void Dismiss() override;
    void BackDismiss() override;

    // The playback's calls.
    void ShowPlayerHand(bool isInteractible);
    void HidePlayerHand();
    /// The opponent's move, shown for a while; `onFinished` runs once it has gone.
    void ShowCardActionPreview(const CombatCard& card, Protos::CombatV2::CombatActionV2 action, bool isNPC,
                               Callback<void()> onFinished);

    void OnSignalFired(const CombatSessionStateDidChangeSignal& signal) override;
    void OnSignalFired(const CombatDidReceiveRewardsSignal& signal) override;
    void OnSignalFired(const CombatDidNotReceiveRewardsSignal& signal) override;
    void OnSignalFired(const CombatRaidSessionDidFinishSignal& signal) override;
    void OnSignalFired(const CombatRaidWillStartFloorSignal& signal) override;
    void OnSignalFired(const CombatRaidDidCompleteFloorSignal& signal) override;
    void OnSignalFired(const CombatRaidTurnDidRunOutOfTimeSignal& signal) override;
    void OnSignalFired(const CombatRaidPlayerDidFaintSignal& signal) override;
    void OnSignalFired(const CombatRaidSpinnerOffSignal& signal) override;
    void OnSignalFired(const CombatRaidSpinnerOnSignal& signal) override;

    // Runs ahead of the session after a move: it gives OPPONENT_UPKEEP from the player's choice
    // on, before any reply.
    CombatState CurrentState() const { return m_currentState; }

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnUpdate() override;

private:
    void OnInjected();
    // The one place that writes m_currentState; a change made elsewhere would leave the animator
    // and the ultimate button behind.
    void ApplyState(CombatState state);
    void SetUpPickMove();
    /// Interactable, and drawn so, exactly while the ultimate can be played.
    void SetUltimateReady(bool isReady);
    void ConfigureCardViews();
    void EndCombat();
    void OnOptionChosen(Option option);
    void UseUltimateAbility();
    // Called once the move has gone to the combat manager. `didUseCard` is true for a card and for
    // the ultimate, false for a recharge.
    void OnPlayerAction(bool didUseCard);
    void OnFleeButtonTapped();
    void Flee();
    void ShowNextCardInfo();
    void ShowPlayerUltimateInfo();
    void ShowNPCUltimateInfo();
    void ShowUltimateInfo(bool isNpc);
    void SetAnimatorBool(const Tarrow::AnimatorBoolHandle& handle, bool value);
    bool IsRaid() const;
    void ConfigureRaidLevels();
    // Takes one of the preview constants, 0, 2 or 3; does nothing without an animator.
    void SetPreviewState(int state);
    Routine ShowNPCMovePreviewForSeconds(int state, float seconds, Callback<void()> onFinished);

    // Also the guard against double moves: it stops taking input with each move and takes it again
    // on PICK_MOVE, outside the tutorial.
    Ref<ChoiceInterfaceView> m_choiceView;
    Ref<CombatCardView> m_currentCardView;
    Ref<CombatCardView> m_nextCardView;
    Ref<UIButton> m_fleeButton;
    Ref<Animator> m_animator;
    Ref<Animator> m_cardAnimator;
    // The popups are filled for the player's own card and for the opponent's move alike, so they
    // show whichever of ConfigureCardViews and ShowCardActionPreview ran last.
    Ref<CardActionPreviewView> m_playCardPopupPreview;
    Ref<CardActionPreviewView> m_discardCardPopupPreview;
    Ref<CardActionPreviewView> m_playCardPreview;
    Ref<CardActionPreviewView> m_discardCardPreview;
    Ref<CardActionPreviewView> m_playNextCardPreview;
    Ref<CardActionPreviewView> m_discardNextCardPreview;
    // Also the delay before `onFinished`: a longer preview holds that callback back by as much.
    float m_npcPreviewTimeInSeconds = 1.5f;
    std::string m_fleeConfirmTitle = "ID_TITLE_FLEE_CONFIRM_MODAL";
    std::string m_fleeConfirmDesc = "ID_DESC_FLEE_CONFIRM_MODAL";
    Ref<Spinner> m_spinner;
    Ref<RaidLevelScrollView> m_raidLevelScrollView;
    /// The views that only a raid fight shows.
    Ref<SceneObject> m_raidViewsGroup;
    Ref<UIButton> m_useUltimateAbilityButton;
    // Holds localization keys rather than final texts; they are translated in a copy when the tip
    // is presented.
    MultipageAlertModalViewController::Options m_ultimateJitOptions;
    Ref<UIButton> m_playerUltInfoButton;
    Ref<UIButton> m_npcUltInfoButton;
    Ref<UIButton> m_nextCardInfoButton;
    Ref<CombatCardView> m_ultimateInfoView;
    Ref<SegmentedProgressBarUIView> m_ultimateInfoProgressBar;
    Ref<UIButton> m_ultimateInfoUltimatePreviewButton;
    Ref<CombatInfoViewController> m_npcCombatantInfo;
    Ref<AlertModalViewController> m_fleeCombatModalPrefab;

    // These names have to match the animator's parameters letter for letter. Describe lists them
    // as fields, so the values here are defaults.
    Tarrow::AnimatorIntHandle m_combatStateAnimParamName = "CombatState";
    Tarrow::AnimatorIntHandle m_cardPreviewStateAnimParamName = "CardPreviewState";
    Tarrow::AnimatorBoolHandle m_isAwaitingReviveAnimParamName = "IsAwaitingRevive";
    Tarrow::AnimatorBoolHandle m_isSpectatingAnimParamName = "IsSpectating";
    Tarrow::AnimatorBoolHandle m_isShowingNextCardInfoParamName = "IsShowingNextCardDetails";
    Tarrow::AnimatorBoolHandle m_isShowingUltInfoParamName = "IsShowingUltDetails";
    Tarrow::AnimatorBoolHandle m_cardPulledDownOverrideAnimParamName = "CardPulledDownOverride";

    Ref<ICombatManager> m_combatManager;
    // Its Session() can be null, so each use tests the result.
    Ref<CombatSessionManager> m_combatSessionManager;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<IFTUEState> m_ftueManager;
    Ref<IPlayerManager> m_playerManager;
    Ref<IRaidManager> m_raidManager;
    Ref<UIWindow> m_window;
    Ref<CombatUI> m_combatUI;

    // Stays UNSET until the first state is applied; OnUpdate counts that time as part of the
    // intro.
    CombatState m_currentState = CombatState::UNSET;
    // Empty both before a reward signal has come and after one that says there are none.
    std::optional<CombatRewards> m_rewards;
    // Null until EndCombat presents the screen. The results presented when a raid session finishes
    // are not kept here.
    Ref<CombatResultsViewController> m_combatResultsViewController;
};

} // namespace Tavro
