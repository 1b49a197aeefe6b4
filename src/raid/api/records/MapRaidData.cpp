/*
 * Fills raid records from the server's messages and derives a raid's state for a given moment.
 * Server times become UTC DateTimes on the way in, so the moment passed to State must be UTC
 * server time too. State relies on the header's IsPending and IsActive for the time windows and
 * adds the player's rewards to the choice.
 */
#include "raid/api/records/MapRaidData.h"

#include "core/api/util/TimeUtility.h"
#include "protocol/localstory/LocalStory.h"
#include "protocol/map/MapObject.h"
#include "protocol/raid/Raid.h"

namespace Tavro {

RaidEnemyData::RaidEnemyData(const Protos::Raid::ClientRaidEnemyProto& proto)
    : Character(proto.Character)
    , RaidEnemyID(proto.RaidEnemyId)
    , RaidEnemyType(proto.EnemyType)
    , CharacterTemplateID(proto.CombatCharacterTemplateId)
{
}

MapRaidData::MapRaidData(const Protos::Map::RaidMapObjectProto& raid, MapObjectInfo regionInfo,
                         const Protos::Map::LocalStoryMapObjectProto* localStory)
    : RegionInfo(std::move(regionInfo))
{
    // Absent message parts are read as their defaults, so an incomplete message gives a raid with
    // empty fields and no error.
    const Protos::Raid::ClientRaidInfoProto& info = raid.RaidInfo.OrDefault();
    ID = info.RaidId;
    StartTime = TimeUtility::ServerUnixTimeToUTC(info.RaidStartMs);
    ClosingTime = TimeUtility::ServerUnixTimeToUTC(info.RaidClosingMs);
    EndTime = TimeUtility::ServerUnixTimeToUTC(info.RaidEndMs);
    CreationTime = TimeUtility::ServerUnixTimeToUTC(info.RaidCreationMs);
    // Keeps the message's order, which RaidEnemies promises as the order of the floors.
    for (const auto& enemy : info.Enemy)
        RaidEnemies.emplace_back(enemy);
    RaidDifficulty = info.RaidDisplayInfo.OrDefault().RaidDifficulty;
    // The pointer itself tells whether there is a story; without one RaidHatType keeps its initial
    // None.
    HasLocalStory = localStory != nullptr;
    if (localStory)
        RaidHatType = ToRaidHatType(localStory->LocalStoryInfo.OrDefault().LocalStoryType);
    const auto& player = raid.PlayerMetadata.OrDefault();
    HasPlayerPaid = player.HasPaid;
    HasCollectedRewards = player.HasCollectedRewards;
    CanGetRaidDetails = player.CanGetRaidDetails;
}

MapRaidData::MapRaidData(int64_t id, DateTime startTime, DateTime closingTime, DateTime endTime, DateTime creationTime,
                         std::vector<RaidEnemyData> raidEnemies, MapObjectInfo regionInfo,
                         Protos::Raid::RaidDifficulty raidDifficulty, bool hasLocalStory,
                         Tavro::RaidHatType raidHatType, bool hasPlayerPaid, bool hasCollectedRewards,
                         bool canGetRaidDetails)
    : ID(id)
    , StartTime(startTime)
    , ClosingTime(closingTime)
    , EndTime(endTime)
    , CreationTime(creationTime)
    , RaidEnemies(std::move(raidEnemies))
    , RegionInfo(std::move(regionInfo))
    , RaidDifficulty(raidDifficulty)
    , HasLocalStory(hasLocalStory)
    , RaidHatType(raidHatType)
    , HasPlayerPaid(hasPlayerPaid)
    , HasCollectedRewards(hasCollectedRewards)
    , CanGetRaidDetails(canGetRaidDetails)
{
}

// Leaves this record as it is, so holders of the old one see no change.
MapRaidData MapRaidData::WithState(bool hasPlayerPaid, bool hasCollectedRewards) const
{
    MapRaidData copy = *this;
    copy.HasPlayerPaid = hasPlayerPaid;
    copy.HasCollectedRewards = hasCollectedRewards;
    return copy;
}

RaidHatType MapRaidData::ToRaidHatType(Protos::LocalStory::LocalStory localStoryType)
{
    return localStoryType == Protos::LocalStory::LocalStory::LOCAL_STORY_DROPSHIP_RAID ? RaidHatType::Dropship1
                                                                                       : RaidHatType::None;
}

// The windows exclude their first moment and include their last. For a raid created at 10:00,
// starting at 11:00 and closing at 12:00, 11:00 sharp is still Pending, 12:00 sharp is still
// Active, and 12:01 is Inactive, as is 10:00 or earlier.
MapRaidState MapRaidData::State(DateTime now) const
{
    if (IsPending(now))
        return MapRaidState::Pending;
    // Collected rewards count only inside the active window; after closing the raid is Inactive
    // whether or not they were collected.
    if (IsActive(now))
        return HasCollectedRewards ? MapRaidState::Complete : MapRaidState::Active;
    return MapRaidState::Inactive;
}

} // namespace Tavro
