/*
 * Keeps the two messages that describe a raid, with its times and enemies converted for use. The
 * time questions read the server's clock at each call, so their answers can change while the
 * record stays the same.
 */
#include "raid/api/records/RaidMetadata.h"

#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"

namespace Tavro {

// The times are read from info before it is moved, which depends on the message members being
// declared last.
RaidMetadata::RaidMetadata(Protos::Raid::ClientRaidInfoProto info, Protos::Raid::ClientRaidMetadataProto metadata)
    : LobbyID{metadata.LobbyId}
    , StartTime(TimeUtility::ServerUnixTimeToUTC(info.RaidStartMs))
    , ClosingTime(TimeUtility::ServerUnixTimeToUTC(info.RaidClosingMs))
    , EndTime(TimeUtility::ServerUnixTimeToUTC(info.RaidEndMs))
    , m_infoProto(std::move(info))
    , m_metadataProto(std::move(metadata))
{
    for (const auto& enemy : m_infoProto.Enemy)
        Enemies.emplace_back(enemy);
}

// Lasts until EndTime, unlike MapRaidData::IsActive, which stops at ClosingTime.
bool RaidMetadata::IsActive() const
{
    const DateTime now = ServerTime::UTCNow();
    return now > StartTime && !(now > EndTime);
}

bool RaidMetadata::IsClosing() const
{
    const DateTime now = ServerTime::UTCNow();
    return now > StartTime && !(now > ClosingTime);
}

bool RaidMetadata::HasEnded() const
{
    return ServerTime::UTCNow() > EndTime;
}

} // namespace Tavro
