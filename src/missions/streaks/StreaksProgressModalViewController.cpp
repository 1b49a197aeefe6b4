/*
 * Refreshes the streaks and redraws the bar of the one that matches the given mission.
 * SetMissionDetails starts the fetch, OnStreaks picks the matching entry into m_missionDetails,
 * and OnRewardsChecked draws it once its reward status is known. The steps run in that order
 * through callbacks, and each may stop early, which leaves the bar as it was.
 */
#include "missions/streaks/StreaksProgressModalViewController.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/api/streaks/GetStreaksResult.h"
#include "missions/api/streaks/IStreaksManager.h"
#include "missions/streaks/StreaksMissionContainerCell.h"
#include "protocol/mission/MissionRpc.h"

namespace Tavro {

namespace {

using StreaksStatus = Corvane::SharedProtos::Mission::GetStreakMissionsOutProto_Status;

const std::string& TemplateOf(const std::optional<MissionDetails>& details)
{
    // Static because the function returns a reference, which must still be valid after the call.
    static const std::string NONE;
    return details && details->Mission ? details->Mission->Proto.MissionTemplateId : NONE;
}

} // namespace

void StreaksProgressModalViewController::Describe(TypeBuilder<StreaksProgressModalViewController>& type)
{
    type.Field<&StreaksProgressModalViewController::m_streakMissionContainerCell>().Inject(
        &StreaksProgressModalViewController::m_streaksManager);
}

void StreaksProgressModalViewController::SetMissionDetails(const std::optional<MissionDetails>& missionDetails)
{
    m_streaksManager->GetStreaks(
        {this, [this, missionDetails](const GetStreaksResult& result) { OnStreaks(missionDetails, result); }});
}

void StreaksProgressModalViewController::OnStreaks(const std::optional<MissionDetails>& given,
                                                   const GetStreaksResult& result)
{
    // Leaves before the reset below, so a failed fetch keeps the streak shown earlier.
    if (result.Status != StreaksStatus::SUCCESS)
        return;
    m_missionDetails.reset();
    for (const MissionDetails& entry : result.MissionDetails.value_or(std::vector<MissionDetails>())) {
        // Compares whole template ids, unlike the manager's substring search, so a streak with a
        // similar, longer id is not taken for this one.
        if (entry.Mission && entry.Mission->Proto.MissionTemplateId == TemplateOf(given)) {
            m_missionDetails = entry;
            break;
        }
    }
    // The fresh list no longer holds the streak: the bar stays as it was.
    if (!m_missionDetails)
        return;
    // No refresh is needed: the manager stores a successful list before it calls back, so this
    // check reads the reply just received.
    m_streaksManager->CheckRewardsAvailable(TemplateOf(m_missionDetails),
                                            {this, &StreaksProgressModalViewController::OnRewardsChecked}, false);
}

void StreaksProgressModalViewController::OnRewardsChecked(const std::optional<MissionDetails>&, bool isAvailable)
{
    // A streak shown without its display, or without a success progression, has no bar to draw.
    if (!m_missionDetails || !m_missionDetails->MissionDisplay
        || m_missionDetails->MissionDisplay->SuccessProgressions.empty())
        return;
    // The bar takes its values from the display's progression, not from the mission's Proto, which
    // the reward check uses. The streak passed to the callback is ignored in favour of the entry
    // picked in OnStreaks.
    const MissionDisplay& display = *m_missionDetails->MissionDisplay;
    const MissionProgressionDisplay& progression = display.SuccessProgressions.front();
    // An empty title stays empty instead of being looked up as a text id.
    m_streakMissionContainerCell->Prepare(display.Title.empty() ? std::string() : Localized(display.Title),
                                          progression.CurrentValue, progression.EndValue, isAvailable);
}

} // namespace Tavro
