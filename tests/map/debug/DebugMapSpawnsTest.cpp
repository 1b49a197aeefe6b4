/*
 * Checks the map objects that the debug managers make for testing: enemies with their own spawn
 * keys and a difficulty from 1 to 5, and a relic, both placed where asked and with an end time
 * that is never reached in practice. The objects are made by static calls, so no container or
 * frames are needed.
 */
#include "map/debug/DebugMapSpawns.h"
#include "protocol/map/MapObject.h"

#include <gtest/gtest.h>

#include <set>

namespace Tavro {
namespace {

constexpr int64_t END_OF_9999_MS = 253402300799999;
const VeltrixLabs::Client::LatLng HERE{37.7764, -122.4346};

TEST(DebugMapSpawnsTest, EachTestEnemyHasItsOwnSpawnPointADifficultyFromOneToFiveAndNeverExpires)
{
    std::set<std::pair<int64_t, int64_t>> keys;
    std::set<int32_t> difficulties;
    // If the difficulty is drawn evenly, 200 draws miss one of the five values with a chance of
    // about 2 in 10^19, so the count after the loop is no source of chance failures.
    for (int i = 0; i < 200; ++i) {
        const auto enemy =
            DebugMapCharacterManager::MakeCharacter(Protos::Common::Character::CHARACTER_NOCTURI_SOLDIER, HERE);
        // The pair is the key, so a repeated spawn point with the same cycle would leave the set
        // smaller than 200.
        keys.insert({enemy.CharacterSpawnpointId, enemy.SpawnCycle});
        const auto& display = enemy.CharacterDisplay.OrDefault();
        EXPECT_EQ(display.Character, Protos::Common::Character::CHARACTER_NOCTURI_SOLDIER);
        EXPECT_GE(display.CharacterDifficulty, 1);
        EXPECT_LE(display.CharacterDifficulty, 5);
        difficulties.insert(display.CharacterDifficulty);
        EXPECT_EQ(enemy.SpawnStartMs, 0);
        EXPECT_EQ(enemy.SpawnActivateMs, 0);
        EXPECT_EQ(enemy.SpawnEndMs, END_OF_9999_MS);
        EXPECT_FALSE(enemy.EncounterCompleted);
        EXPECT_DOUBLE_EQ(enemy.SpawnLocation->Location->LatDegrees, HERE.Latitude);
        EXPECT_DOUBLE_EQ(enemy.SpawnLocation->Location->LngDegrees, HERE.Longitude);
    }
    EXPECT_EQ(keys.size(), 200u);
    EXPECT_EQ(difficulties.size(), 5u);

    const auto geode = DebugMapTinkrelManager::MakeRelic(Protos::Relic::Relic::RELIC_QUORITE_GEODE_BLUE, HERE);
    EXPECT_EQ(geode.Relic, Protos::Relic::Relic::RELIC_QUORITE_GEODE_BLUE);
    EXPECT_EQ(geode.SpawnEndMs, END_OF_9999_MS);
    EXPECT_FALSE(geode.RelicCollected);
    // Only the presence of an origin is checked, not which one it is.
    EXPECT_TRUE(bool(geode.Origin));
    EXPECT_DOUBLE_EQ(geode.SpawnLocation->Location->LatDegrees, HERE.Latitude);
}

} // namespace
} // namespace Tavro
