/*
 * Checks how a local story is read from its protobuf message and how the map's story spawner
 * answers a region that carries one. The plain tests build a story that runs for an hour from NOON
 * and question it about its type, validity, hash and contact thread, with a ServerClock giving the
 * time it is judged at. The fixture test instead wires the spawner into a container, fires a
 * region signal on the bus and runs frames, so a story passes from message to signal to a spawned
 * object. Time, game state and region state have to be in place before a frame runs, as they are
 * what the spawner meets on its tick.
 */
#include "protocol/localstory/LocalStory.h"
#include "core/api/rpc/ServerTime.h"
#include "core/scheduling/ScheduledTickableManager.h"
#include "core/scheduling/TaskScheduler.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/space/MapInjectID.h"
#include "map/regions/localstories/LocalStoryNPCManager.h"
#include "protocol/map/MapObject.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/map/regions/InPlaceCharacterFactory.h"
#include "tests/map/regions/RegionsTest.h"
#include "tests/map/regions/ServerClock.h"
#include "tests/support/MockNarrativeManager.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

using Corvane::SharedProtos::LocalStory::ClientLocalStoryInfoProto;
using Corvane::SharedProtos::LocalStory::LocalStory;

const DateTime NOON = DateTime(2026, 6, 1, 12, 0, 0);

/// A story from noon for an hour.
LocalStoryInfo Story(int64_t thread = 0, bool completed = false)
{
    // The id holds 5 in its upper 32 bits and 9 in its lower ones, so a hash made from one half
    // alone would be told apart from one that folds both. The cast to 64 bits comes before the
    // shift, as shifting a plain int by 32 is undefined.
    const ClientLocalStoryInfoProto proto{.LocalStoryId = (int64_t(5) << 32) | 9,
                                          .LocalStoryStartMs = NOON.ToUnixMilliseconds(),
                                          .LocalStoryEndMs = NOON.AddHours(1).ToUnixMilliseconds(),
                                          .LocalStoryType = LocalStory::LOCAL_STORY_TORVIK_QUEST,
                                          .Completed = completed,
                                          .ContactThreadId = thread};
    return LocalStoryInfo(proto, "region", {});
}

TEST(LocalStoryTest, OnlyTheServersTwoKindsOfStoryAreKnown)
{
    EXPECT_EQ(LocalStoryInfo::ToLocalStoryType(LocalStory::LOCAL_STORY_TORVIK_QUEST), LocalStoryType::TorvikQuest);
    EXPECT_EQ(LocalStoryInfo::ToLocalStoryType(LocalStory::LOCAL_STORY_DROPSHIP_RAID), LocalStoryType::Dropship);
    // A number cast straight into the enum that matches neither kind above must give Unset and not
    // fail.
    EXPECT_EQ(LocalStoryInfo::ToLocalStoryType(LocalStory(7)), LocalStoryType::Unset);
}

TEST(LocalStoryTest, AStoryStandsFromItsStartUntilItsEndUnlessCompleted)
{
    // The window includes its start and excludes its end: 12:00:00 is valid, 11:59:59 and 13:00:00
    // are not. The last row sits at 12:30, well inside the window, so completion is the one thing
    // that can make it invalid.
    struct Case {
        DateTime now;
        bool completed;
        bool isValid;
    };
    for (const Case& row : {Case{NOON, false, true}, Case{NOON.AddSeconds(-1), false, false},
                            Case{NOON.AddHours(1), false, false}, Case{NOON.AddMinutes(30), true, false}}) {
        const ServerClock clock(row.now);
        EXPECT_EQ(Story(0, row.completed).IsSpawnValid(), row.isValid) << row.now.ToUnixMilliseconds();
    }
}

TEST(LocalStoryTest, AStoryIsNamedByItsIdsHashAndHasAThreadOnlyOnceStarted)
{
    // Upper and lower halves of the id are folded together: 5 ^ 9 is 12.
    EXPECT_EQ(Story().GetHashCode(), 5 ^ 9);
    // Zero in the message means no thread and is read as an empty optional, while 12 comes through
    // unchanged.
    EXPECT_FALSE(Story(0).ContactThreadID);
    EXPECT_EQ(Story(12).ContactThreadID, 12);
}

/// The story characters' spawner on the map, refreshed by the game's own frame scheduler.
class LocalStoryNPCManagerTest : public RegionsTest {
protected:
    void SetUp() override
    {
        InstallRegions(false);
        Container& container = GetContainer();
        container.Bind<TaskScheduler>().WithInterfaces();
        container.Bind<ScheduledTickableManager>().WithInterfaces();
        // The state, phone and narrative mocks are members of the fixture, so the container is
        // handed references to them and a test can still change them after the start.
        container.BindInstance<IGameStateManager>(Ref(&m_states));
        container.BindInstance<ILocationProvider>(Ref(&m_phone));
        container.BindInstance<INarrativeManager>(Ref(&m_narrative));
        container.Bind<InPlaceCharacterFactory>().As<CharacterFactory>();
        container.BindInstance(Ref(&map->GetTransform())).WithId(std::string(MapInjectIds::LocalStoryNPCParent));
        // The character's prefab is bound for the manager alone, so another class asking for a
        // LocalStoryNPC would not get this one.
        container.BindInstance(Content::Parse<LocalStoryNPC>(R"({"LocalStoryNPC": {}})"))
            .OnlyFor<LocalStoryNPCManager>();
        container.Bind<LocalStoryNPCManager>().WithInterfaces().AsOwnClass();
        DeclareSignals<MissionDidTurnInSignal>(container); // the root declares it
        StartRegions();
        // Set before the first frame a test runs, so the spawner ticks with the map as the current
        // state.
        m_states.state = GameState::Map;
        stories = Resolve<LocalStoryNPCManager>();
    }

    /// A region of its own, known to the player, whose story runs from an hour ago for two hours.
    void AddRegionWithStory(const std::string& regionID, int64_t storyID)
    {
        // The region's state is set before the signal goes out, so whoever handles the signal
        // already finds the region revealed.
        states->SetRegionState(regionID, RegionState::Revealed);
        // The window is 11:00 to 13:00 and the fixture's clock stands at 12:00, so no edge of the
        // window plays a part in the spawning test.
        const Protos::LocalStory::ClientLocalStoryInfoProto story{
            .LocalStoryId = storyID,
            .LocalStoryStartMs = NOON.AddHours(-1).ToUnixMilliseconds(),
            .LocalStoryEndMs = NOON.AddHours(1).ToUnixMilliseconds(),
            .LocalStoryType = LocalStory::LOCAL_STORY_TORVIK_QUEST};
        auto proto = std::make_shared<Protos::Map::ClientMapObjectProto>(Protos::Map::ClientMapObjectProto{
            .Id = regionID,
            .Center = Protos::Map::VertexProto{.LatDegrees = HOME.Latitude, .LngDegrees = HOME.Longitude}});
        proto->SetGameRegion(Protos::Map::ClientGameRegionMapObjectProto{
            .LocalStory = Protos::Map::LocalStoryMapObjectProto{.LocalStoryInfo = story}});
        Bus().Fire(MapRegionWillUpdateSignal{.UpdateType = MapRegionUpdateType::Added, .Proto = proto});
    }

    ServerClock m_clock{NOON};
    TestGameStates m_states;
    HomePhone m_phone;
    testing::NiceMock<MockNarrativeManager> m_narrative;
    Ref<LocalStoryNPCManager> stories;
};

TEST_F(LocalStoryNPCManagerTest, AStorysCharacterStandsOnTheFrameAfterItsRegionArrives)
{
    ASSERT_EQ(Resolve<MapSettings>()->MapCharacterUpdateFrequency(), 10u) << "enemies refresh every tenth frame";
    EXPECT_EQ(stories->TickFrequency(), 1u);
    // Every tenth frame would let at most one of three frames in a row stand its character.
    for (int64_t story = 1; story <= 3; ++story) {
        // Each round uses a region and story of its own, so the one object found cannot be left
        // over from an earlier round.
        const std::string region = fmt::format("story-region-{}", story);
        AddRegionWithStory(region, story);
        // A single frame separates the signal from the check; a second one would hide a spawner
        // that is a frame late.
        RunFrames(1);
        const auto* spawned = stories->TryGetSpawnedObjects(region);
        ASSERT_TRUE(spawned) << region;
        EXPECT_EQ(spawned->size(), 1u) << region;
    }
}

} // namespace
} // namespace Tavro
