/*
 * Turns the stored patrol message into times and a summary. Without a message, the start and end
 * are default dates and the viewed time is empty.
 */
#include "account/player/PlayerMapPatrolInfo.h"

#include "core/api/util/TimeUtility.h"

namespace Tavro {

DateTime PlayerMapPatrolInfo::PatrolStartTime() const
{
    return m_patrolProto ? TimeUtility::ServerUnixTimeToUTC(m_patrolProto->PatrolStartMs) : DateTime();
}

DateTime PlayerMapPatrolInfo::PatrolEndTime() const
{
    return m_patrolProto ? TimeUtility::ServerUnixTimeToUTC(m_patrolProto->PatrolEndMs) : DateTime();
}

std::optional<DateTime> PlayerMapPatrolInfo::SummaryViewedTime() const
{
    if (!m_patrolProto)
        return std::nullopt;
    return TimeUtility::ServerUnixTimeToUTC(m_patrolProto->PatrolSummaryViewedMs);
}

void PlayerMapPatrolInfo::Set(const Protos::Player::PlayerMapPatrolProto* patrol,
                              const Protos::Pacewell::ClientPacewellProto* pacewell)
{
    // Stored first, because the distance below is worked out from it.
    if (pacewell)
        m_pacewellProto = *pacewell;
    if (!patrol)
        return;

    m_patrolProto = *patrol;
    // A patrol without statistics must not show the previous patrol's summary.
    m_summaryInfo.reset();
    if (const auto* stats = patrol->PatrolSummaryStats.Get()) {
        // Total now minus total at the start: 120.5 and 118 give 2.5 km.
        const double km = m_pacewellProto ? m_pacewellProto->TotalKmWalked - stats->TotalKmWalkedAtPatrolStart : 0;
        m_summaryInfo = {stats->NumPatrolModeTypeBeaconsUsed, Length::FromKilometers(km)};
    }
}

} // namespace Tavro
