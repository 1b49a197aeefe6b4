/*
 * Shows streak progress in two places: a login streak screen with a cell for each day, and a list
 * of streak missions with a progress row for each. The login screen works out each day's status
 * from the mission's current value, and the day cells create a visual for each reward they are
 * given. Collecting turns the mission in, presents the loot box and announces the turn-in on the
 * signal bus. The mission list instead asks the streaks manager about each mission and adds a row
 * when an answer arrives.
 */
#include "missions/streaks/StreakScreens.h"

#include "core/audio/AudioAssetManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/rewards/IRewardIconRepository.h"
#include "missions/MissionResults.h"
#include "missions/api/MissionSignals.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/api/streaks/IStreaksManager.h"
#include "missions/streaks/StreaksMissionContainerCell.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/screens/UIWindow.h"
#include "widgets/lootbox/LootBoxViewController.h"

namespace Tavro {

void StreakRewardCellVisuals::Describe(TypeBuilder<StreakRewardCellVisuals>& type)
{
    using Self = StreakRewardCellVisuals;
    type.Field<&Self::m_rewardIconImage>()
        .Field<&Self::m_checkMarkImage>()
        .Field<&Self::m_amountText>()
        .Field<&Self::m_completeOpacity>(Optional)
        .Field<&Self::m_notCompletedOpacity>(Optional)
        .Inject(&Self::m_rewardIcons);
}

// The check mark, amount and opacity are set at once, while the icon is loaded asynchronously and
// appears later.
void StreakRewardCellVisuals::Prepare(const Reward& reward, bool collected)
{
    m_checkMarkImage->SetActive(collected);
    m_amountText->SetText(std::to_string(reward.Amount()));
    SetOpacity(collected ? m_completeOpacity : m_notCompletedOpacity);
    SetIconImage(this, reward);
}

// Both parameters are taken by value so that the coroutine owns them. A reference to the reward
// could dangle once Prepare's caller has moved on during the wait.
Task<> StreakRewardCellVisuals::SetIconImage(Ref<StreakRewardCellVisuals> self, Reward reward)
{
    const Ref<Sprite> icon = co_await self->m_rewardIcons->GetIconAsync(std::move(reward), 0);
    // Tested after the wait, since the view may have gone or the icon may not have been found. In
    // either case the image keeps its present sprite.
    if (self && icon)
        self->m_rewardIconImage->SetSprite(icon);
}

void StreakRewardCell::Describe(TypeBuilder<StreakRewardCell>& type)
{
    using Self = StreakRewardCell;
    type.Field<&Self::m_rewardVisualsContainerImage>()
        .Field<&Self::m_darkBackgroundSprite>(Optional)
        .Field<&Self::m_highlightSprite>(Optional)
        .Field<&Self::m_dayText>()
        .Inject(&Self::m_viewFactory);
}

// Only Collected gives the reward visuals their check mark. The background sprite separates the
// current day, which is highlighted, from collected and future days, which share the dark one.
void StreakRewardCell::Prepare(int day, const std::vector<Reward>& rewards, StreakRewardStatus status)
{
    m_dayText->SetText(std::to_string(day));
    bool collected = false;
    switch (status) {
    case StreakRewardStatus::NotCollected:
        m_rewardVisualsContainerImage->SetSprite(m_darkBackgroundSprite);
        break;
    case StreakRewardStatus::Collected:
        m_rewardVisualsContainerImage->SetSprite(m_darkBackgroundSprite);
        collected = true;
        break;
    case StreakRewardStatus::Current:
        m_rewardVisualsContainerImage->SetSprite(m_highlightSprite);
        break;
    // The container keeps whatever sprite it already has.
    case StreakRewardStatus::CurrentNotAvailable:
        break;
    }
    for (const Reward& reward : rewards)
        if (const auto visuals =
                m_viewFactory->Create<StreakRewardCellVisuals>(&m_rewardVisualsContainerImage->GetTransform()))
            visuals->Prepare(reward, collected);
}

void LoginStreaksViewController::Describe(TypeBuilder<LoginStreaksViewController>& type)
{
    using Self = LoginStreaksViewController;
    type.Field<&Self::m_cells>()
        .Field<&Self::m_dayText>()
        .Field<&Self::m_collectRewardsButton>()
        .Field<&Self::m_streakDayTextID>(Optional)
        .Field<&Self::m_audioEventName>(Optional)
        .Inject(&Self::m_narrativeManager)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_audioAssetManager, Optional)
        .Method<&Self::OnCollectRewards>();
}

void LoginStreaksViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_collectRewardsButton->OnTap() += {this, &LoginStreaksViewController::OnCollectRewards};
}

void LoginStreaksViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(m_audioEventName);
}

void LoginStreaksViewController::ViewWillUnload()
{
    // Must name the same object and method as the subscription in ViewWillLoad, or the handler
    // stays attached. The button is released before the base class unloads, the reverse of the
    // loading order.
    m_collectRewardsButton->OnTap() -= {this, &LoginStreaksViewController::OnCollectRewards};
    UIViewController::ViewWillUnload();
}

void LoginStreaksViewController::Prepare(const std::optional<MissionDetails>& details)
{
    // Set before the checks below, so a call without details leaves 0 here instead of an earlier
    // mission's ID.
    m_missionID = details ? details->MissionId : 0;
    const MissionDisplay* display = details && details->MissionDisplay ? &*details->MissionDisplay : nullptr;
    // With no progression there are no days to draw, so the screen closes itself. This check also
    // protects the front() call below.
    if (!display || display->SuccessProgressions.empty()) {
        Dismiss();
        return;
    }
    const Mission* mission = details->Mission ? &*details->Mission : nullptr;
    const MissionProgressionDisplay& progression = display->SuccessProgressions.front();
    m_dayText->SetText(Localized(m_streakDayTextID, {std::to_string(progression.CurrentValue)}));
    const auto& tiers = progression.MissionRewardTiers;
    // Runs one step past the tiers, because the grand reward has a day of its own. With 6 tiers,
    // days 1 to 6 come from the tiers and day 7 from the mission's reward.
    for (size_t index = 0; index <= tiers.size(); ++index) {
        const int day = static_cast<int>(index) + 1;
        // Days count from 1, as CurrentValue does. With a current value of 3, days 1 and 2 are
        // collected, day 3 is current and day 4 onwards is not collected.
        const StreakRewardStatus status = day < progression.CurrentValue    ? StreakRewardStatus::Collected
                                          : day == progression.CurrentValue ? StreakRewardStatus::Current
                                                                            : StreakRewardStatus::NotCollected;
        // The number of cells is set separately from the number of tiers, so days without a cell
        // are skipped. The size test must come first to keep the index in range.
        if (index >= m_cells.size() || !m_cells[index])
            continue;
        if (index == tiers.size()) {
            // The last day shows the streak's grand reward.
            m_cells[index]->Prepare(day, mission && mission->Reward ? *mission->Reward : std::vector<Reward>{}, status);
            continue;
        }
        // A day cell shows only the first reward of its tier, whereas the last day passes on the
        // whole list. A tier with no rewards leaves its cell untouched.
        const std::vector<Reward> rewards = tiers[index].Rewards();
        if (!rewards.empty())
            m_cells[index]->Prepare(day, {rewards.front()}, status);
    }
}

void LoginStreaksViewController::OnCollectRewards()
{
    // Disabled before the request goes out, so a second tap cannot send the same turn-in while the
    // first is pending.
    m_collectRewardsButton->SetDisabled(true);
    // Copied so that the request and the signal name the same mission even if Prepare changes
    // m_missionID in the meantime.
    const int64_t missionID = m_missionID;
    m_narrativeManager->TurnInMission(
        missionID, {this, [this, missionID](const TurnInMissionResult& result) {
                        if (!result.DidSucceed())
                            return;
                        // The options carry the callback that dismisses this screen, so it stays
                        // up until the loot box invokes it. They are captured by value below
                        // because they are local to this handler.
                        const LootBoxViewControllerOptions options(result.Rewards, LootBoxID(LootBoxType::Mission),
                                                                   {this, [this] { Dismiss(); }}, std::nullopt,
                                                                   LootBoxRewardType::None);
                        m_uiWindow->Present<LootBoxViewController>(
                            true, {this, [options](LootBoxViewController& box) { box.Prepare(options); }});
                        m_signalBus->Fire(MissionDidTurnInSignal{missionID});
                    }});
}

void StreakMissionsCell::Describe(TypeBuilder<StreakMissionsCell>& type)
{
    using Self = StreakMissionsCell;
    type.Field<&Self::m_streakMissionCellsContainer>().Inject(&Self::m_viewFactory).Inject(&Self::m_streaksManager);
}

void StreakMissionsCell::Prepare(const std::vector<MissionDetails>& missionDetails)
{
    // Missions are asked about from last to first, but rows are added as answers arrive, so their
    // order on screen follows the answers. An entry without a mission is asked about with an empty
    // template ID.
    for (auto entry = missionDetails.rbegin(); entry != missionDetails.rend(); ++entry)
        m_streaksManager->CheckNextTierReady(entry->Mission ? entry->Mission->MissionTemplateId : std::string(),
                                             {this, &StreakMissionsCell::OnCheckNextTierReady}, false);
}

void StreakMissionsCell::OnCheckNextTierReady(const std::optional<MissionDetails>& details, bool available)
{
    // An answer without details adds no row, so there may be fewer rows than missions asked about.
    if (!details)
        return;
    const auto row = m_viewFactory->Create<StreaksMissionContainerCell>(m_streakMissionCellsContainer);
    if (!row)
        return;
    const auto& display = details->MissionDisplay;
    const std::string name = display && !display->Title.empty() ? Localized(display->Title) : std::string();
    // A streak without steps shows its name over an empty bar.
    const MissionProgressionDisplay* progression =
        display && !display->SuccessProgressions.empty() ? &display->SuccessProgressions.front() : nullptr;
    // The progression pointer refers into details, which is only borrowed for this call, so the
    // values are read here and the pointer is not kept.
    row->Prepare(name, progression ? progression->CurrentValue : 0, progression ? progression->EndValue : 0, available);
    m_rows.push_back(row);
}

} // namespace Tavro
