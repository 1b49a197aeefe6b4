/*
 * Signs a simulated phone in to the sandbox server and checks what the map query gives back: which
 * regions come, how their cells and outlines fit together, the speed flag, other players' activity
 * and placed enemies. Expected regions are worked out from the phone's home coordinates with the
 * helpers of MapObjects and then looked up in the reply. A reply shows the server as it was when
 * asked, so the order of moving the phone, running the clock, hearing another player and asking
 * again decides what a test proves.
 */
#include "sandbox/server/features/map/MapObjects.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObject.h"
#include "protocol/map/MapObjectRpc.h"
#include "protocol/matchmaking/MatchmakingRpc.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/combat/Combat.h"
#include "sandbox/server/features/map/Spawns.h"
#include "sandbox/server/features/raid/Raids.h"
#include "tests/support/SandboxTest.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <string>
#include <vector>

namespace Sandbox {
namespace {

using Corvane::SharedProtos::Method;
using Protos::Map::ClientMapObjectProto;

class MapObjectsTest : public SandboxTest {
protected:
    // Sends a new request on each call, so a list kept from before a move or a wait is out of
    // date. Every entity's payload is parsed as a map object, whatever its kind, so the size
    // counts them all.
    std::vector<ClientMapObjectProto> Query()
    {
        std::vector<ClientMapObjectProto> objects;
        for (const auto& entity : Ask<Method::GET_MAP_OBJECTS>({}).Entities)
            objects.push_back(ClientMapObjectProto::Parse(entity.Payload));
        return objects;
    }

    /// The last other player's activity that the map query gives for the region.
    int64_t SocialActivityMs(const std::string& regionId)
    {
        for (const ClientMapObjectProto& object : Query()) {
            if (object.Id == regionId)
                return object.GameRegion().OrDefault().LastOtherPlayerSocialActivityMs;
        }
        // A region without activity gives 0, so a missing one gives -1 instead, which equals
        // neither that nor a clock time.
        ADD_FAILURE() << regionId << " is not on the map";
        return -1;
    }
};

TEST_F(MapObjectsTest, BringsTheRegionsAroundWhereThePhoneIsAndFlagsAFastPlayer)
{
    SignIn();
    std::vector<ClientMapObjectProto> objects = Query();
    // The phone's region is in the middle with REGIONS_AROUND on either side, so the side is odd:
    // 2 around would make a side of 5 and 25 regions.
    constexpr size_t side = 2 * MapObjects::REGIONS_AROUND + 1;
    // This has to stop the test on failure, since objects.front() below needs a list that is not
    // empty.
    ASSERT_EQ(objects.size(), side * side);
    const auto isOnTheMap = [&](const std::string& id) {
        return std::ranges::any_of(objects, [&](const auto& object) { return object.Id == id; });
    };
    const ClientMapObjectProto home =
        MapObjects::RegionAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude);
    EXPECT_TRUE(isOnTheMap(home.Id));
    // Every region that the map's game area, about 780 m each way, reaches into is there, at its corners too.
    constexpr double REACH_METRES = 800;
    constexpr double METRES_PER_DEGREE = 111'320;
    // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees north it is
    // 55,660 m, half of what it is at the equator. Dividing by this keeps the eastward step at 800
    // m.
    const double east = METRES_PER_DEGREE * std::cos(DeviceLocation::Home().Latitude * std::numbers::pi / 180);
    // The nine points are home itself, the four sides and the four corners; a corner is about
    // 1,131 m away, so it can lie in a region that no side point touches.
    for (const int north : {-1, 0, 1})
        for (const int eastward : {-1, 0, 1}) {
            const ClientMapObjectProto region =
                MapObjects::RegionAt(DeviceLocation::Home().Latitude + north * REACH_METRES / METRES_PER_DEGREE,
                                     DeviceLocation::Home().Longitude + eastward * REACH_METRES / east);
            EXPECT_TRUE(isOnTheMap(region.Id)) << north << " north, " << eastward << " east";
        }
    EXPECT_EQ(home.GameRegion()->Vertices.size(), 4u);
    EXPECT_FALSE(objects.front().IsPlayerOverSpawnSpeedLimit);

    // Three kilometres in a second is far over the limit; the regions follow the phone.
    RunSeconds(1);
    GetDevice().Location().MoveBy(0, 3000);
    objects = Query();
    EXPECT_TRUE(objects.front().IsPlayerOverSpawnSpeedLimit);
    // The move must be long enough to put home outside the square of regions around the new
    // position; a larger REGIONS_AROUND would need a longer one.
    EXPECT_FALSE(std::ranges::any_of(objects, [&](const auto& object) { return object.Id == home.Id; }));

    // Standing still, the player is soon slow again.
    RunSeconds(MapObjects::STANDING_STILL_SECONDS + 1);
    // The wait ran one second past STANDING_STILL_SECONDS, so the result does not depend on how
    // the exact limit is treated.
    EXPECT_FALSE(Query().front().IsPlayerOverSpawnSpeedLimit);
    GetDevice().Location().MoveBy(0, 5);
    EXPECT_FALSE(Query().front().IsPlayerOverSpawnSpeedLimit) << "walking pace";
}

TEST_F(MapObjectsTest, EachRegionIsARealCellWithItsCornersClockwise)
{
    SignIn();
    const auto reply = Ask<Method::GET_MAP_OBJECTS>({});
    // The loop below reads both lists with one index, so they must be equally long.
    ASSERT_EQ(reply.S2Cells.size(), reply.Entities.size());
    const uint64_t home = MapObjects::CellAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude);
    EXPECT_TRUE(std::ranges::any_of(reply.S2Cells, [&](const auto& cell) { return cell.S2CellId == home; }));
    for (size_t i = 0; i < reply.S2Cells.size(); ++i) {
        const ClientMapObjectProto region = ClientMapObjectProto::Parse(reply.Entities[i].Payload);
        // Cell and entity at the same index belong together. An id that names no cell gives an
        // empty optional, which equals no cell id and so fails here too.
        ASSERT_EQ(MapObjects::CellOf(region.Id), reply.S2Cells[i].S2CellId) << region.Id;
        EXPECT_EQ(reply.S2Cells[i].EntityKey, std::vector<std::string>{region.Id});
        // The cell holds its own centre, and its outline turns clockwise seen from above (a negative area with
        // longitude as x and latitude as y).
        EXPECT_EQ(MapObjects::CellAt(region.Center->LatDegrees, region.Center->LngDegrees), reply.S2Cells[i].S2CellId);
        const auto& corners = region.GameRegion()->Vertices;
        ASSERT_EQ(corners.size(), 4u);
        // Sums the cross products of neighbouring corners, which gives twice the signed area. For
        // x, y corners (0,0), (0,1), (1,1), (1,0), which run clockwise, the terms are 0, -1, -1
        // and 0, so the sum is -2.
        double twiceArea = 0;
        for (size_t k = 0; k < corners.size(); ++k) {
            const auto& a = corners[k];
            // The remainder pairs the last corner with the first, which closes the outline.
            const auto& b = corners[(k + 1) % corners.size()];
            twiceArea += a.LngDegrees * b.LatDegrees - b.LngDegrees * a.LatDegrees;
        }
        EXPECT_LT(twiceArea, 0) << region.Id;
    }

    // The cell to the north shares an edge with home and lies north of it.
    const uint64_t north = MapObjects::NorthOf(home);
    EXPECT_GT(MapObjects::CentreOf(north).first, MapObjects::CentreOf(home).first);
    // CentreOf gives the latitude first, then the longitude. Going through the centre's
    // coordinates must end in the same region as going by the cell directly.
    EXPECT_EQ(MapObjects::RegionAt(MapObjects::CentreOf(north).first, MapObjects::CentreOf(north).second).Id,
              MapObjects::Region(north).Id);
}

TEST_F(MapObjectsTest, ARegionsSocialActivityIsWhenAnotherPlayerWasLastHeardThere)
{
    const std::string self = SignIn();
    const uint64_t homeCell = MapObjects::CellAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude);
    const std::string home = MapObjects::Region(homeCell).Id;
    const std::string north = MapObjects::Region(MapObjects::NorthOf(homeCell)).Id;
    // The player's own phone is no one else's activity.
    EXPECT_EQ(SocialActivityMs(home), 0);

    // The neighbour has no phone in this test; it is somewhere only because Hear is called for it.
    const std::string other = GetServer().EnsureAccount("google", "neighbour");
    MapObjects::Hear(GetServer(), other, DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude);
    // Read straight after Hear and before the query, because asking may itself take time on the
    // server's clock.
    const int64_t heard = GetServer().Now().ToUnixMilliseconds();
    EXPECT_EQ(SocialActivityMs(home), heard);
    EXPECT_EQ(SocialActivityMs(north), 0);

    // Standing still is still being there; walking on leaves the region the time the phone was last heard in it.
    RunSeconds(30);
    MapObjects::Hear(GetServer(), other, DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude);
    const int64_t stood = GetServer().Now().ToUnixMilliseconds();
    EXPECT_GT(stood, heard);
    RunSeconds(30);
    const auto [northLatitude, northLongitude] = MapObjects::CentreOf(MapObjects::NorthOf(homeCell));
    MapObjects::Hear(GetServer(), other, northLatitude, northLongitude);
    const int64_t walked = GetServer().Now().ToUnixMilliseconds();
    // Home keeps the second time, not the first and not that of the walk, so hearing a player
    // elsewhere must not touch the region it left.
    EXPECT_EQ(SocialActivityMs(home), stood);
    EXPECT_EQ(SocialActivityMs(north), walked);
    // The second argument is the player who asks, whose own visits are left out. Only the
    // neighbour was heard in the north, so it gets nothing there, while the signed-in player does
    // get the neighbour's time for home.
    EXPECT_EQ(GetServer().State<MapObjects>()->LastOtherPlayerHeardIn(north, other), std::nullopt)
        << "only others count";
    EXPECT_TRUE(GetServer().State<MapObjects>()->LastOtherPlayerHeardIn(home, self)) << self;
}

TEST_F(MapObjectsTest, ARaidsLobbyTeamMatesAreActiveInItsRegionUntilTheLobbyStarts)
{
    Account& account = *GetServer().GetAccount(SignIn());
    StockRobots(GetServer(), account);
    const std::string home = MapObjects::RegionAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude).Id;
    EXPECT_EQ(SocialActivityMs(home), 0);

    RunSeconds(10);
    // The lobby is joined by the region's own id, which ties the raid to the region whose activity
    // is read.
    const auto joined =
        Ask<Method::JOIN_LOBBY>({.MapObjectId = home, .Character = Protos::Common::Character::CHARACTER_KESTRIN});
    ASSERT_EQ(joined.Result, Protos::Matchmaking::JoinLobbyOutProto_Result::SUCCESS);
    // The team-mates wait in the lobby with the player: they are there now.
    RunSeconds(20);
    // While the lobby waits, the activity follows the server's clock, so no exact value can be
    // expected; the clock readings before and after the query enclose it.
    const int64_t asked = GetServer().Now().ToUnixMilliseconds();
    const int64_t waiting = SocialActivityMs(home);
    EXPECT_GE(waiting, asked);
    EXPECT_LE(waiting, GetServer().Now().ToUnixMilliseconds());
    // Once the lobby starts, their last time there is its start.
    const int64_t start = joined.Lobby->PlayerJoinEndMs;
    // Converts milliseconds to whole seconds; the 30 more cover the dropped fraction and put the
    // clock well past the start, so a time that still followed the clock would fail.
    RunSeconds(RaidWorld::PUBLIC_JOIN_MS / 1000 + 30);
    EXPECT_EQ(SocialActivityMs(home), start);
}

TEST_F(MapObjectsTest, AnEnemyPlacedInARegionOfItsOwnComesBeatenOnceThePlayerHasBeatenIt)
{
    Account& account = *GetServer().GetAccount(SignIn());
    Spawns::PlaceAnEnemy(GetServer(), DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude,
                         Protos::Common::Character::CHARACTER_NOCTURI_SOLDIER, 41);
    // Asks the map anew on each call and finds the enemy by the spawnpoint id 41 that it was
    // placed with, since the regions may hold other characters.
    const auto placed = [&]() -> std::optional<Protos::Map::CharacterMapObjectProto> {
        for (const ClientMapObjectProto& object : Query()) {
            for (const auto& enemy : object.GameRegion().OrDefault().Characters) {
                if (enemy.CharacterSpawnpointId == 41)
                    return enemy;
            }
        }
        return std::nullopt;
    };
    const auto before = placed();
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->EncounterCompleted);
    // Marks the win directly in the account's state instead of playing a fight. The key joins
    // spawnpoint and spawn cycle, such as "41:7" for cycle 7, so the mark counts for that cycle
    // alone.
    account.Get<CombatsState>().beaten[fmt::format("{}:{}", 41, before->SpawnCycle)] = true;
    const auto after = placed();
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->EncounterCompleted);
}

TEST_F(MapObjectsTest, OnlyAnIdOfACellAtTheRegionsLevelNamesARegion)
{
    const std::string home = MapObjects::RegionAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude).Id;
    // The untouched id has to pass, or the refusals below would prove nothing.
    EXPECT_TRUE(MapObjects::CellOf(home));
    const std::string token = home.substr(std::string("region/").size());
    // An S2 token leaves out trailing zeros, so the token with "0" added is a second spelling of
    // the same number; refusing it keeps one id for each region. The shortened token is a
    // different number, and "X" is S2's token for no cell.
    for (const std::string& id :
         std::vector<std::string>{"region/", "region/zz", "region/1/2", "region/" + token + "0", "cell/" + token,
                                  "region/" + token.substr(0, token.size() - 1), "region/X"})
        EXPECT_FALSE(MapObjects::CellOf(id)) << id;
}

} // namespace
} // namespace Sandbox
