/*
 * Builds region, cartridge, enemy, geode and fortification records straight from hand-filled
 * protos and checks what they read back, with no server or container involved. The inputs sit at
 * edges such as a zero maximum, an absent region, a time beyond the calendar or a negative
 * countdown. Where a record compares itself with the current server time, a ServerClock in scope
 * supplies that time, so it has to be declared before the question is put.
 */
#include "core/api/rpc/ServerTime.h"
#include "map/api/regions/details/RegionDetails.h"
#include "map/api/regions/geodes/MapGeodeData.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "map/regions/characters/MapCharacterData.h"
#include "map/regions/details/MapRegionDetailsViewController.h"
#include "map/regions/info/FortificationDetails.h"
#include "map/regions/info/FortificationHealthGameMasterTemplates.h"
#include "map/regions/state/RegionStateManager.h"
#include "protocol/map/MapObjectDetails.h"
#include "tests/map/regions/ServerClock.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

using namespace Corvane::SharedProtos;

// A fixed instant, so that expiry and decay come out the same whenever the tests run.
const DateTime NOON(2026, 6, 1, 12);

TEST(RegionRecordsTest, ThreatIsNormalizedSafely)
{
    // A maximum of zero or less gives 0 instead of a division, and the quotient is held between 0
    // and 1: 12 of 10 gives 1, -2 of 10 gives 0, and 3 of 10 stays 0.3.
    const struct {
        int32_t threat;
        int32_t maxThreat;
        float normalized;
    } cases[] = {{5, 0, 0}, {5, -3, 0}, {12, 10, 1}, {3, 10, 0.3F}, {-2, 10, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(RegionThreatInfo(c.threat, c.maxThreat).NormalizedThreat(), c.normalized) << c.threat;
    // The cast selects the constructor that takes a proto pointer. A null region must equal a
    // threat of zero out of zero.
    EXPECT_EQ(RegionThreatInfo(static_cast<const Map::ClientGameRegionMapObjectProto*>(nullptr)),
              RegionThreatInfo(0, 0));
}

TEST(RegionRecordsTest, DetailsWithoutAGameRegionHaveNoThreatNoTypeAndOneEmptyCartridge)
{
    const RegionDetails details(Map::ClientMapObjectDetailsProto{.Id = "r", .Title = "T"});
    EXPECT_EQ(details.PlayerThreatInfo, RegionThreatInfo(0, 0));
    EXPECT_EQ(details.RegionType(), RegionDecoratorType::None);
    // Asserted because the next lines index the first slot. A region without data still shows one
    // empty slot, not an empty list.
    ASSERT_EQ(details.Cartridges.size(), 1u);
    EXPECT_TRUE(details.Cartridges[0].IsEmpty);
    EXPECT_EQ(details.Cartridges[0].EndedAt, DateTime::UnixEpoch());
    EXPECT_TRUE(details.GetRegionCharacters().empty());
    // Details built from nothing at all must still answer for their coordinates.
    EXPECT_EQ(RegionDetails().RegionCoordinates().Latitude, 0);
}

TEST(RegionRecordsTest, ACartridgeOriginCountsItsCasesTheOtherWayRound)
{
    Deployable::DeployableObjectOriginProto item;
    item.SetItem(Item::ItemType::ITEM_GEODE_DETECTOR_1);
    Deployable::DeployableObjectOriginProto blueprint;
    blueprint.SetBlueprint(Blueprint::Blueprint{1});
    EXPECT_EQ(MapRegionCartridgeOrigin(&item).Type, MapRegionCartridgeType::Item);
    EXPECT_EQ(MapRegionCartridgeOrigin(&item).Item, Item::ItemType::ITEM_GEODE_DETECTOR_1);
    EXPECT_EQ(MapRegionCartridgeOrigin(&blueprint).Type, MapRegionCartridgeType::Blueprint);
    // A blueprint leaves Item at its zero value, so Type has to be read before Item means
    // anything.
    EXPECT_EQ(MapRegionCartridgeOrigin(&blueprint).Item, Item::ItemType{});
    EXPECT_EQ(MapRegionCartridgeOrigin(nullptr).Type, MapRegionCartridgeType::None);
}

TEST(RegionRecordsTest, ACartridgeExpiresTheMomentTheServerClockPassesItsEnd)
{
    // The end falls exactly on NOON, which lets the two clocks below stand on the boundary and one
    // second past it.
    Deployable::DeployableObjectProto proto{.EndMs = NOON.ToUnixMilliseconds(), .PlayerCodename = "ada"};
    proto.Origin.Mutable().SetItem(Item::ItemType::ITEM_GEODE_DETECTOR_1);
    const MapRegionCartridge cartridge(&proto);
    {
        // At the very instant of its end the cartridge is still live; the comparison with the
        // clock is strict.
        const ServerClock clock(NOON);
        EXPECT_FALSE(cartridge.IsExpired());
        EXPECT_TRUE(cartridge.IsLive());
    }
    // The same object now gives the opposite answer, so expiry is worked out when asked and not
    // stored at construction.
    const ServerClock clock(NOON.AddSeconds(1));
    EXPECT_TRUE(cartridge.IsExpired());
    EXPECT_FALSE(cartridge.IsLive());
    // The remaining time is not held at zero. Here it is one second below, and a display has to
    // deal with the sign itself.
    EXPECT_LT(cartridge.RemainingTime(), Duration::Zero());
    // A proto with no fields set stands for an empty slot, not for a cartridge that ended long
    // ago.
    const Deployable::DeployableObjectProto slot;
    EXPECT_TRUE(MapRegionCartridge(&slot).IsEmpty);
}

TEST(RegionRecordsTest, TimesBeyondTheCalendarAreHeldAtItsEnds)
{
    Map::ClientMapObjectDetailsProto proto{.Id = "r"};
    // Both extremes of the 64-bit millisecond range lie outside what a DateTime can hold, so the
    // conversion must clamp them rather than overflow.
    Map::ClientGameRegionMapObjectProto region{.LastCollectionMs = INT64_MIN, .LastFortificationMs = INT64_MAX};
    region.DeployableObject = Deployable::DeployableObjectProto{.EndMs = INT64_MAX, .ActiveMs = INT64_MIN};
    proto.SetGameRegion({.ClientGameRegion = region});
    const RegionDetails details(proto);
    EXPECT_EQ(details.LastFortificationTime, DateTime::Max());
    EXPECT_EQ(details.LastCollectionTime, DateTime::Min());
    EXPECT_EQ(details.Cartridges.front().EndedAt, DateTime::Max());
    EXPECT_EQ(details.Cartridges.front().ActiveAt, DateTime::Min());
    const ServerClock clock(NOON);
    // Held at the last date, the end still lies after noon. A wrapped value could land in the past
    // and expire the cartridge at once.
    EXPECT_FALSE(details.Cartridges.front().IsExpired());
}

TEST(RegionRecordsTest, AnEnemyOrGeodeWhoseReplyEndsBeyondTheCalendarStandsUntilItsEnd)
{
    // Needed by the characters, whose IsSpawnValid takes no time; the geode further down is handed
    // its moment as an argument.
    const ServerClock clock(NOON);
    Map::CharacterMapObjectProto enemy;
    enemy.SpawnActivateMs = INT64_MIN;
    enemy.SpawnStartMs = INT64_MIN;
    enemy.SpawnEndMs = INT64_MAX;
    const MapCharacterData character(enemy, "r");
    EXPECT_EQ(character.SpawnStartTime(), DateTime::Min());
    EXPECT_EQ(character.SpawnEndTime(), DateTime::Max());
    EXPECT_TRUE(character.IsSpawnValid());

    // A patrol carries its window in PatrolInfo, not in spawn fields, so its conversion is checked
    // separately.
    Map::PatrolMapObjectProto patrol;
    patrol.PatrolInfo = Patrol::ClientPatrolInfoProto{.PatrolStartMs = INT64_MIN, .PatrolEndMs = INT64_MAX};
    EXPECT_TRUE(MapCharacterData(patrol, "r").IsSpawnValid());

    Map::RelicMapObjectProto relic;
    relic.SpawnStartMs = INT64_MIN;
    relic.SpawnEndMs = INT64_MAX;
    const MapGeodeData geode(relic, "r", {});
    EXPECT_EQ(geode.SpawnEndTime, DateTime::Max());
    EXPECT_TRUE(geode.IsSpawnValid(NOON));
    EXPECT_FALSE(geode.HasExpired(NOON));
}

TEST(RegionRecordsTest, AnUnknownVisibilityIsNoState)
{
    // The value 4 reads as claimed, while 7 has no state of its own and falls to None, just as a
    // null region does.
    Map::ClientGameRegionMapObjectProto region{.RegionVisibility = Map::RegionVisibility{4}};
    EXPECT_EQ(ClientGameRegionMapObjectProtoExtensions::GetRegionState(&region), RegionState::Claimed);
    region.RegionVisibility = Map::RegionVisibility{7};
    EXPECT_EQ(ClientGameRegionMapObjectProtoExtensions::GetRegionState(&region), RegionState::None);
    EXPECT_EQ(ClientGameRegionMapObjectProtoExtensions::GetRegionState(nullptr), RegionState::None);
}

TEST(RegionRecordsTest, CountdownsKeepTheirHoursAndDays)
{
    // The largest unit is not wrapped: 65 minutes stay 65:00 instead of rolling over to 05:00, and
    // 26 hours give 26 * 60 = 1560 minutes or 26 hours, with no day split off. Negative time shows
    // as zero.
    const struct {
        Duration remaining;
        const char* minutes;
        const char* hours;
    } cases[] = {
        {Duration::FromSeconds(30), "00:30", "00:00:30"},
        {Duration::FromMinutes(65), "65:00", "01:05:00"},
        {Duration::FromHours(26), "1560:00", "26:00:00"},
        {Duration::FromSeconds(-5), "00:00", "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RegionCountdown::MinutesAndSeconds(c.remaining), c.minutes);
        EXPECT_EQ(RegionCountdown::HoursMinutesAndSeconds(c.remaining), c.hours);
    }
}

TEST(RegionRecordsTest, FortificationHealthDecaysByWholeIntervals)
{
    FortificationHealthGameMasterTemplates templates;
    const Ref<IFortificationHealthGameMasterTemplates> ref(&templates);
    const DateTime fortified = NOON;
    {
        // Until templates arrive, even a level 3 fortification predicts level 0 with no health,
        // and that must not count as damage.
        const ServerClock clock(fortified.AddHours(1));
        const FortificationDetails before(ref, fortified, 3);
        EXPECT_EQ(before.PredictedLevel(), 0) << "no template yet";
        EXPECT_EQ(before.MaxHealth(), 0);
        EXPECT_FALSE(before.IsDamanged());
    }
    // Each level is worth 100 health, and 10 are lost per 3,600,000 ms, which is one hour. Level 3
    // therefore starts at 300.
    templates.SetHealth({.HealthPerLevel = 100, .HealthDecayMs = 3'600'000, .HealthDecayAmount = 10});
    // Only whole intervals count: after 5 h 59 min five have passed, so 300 - 50 = 250, which is
    // level 3 with 50 of its 100 left. At ten hours exactly 200 remain, shown as a full level 2
    // and not as an empty level 3. After forty hours the loss of 400 exceeds the 300 and is held
    // at 0.
    const struct {
        Duration elapsed;
        int32_t level;
        int64_t health;
        int64_t displayed;
        float percentage;
    } cases[] = {
        {Duration::FromHours(1) - Duration::FromMilliseconds(1), 3, 300, 100, 1},
        {Duration::FromHours(1), 3, 290, 90, 0.9F},
        {Duration::FromHours(5) + Duration::FromMinutes(59), 3, 250, 50, 0.5F},
        {Duration::FromHours(10), 2, 200, 100, 1},
        {Duration::FromHours(40), 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const ServerClock clock(fortified + c.elapsed);
        FortificationDetails details(ref, fortified, 3);
        EXPECT_EQ(details.PredictedLevel(), c.level) << c.elapsed.TotalMinutes();
        EXPECT_EQ(details.CurrentHealth(), c.health) << c.elapsed.TotalMinutes();
        EXPECT_EQ(details.DisplayedHealth(), c.displayed) << c.elapsed.TotalMinutes();
        EXPECT_FLOAT_EQ(details.HealthPercentage(), c.percentage) << c.elapsed.TotalMinutes();
        // A new level counts for nothing until the next prediction.
        details.SetFortificationLevel(5);
        EXPECT_EQ(details.MaxHealth(), 300);
        // The old prediction keeps 3 * 100 = 300; asking for the predicted details works it out
        // anew as 5 * 100 = 500.
        EXPECT_EQ(details.GetPredictedFortificationDetails().MaxHealth(), 500);
    }
    // A fortification time at the epoch means there was none, so the given level 3 counts for
    // nothing.
    const ServerClock clock(fortified.AddHours(1));
    EXPECT_EQ(FortificationDetails(ref, DateTime::UnixEpoch(), 3).MaxHealth(), 0) << "never fortified";
}

TEST(RegionRecordsTest, BeaconRewardsAreCollectedOnlyOnSuccess)
{
    Beacon::CollectBeaconRewardsOutProto reply{
        .Status = Beacon::CollectBeaconRewardsOutProto::Types::Status::ERROR_INVENTORY_FULL};
    Common::LootProto loot;
    loot.LootItem.emplace_back(Common::LootItemProto{.Count = 2}).SetItem(Item::ItemType::ITEM_HEALTH_SMALL);
    // The middle reward has no loot. It is dropped on success, which is why three entries become
    // two.
    reply.BeaconRewards = {{.Loot = loot}, {}, {.Loot = loot}};
    // The reply carries rewards even though it failed; they must not reach the player's result.
    EXPECT_TRUE(CollectBeaconRewardsResult(reply).Rewards.empty());
    reply.Status = Beacon::CollectBeaconRewardsOutProto::Types::Status::SUCCESS;
    EXPECT_EQ(CollectBeaconRewardsResult(reply).Rewards.size(), 2u);
    // A missing reply reads as an unknown error, so callers need no separate null check before
    // asking DidSucceed.
    EXPECT_EQ(CollectRegionRewardResult(nullptr).Status, Map::CollectPoiRewardsOutProto::Types::Status::ERROR_UNKNOWN);
    EXPECT_FALSE(CollectRegionRewardResult(nullptr).DidSucceed());
}

} // namespace
} // namespace Tavro
