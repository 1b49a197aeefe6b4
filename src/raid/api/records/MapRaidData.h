#pragma once

#include "engine/base/DateTime.h"
#include "map/api/space/MapObjectInfo.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/localstory/LocalStoryFwd.h"
#include "protocol/map/MapObjectFwd.h"
#include "protocol/raid/RaidFwd.h"

#include <string>
#include <vector>

namespace Tavro {

/// One floor's enemy of a raid.
struct RaidEnemyData {
    RaidEnemyData() = default;
    explicit RaidEnemyData(const Protos::Raid::ClientRaidEnemyProto& proto);

    Protos::Common::Character Character{};
    int64_t RaidEnemyID = 0;
    Protos::Raid::RaidEnemyType RaidEnemyType{};
    std::string CharacterTemplateID; ///< Of its combat character.
};

enum class MapRaidState { None = 0, Inactive = 1, Pending = 2, Active = 3, Complete = 4 };
enum class RaidHatType { None = 0, Dropship1 = 1 };

/// A raid that the server has put on a region of the map, with the player's standing in it. Its state follows the
/// server's time, which the caller passes.
struct MapRaidData {
    /// No raid, on no region.
    MapRaidData()
        : RegionInfo({}, {})
    {
    }
    MapRaidData(int64_t id, DateTime startTime, DateTime closingTime, DateTime endTime, DateTime creationTime,
                std::vector<RaidEnemyData> raidEnemies, MapObjectInfo regionInfo,
                Protos::Raid::RaidDifficulty raidDifficulty, bool hasLocalStory, Tavro::RaidHatType raidHatType,
                bool hasPlayerPaid, bool hasCollectedRewards, bool canGetRaidDetails);
    MapRaidData(const Protos::Map::RaidMapObjectProto& raid, MapObjectInfo regionInfo,
                const Protos::Map::LocalStoryMapObjectProto* localStory);

    /// With the two flags of the player replaced.
    MapRaidData WithState(bool hasPlayerPaid, bool hasCollectedRewards) const;
    static RaidHatType ToRaidHatType(Protos::LocalStory::LocalStory localStoryType);

    /// Created and not started.
    bool IsPending(DateTime now) const { return now > CreationTime && !(now > StartTime); }
    /// Started and not closing.
    bool IsActive(DateTime now) const { return now > StartTime && !(now > ClosingTime); }
    bool IsClosing(DateTime now) const { return now > ClosingTime; }
    bool HasEnded(DateTime now) const { return now > EndTime; }
    MapRaidState State(DateTime now) const;

    int64_t ID = 0;
    DateTime StartTime;
    DateTime ClosingTime;
    DateTime EndTime;
    DateTime CreationTime;
    std::vector<RaidEnemyData> RaidEnemies; ///< In the order of the floors.
    MapObjectInfo RegionInfo;
    Protos::Raid::RaidDifficulty RaidDifficulty{};
    bool HasLocalStory = false;
    Tavro::RaidHatType RaidHatType = Tavro::RaidHatType::None;
    bool HasPlayerPaid = false;
    bool HasCollectedRewards = false;
    bool CanGetRaidDetails = false;
};

} // namespace Tavro
