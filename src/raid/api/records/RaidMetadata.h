#pragma once

#include "engine/base/DateTime.h"
#include "protocol/raid/Raid.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/api/records/MapRaidData.h"

#include <vector>

namespace Tavro {

/// A running raid as the server last described it: its lobby, its timeline, its floors and the player's standing.
class RaidMetadata {
public:
    /// Every part absent.
    RaidMetadata() = default;
    RaidMetadata(Protos::Raid::ClientRaidInfoProto info, Protos::Raid::ClientRaidMetadataProto metadata);

    int64_t ID() const { return m_infoProto.RaidId; }
    Protos::Raid::RaidDifficulty Difficulty() const { return m_infoProto.RaidDisplayInfo.OrDefault().RaidDifficulty; }
    const std::string& POIID() const { return m_metadataProto.PoiId; }
    Protos::Raid::RaidState RaidState() const { return m_metadataProto.RaidState; }
    int32_t DefeatedEnemyCount() const { return m_metadataProto.DefeatedEnemyCount; }
    bool HasCollectedRewards() const { return m_metadataProto.CollectedRewards; }
    int32_t AutoRevivesRemaining() const { return m_metadataProto.AutoRevivesRemaining; }
    /// Started and not yet ended, by the server's clock.
    bool IsActive() const;
    /// Started and not yet closing.
    bool IsClosing() const;
    bool HasEnded() const;

    struct LobbyID LobbyID;
    DateTime StartTime;
    DateTime ClosingTime;
    DateTime EndTime;
    /// One a floor, first floor first.
    std::vector<RaidEnemyData> Enemies;

private:
    Protos::Raid::ClientRaidInfoProto m_infoProto;
    Protos::Raid::ClientRaidMetadataProto m_metadataProto;
};

} // namespace Tavro
