/*
 * Helpers shared by the views that show missions: progress as text and as a bar share, time left
 * as parts for a format string, and reward cells built under a given parent. The requirement row
 * at the end uses the progress helpers for a single objective. The helpers keep no state, so the
 * caller owns the cells it gets back and clears old ones first.
 */
#include "missions/screens/MissionViews.h"

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewFactory.h"
#include "widgets/rewards/MissionRewardCellView.h"

namespace Tavro {

namespace {

using LootCase = Reward::Case;
constexpr auto PLAYER_TRACK = Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT;

std::string TwoDigits(int value)
{
    return Text::Format("{0:00}", value);
}

} // namespace

std::string MissionProgressRatio(int32_t current, int32_t end)
{
    return Text::Format("{0}/{1}", current, end);
}

// Not clamped: 7 of 5 gives 1.4, so a caller that needs at most 1 limits it. The casts keep 3 of 4
// at 0.75 where integer division would give 0.
float MissionProgressFill(int32_t current, int32_t end)
{
    return end == 0 ? 0.f : static_cast<float>(current) / static_cast<float>(end);
}

std::vector<std::string> MissionCountdownParts(Duration remaining)
{
    return {TwoDigits(remaining.Hours()), TwoDigits(remaining.Minutes()), TwoDigits(remaining.Seconds())};
}

std::vector<Ref<MissionRewardCellView>> GenerateMissionRewards(UIViewFactory& viewFactory, const Ref<Transform>& parent,
                                                               const std::vector<Reward>& rewards,
                                                               const IPlayerGameMasterTemplates* templates,
                                                               const ICharacterLoadoutManager* loadouts)
{
    std::vector<Ref<MissionRewardCellView>> cells;
    for (const Reward& reward : rewards) {
        // Skipped rewards get no cell, so positions in the result need not match positions in
        // `rewards`.
        if (!reward.IsValid() || reward.Amount() <= 0)
            continue;
        Ref<MissionRewardCellView> cell = viewFactory.Create<MissionRewardCellView>(parent);
        if (!cell)
            continue;
        if (reward.Type() != LootCase::PlayerAndBuddyCharacterXp) {
            cell->ConfigureView(reward);
            cells.push_back(cell);
            continue;
        }
        cell->ConfigureView(Reward(reward.Amount(), PLAYER_TRACK));
        // Either service may be null; the combined reward then shows only its player cell.
        const PlayerProgressionData* buddyTrack =
            templates && loadouts ? templates->TryGetProgressionDataForCharacter(loadouts->BuddyCharacter().Character)
                                  : nullptr;
        if (buddyTrack) {
            // The player's cell is stored before the variable is reused, so it survives if the
            // second cell can't be created. The amount is repeated, not split: 50 combined XP
            // gives two cells of 50.
            cells.push_back(cell);
            cell = viewFactory.Create<MissionRewardCellView>(parent);
            if (!cell)
                continue;
            cell->ConfigureView(Reward(reward.Amount(), buddyTrack->TrackType));
        }
        cells.push_back(cell);
    }
    return cells;
}

void MissionRequirementRowView::Describe(TypeBuilder<MissionRequirementRowView>& type)
{
    using Self = MissionRequirementRowView;
    type.Field<&Self::m_requirementTextView>().Field<&Self::m_progressBarImage>().Field<&Self::m_progressTextView>();
}

void MissionRequirementRowView::ConfigureView(const MissionProgressionDisplay& progression,
                                              const MissionDisplay& missionDisplay)
{
    // An objective without its own description borrows the mission's.
    m_requirementTextView->SetText(progression.Description.empty() ? missionDisplay.Description
                                                                   : progression.Description);
    // Progress past the goal fills the bar and no more, while the text keeps the real numbers: 7
    // of 5 shows a full bar and "7/5".
    m_progressBarImage->SetFillAmount(
        std::clamp(MissionProgressFill(progression.CurrentValue, progression.EndValue), 0.f, 1.f));
    m_progressTextView->SetText(MissionProgressRatio(progression.CurrentValue, progression.EndValue));
}

} // namespace Tavro
