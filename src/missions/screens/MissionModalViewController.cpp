/*
 * Shows one mission with its progress, rewards and countdown, and lets the player dismiss it or
 * turn it in. Prepare stores the mission and fills the views, and OnUpdate keeps the countdown
 * current while it is visible. Both buttons send their request through the narrative manager, and
 * neither sends one until Prepare has stored a mission. After a successful turn-in a loot box
 * presents the rewards, and its callback announces their collection and closes the modal.
 */
#include "missions/screens/MissionModalViewController.h"

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "missions/MissionResults.h"
#include "missions/api/MissionSignals.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/screens/MissionViews.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIViewFactory.h"
#include "widgets/images/CharacterPortraitImageView.h"
#include "widgets/lootbox/LootBoxViewController.h"
#include "widgets/rewards/MissionRewardCellView.h"

namespace Tavro {

// Fields marked Optional may be left unset. The two optional injections are passed on as plain
// pointers in Prepare, so the reward generator may receive null for either.
void MissionModalViewController::Describe(TypeBuilder<MissionModalViewController>& type)
{
    using Self = MissionModalViewController;
    type.Field<&Self::m_dismissMissionButton>()
        .Field<&Self::m_turnInMissionButton>()
        .Field<&Self::m_botIconImageView>()
        .Field<&Self::m_titleTextView>()
        .Field<&Self::m_subTitleTextView>()
        .Field<&Self::m_progressRatioTextView>()
        .Field<&Self::m_progressBarImage>()
        .Field<&Self::m_progressBarContainer>()
        .Field<&Self::m_rewardsLabelTextView>(Optional)
        .Field<&Self::m_rewardsListRectTransform>()
        .Field<&Self::m_countdownTextView>()
        .Field<&Self::m_countdownStringTemplateID>(Optional)
        .Field<&Self::m_failedTitleStringTemplateID>(Optional)
        .Field<&Self::m_dismissTitleStringTemplateID>(Optional)
        .Field<&Self::m_dismissDescriptionStringTemplateID>(Optional)
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_narrativeManager)
        .Inject(&Self::m_playerGameMasterTemplates, Optional)
        .Inject(&Self::m_characterLoadoutManager, Optional)
        .Method<&Self::OnDismissMissionDidTap>()
        .Method<&Self::OnTurnInDidTap>();
}

void MissionModalViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // A mission that is already turned in leaves nothing to do here, so the modal closes before
    // any tap handler is attached.
    if (m_missionState == MissionState::Turned_In) {
        Dismiss(false);
        return;
    }
    m_dismissMissionButton->OnTap() += {this, &Self::OnDismissMissionDidTap};
    m_turnInMissionButton->OnTap() += {this, &Self::OnTurnInDidTap};
    ResetRewards();
}

void MissionModalViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // Takes back what ViewWillLoad attached; otherwise a view that is loaded again would run each
    // handler twice for one tap.
    m_dismissMissionButton->OnTap() -= {this, &Self::OnDismissMissionDidTap};
    m_turnInMissionButton->OnTap() -= {this, &Self::OnTurnInDidTap};
}

// Sets each view from the given state and display, so a later call can show another mission in the
// same modal.
void MissionModalViewController::Prepare(MissionState missionState, const MissionDisplay& display,
                                         Protos::Common::Character character)
{
    m_missionState = missionState;
    m_missionDisplay = display;
    m_character = character;
    if (character != Protos::Common::Character::CHARACTER_UNSET)
        m_botIconImageView->SetImage(character);
    else
        m_botIconImageView->GetSceneObject().SetActive(false);
    // A failed mission shows the general failure title in place of its own, while the description
    // below stays the mission's.
    m_titleTextView->SetText(missionState == MissionState::Failed ? m_failedTitleStringTemplateID : display.Title);
    m_subTitleTextView->SetText(display.Description);
    // A mission without objectives shows no progress: there is nothing to count.
    const MissionProgressionDisplay* progression =
        display.SuccessProgressions.empty() ? nullptr : &display.SuccessProgressions.front();
    // Only the first success progression is shown. With 3 of 5 the bar container is visible, since
    // 3 < 5; with 5 of 5 it is hidden. Without objectives both numbers are 0 and the container is
    // hidden as well.
    const int32_t current = progression ? progression->CurrentValue : 0;
    const int32_t end = progression ? progression->EndValue : 0;
    m_progressRatioTextView->SetText(MissionProgressRatio(current, end));
    m_progressBarImage->SetFillAmount(MissionProgressFill(current, end));
    m_progressBarContainer->SetActive(progression && current < end);
    // A time limit of 0 means that there is no deadline. Hiding the text also stops the updates,
    // because OnUpdate checks whether it is active.
    m_countdownTextView->GetSceneObject().SetActive(display.TimeLimit != 0);
    m_dismissMissionButton->GetSceneObject().SetActive(display.IsDismissable);
    // Both conditions must hold: the state has to be Success and the display has to be marked
    // completed.
    m_turnInMissionButton->GetSceneObject().SetActive(missionState == MissionState::Success && display.IsCompleted);
    // Must come before the new cells are generated, as they are placed under the same transform
    // that this call empties.
    ResetRewards();
    m_rewardCellViews =
        GenerateMissionRewards(*m_viewFactory, &m_rewardsListRectTransform->GetTransform(), display.Rewards(),
                               m_playerGameMasterTemplates.Get(), m_characterLoadoutManager.Get());
}

void MissionModalViewController::ResetRewards()
{
    // Searches the list itself instead of m_rewardCellViews, so cells that this class did not
    // create are removed too. The vector is cleared afterwards to leave no references to destroyed
    // cells.
    for (const auto& cell : m_rewardsListRectTransform->GetComponentsInChildren<MissionRewardCellView>(true))
        Destroy(&cell->GetSceneObject());
    m_rewardCellViews.clear();
}

void MissionModalViewController::OnUpdate()
{
    // Visibility serves as the switch for the countdown: a mission without a limit or past its
    // deadline costs only this check per update.
    if (m_countdownTextView->GetSceneObject().IsActiveInHierarchy())
        UpdateCountdownText();
}

void MissionModalViewController::UpdateCountdownText()
{
    if (!m_missionDisplay)
        return;
    const DateTime deadline = TimeUtility::ServerUnixTimeToUTC(m_missionDisplay->TimeLimit);
    // Server time is used because the limit comes as server time; a wrong device clock would
    // otherwise shift the countdown.
    const DateTime now = ServerTime::UTCNow();
    // With a deadline of 12:00:00 the text shows 30 seconds at 11:59:30 and zero at 12:00:00
    // exactly. From the first update after that the text is hidden, and it stays so until Prepare
    // shows it again.
    if (now > deadline) {
        m_countdownTextView->GetSceneObject().SetActive(false);
        return;
    }
    m_countdownTextView->SetText(Localized(m_countdownStringTemplateID, MissionCountdownParts(deadline - now)));
}

// A failed mission is dismissed without asking, while any other state needs a confirmation in the
// alert first. Both ways lead to DismissMissionDidConfirm.
void MissionModalViewController::OnDismissMissionDidTap()
{
    if (m_missionState == MissionState::Failed) {
        DismissMissionDidConfirm();
        return;
    }
    Present<AlertModalViewController>(true, AlertModalViewController::With({
                                                .Title = m_dismissTitleStringTemplateID,
                                                .Description = m_dismissDescriptionStringTemplateID,
                                                .IsDangerous = true,
                                                .Callback = {this, &Self::DismissMissionDidConfirm},
                                            }));
}

void MissionModalViewController::DismissMissionDidConfirm()
{
    if (!m_missionDisplay)
        return;
    // The modal closes only when the dismissal succeeded; otherwise it stays open and the player
    // can tap again.
    m_narrativeManager->DismissMission(m_missionDisplay->MissionId, {this, [this](const DismissMissionResult& result) {
                                                                         if (result.DidSucceed())
                                                                             Dismiss(true);
                                                                     }});
}

void MissionModalViewController::OnTurnInDidTap()
{
    if (!m_missionDisplay)
        return;
    // Copied now because Prepare may store another mission before the reply arrives, and the
    // signals must name the one that was turned in.
    const int64_t missionID = m_missionDisplay->MissionId;
    m_narrativeManager->TurnInMission(
        missionID, {this, [this, missionID](const TurnInMissionResult& result) { OnTurnedIn(missionID, result); }});
}

void MissionModalViewController::OnTurnedIn(int64_t missionID, const TurnInMissionResult& result)
{
    // After a refusal the modal stays as it is, with no loot box and no signals.
    if (!result.DidSucceed())
        return;
    // The result is only a reference, while the loot box callback needs the rewards after this
    // method has returned, so they are copied and captured by value.
    const std::vector<Reward> rewards = result.Rewards;
    const LootBoxViewControllerOptions options(rewards, LootBoxID(LootBoxType::Mission),
                                               {this,
                                                [this, missionID, rewards] {
                                                    // Listeners hear of the collected rewards before the
                                                    // modal closes itself.
                                                    m_signalBus->Fire(
                                                        MissionDidFinishCollectingRewardsSignal{missionID, rewards});
                                                    Dismiss(false);
                                                }},
                                               std::nullopt, LootBoxRewardType::Map);
    Present<LootBoxViewController>(true, {this, [options](LootBoxViewController& box) { box.Prepare(options); }});
    // Fired right after the loot box is presented, so it reports the turn-in itself; the
    // collection of the rewards has its own signal in the callback above.
    m_signalBus->Fire(MissionDidTurnInSignal{missionID});
}

} // namespace Tavro
