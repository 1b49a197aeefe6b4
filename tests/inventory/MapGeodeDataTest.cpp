/*
 * Checks how map geodes are told apart, how long they stay valid and how they are named. Relic
 * builds the input, varying spawn point and cycle over a fixed window of 1000 to 2000 ms.
 */
#include "map/api/regions/geodes/MapGeodeData.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"

#include <gtest/gtest.h>

namespace Tavro {

namespace {

using Protos::Map::ClientMapObjectProto;
using Protos::Map::RelicMapObjectProto;

RelicMapObjectProto Relic(int64_t spawnpoint, int64_t cycle)
{
    RelicMapObjectProto relic{.RelicSpawnpointId = spawnpoint,
                              .Relic = Protos::Relic::Relic::RELIC_CHEST_TYPE_1,
                              .SpawnStartMs = 1000,
                              .SpawnEndMs = 2000,
                              .SpawnCycle = cycle};
    relic.SetChest({});
    return relic;
}

TEST(MapGeodeDataTest, GeodesAreKeyedBySpawnPointAndCycleThoughTheirHashesCollide)
{
    const MapGeodeData a(Relic(5, 7), "r", {});
    const MapGeodeData b(Relic(6, 0), "r", {});
    // The expected IDs fit 7 * s + cycle + 637, with s the spawn point's two 32-bit halves joined
    // by XOR: 35 + 0 + 637 = 672, and 3 ^ 1 = 2 gives 14 + 1 + 637 = 652. Both a and b come to
    // 679.
    EXPECT_EQ(MapGeodeData(Relic(5, 0), "r", {}).ID(), 672);
    EXPECT_EQ(MapGeodeData(Relic((int64_t(1) << 32) + 3, 1), "r", {}).ID(), 652);
    EXPECT_EQ(a.ID(), b.ID());
    EXPECT_NE(a, b);
    EXPECT_NE(a.Key(), b.Key());

    ClientMapObjectProto region{.Id = "r"};
    region.SetGameRegion({.Relics = {Relic(5, 7), Relic(6, 0)}});
    EXPECT_EQ(MapRegionGeodesManager::GetInfo(&region).size(), 2u);
    region.MutableGameRegion().Disabled = true;
    EXPECT_TRUE(MapRegionGeodesManager::GetInfo(&region).empty());
}

TEST(MapGeodeDataTest, AGeodeIsValidFromItsStartUntilItsEndAndNamedByItsKind)
{
    const MapGeodeData geode(Relic(1, 1), "r", {});
    EXPECT_FALSE(geode.IsSpawnValid(DateTime::FromUnixMilliseconds(999)));
    // The start belongs to the window and the end does not.
    EXPECT_TRUE(geode.IsSpawnValid(DateTime::FromUnixMilliseconds(1000)));
    EXPECT_FALSE(geode.IsSpawnValid(DateTime::FromUnixMilliseconds(2000)));
    EXPECT_TRUE(geode.HasExpired(DateTime::FromUnixMilliseconds(2000)));
    // The geode is const, so the collected state is in the returned value.
    EXPECT_FALSE(geode.SetCollected(true).IsSpawnValid(DateTime::FromUnixMilliseconds(1500)));
    EXPECT_EQ(geode.Type, RelicType::Chest);
    EXPECT_EQ(geode.Name(), "CHEST TYPE 1");
}

} // namespace

} // namespace Tavro
