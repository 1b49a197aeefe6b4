/*
 * Exercises the geode manager through region update signals, ticks and collect calls, with the
 * game state, the phone's location and the geode factory replaced by members of the fixture. A
 * test announces a region, ticks the manager and reads from the factory which geodes were made and
 * which have despawned. Geodes stay in the factory's list after they despawn, so an index there
 * names one particular spawn through a whole test. Collect calls go to the test server, whose
 * reply can be dropped.
 */
#include "core/api/location/ILocationProvider.h"
#include "core/api/rpc/ServerTime.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObject.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/map/regions/InertGeodes.h"
#include "tests/map/regions/RegionsTest.h"

namespace Tavro {
namespace {

using Protos::Map::ClientGameRegionMapObjectProto;
using Protos::Map::ClientMapObjectProto;
using Protos::Map::RelicMapObjectProto;

// The location is empty until a test sets it.
struct Phone final : ILocationProvider {
    std::optional<LatLng> Location() const override { return location; }
    DateTime LocationTimestamp() const override { return {}; }

    std::optional<LatLng> location;
};

class GeodeCollectionTest : public RegionsTest {
protected:
    void SetUp() override
    {
        InstallRegions(false);
        Container& container = GetContainer();
        // The container gets references to members of the fixture, so a test can change the game
        // state or the location between two ticks and the manager sees it on the next one.
        container.BindInstance<IGameStateManager>(Ref(&m_states));
        container.BindInstance<ILocationProvider>(Ref(&m_phone));
        container.BindInstance<MapRegionGeodeFactory>(Ref(&m_factory));
        container.Bind<MapRegionGeodesManager>().WithInterfaces();
        // The signals are declared before the start, as part of the setup that the manager and the
        // tests' own calls to Fire build on.
        DeclareSignals<GameStateDidChangeSignal, TinkrelCollectionDidFinishSignal, OpenMapLootBoxDidFinishSignal,
                       GameStateDidHardResetSignal>(container);
        StartRegions();
        geodes = Resolve<MapRegionGeodesManager>();
    }

    /// A chest in a region of its own, as the server describes it.
    MapGeodeData PlaceAChest()
    {
        // The region is announced to the manager first, and the returned data is then read from
        // the same proto. The region holds a single relic, hence the entry at 0.
        RelicMapObjectProto chest{
            .RelicSpawnpointId = 5, .Relic = Protos::Relic::Relic::RELIC_CHEST_TYPE_2, .SpawnCycle = 7};
        chest.SetChest({.ChestType = Protos::Relic::ChestType::CHEST_TYPE_2});
        auto region = std::make_shared<ClientMapObjectProto>(ClientMapObjectProto{.Id = "chest-region"});
        region->SetGameRegion(ClientGameRegionMapObjectProto{.Relics = {chest}});
        Bus().Fire(MapRegionWillUpdateSignal{.UpdateType = MapRegionUpdateType::Added, .Proto = region});
        return MapRegionGeodesManager::GetInfo(region.get()).at(0);
    }

    static constexpr int64_t NOW_MS = 1'700'000'000'000;

    /// A region that is always spawnable, holding relics at these spawn points and cycles, at home or a
    /// kilometre north, valid for an hour.
    std::shared_ptr<ClientMapObjectProto> DebugRegion(std::vector<std::pair<int64_t, int64_t>> spawns, bool far = false)
    {
        // Each relic's window opens one second before NOW_MS and closes an hour after it, so a
        // test must set the server clock to NOW_MS for the relics to be valid.
        auto region = std::make_shared<ClientMapObjectProto>(ClientMapObjectProto{.Id = "DebugRegion"});
        ClientGameRegionMapObjectProto payload;
        for (const auto& [point, cycle] : spawns) {
            RelicMapObjectProto& relic =
                payload.Relics.emplace_back(RelicMapObjectProto{.RelicSpawnpointId = point,
                                                                .SpawnStartMs = NOW_MS - 1000,
                                                                .SpawnEndMs = NOW_MS + 3'600'000,
                                                                .SpawnCycle = cycle});
            relic.SetQuoriteGeode({});
            auto& location = relic.SpawnLocation.Mutable().Location.Mutable();
            // A hundredth of a degree of latitude is about 1.1 km, which puts the relic out of the
            // player's range.
            location.LatDegrees = HOME.Latitude + (far ? 0.01 : 0);
            location.LngDegrees = HOME.Longitude;
        }
        region->SetGameRegion(std::move(payload));
        return region;
    }

    // Ticks by hand right after the signal, so the effect on the geodes can be checked at once
    // without waiting for the manager's own refresh.
    void Update(std::shared_ptr<ClientMapObjectProto> region, MapRegionUpdateType type = MapRegionUpdateType::Added)
    {
        Bus().Fire(MapRegionWillUpdateSignal{.UpdateType = type, .Proto = std::move(region)});
        geodes->ScheduledTick();
    }

    TestGameStates m_states;
    Phone m_phone;
    InertGeodes m_factory;
    Ref<MapRegionGeodesManager> geodes;
};

TEST_F(GeodeCollectionTest, ALostCollectReplyPausesTheMapOnlyUntilTheGameStartsOver)
{
    const MapGeodeData chest = PlaceAChest();
    // The fault is set before the collect call, so that it is this call's reply that gets lost.
    GetServer().Inject(Protos::Method::COLLECT_RELIC, Sandbox::Fault::Drop());
    bool wasAnswered = false;
    geodes->CollectGeode(chest, Unowned([&](const CollectGeodeResult&) { wasAnswered = true; }));
    EXPECT_TRUE(geodes->IsMapInputPaused()) << "a chest pauses the map's taps while it is collected";
    RunSeconds(2);
    // With the reply lost the callback has not run after two seconds, so nothing on that path can
    // lift the pause; only the hard reset below does.
    ASSERT_FALSE(wasAnswered);
    EXPECT_TRUE(geodes->IsMapInputPaused());

    Bus().Fire(GameStateDidHardResetSignal{});
    EXPECT_FALSE(geodes->IsMapInputPaused());
}

// The indices follow the spawns: the first update makes 0 and 1, the region's return makes 2 and
// 3, coming back from combat makes 4 and 5, and the failed collection makes 6.
TEST_F(GeodeCollectionTest, GeodesInRangeSpawnOncePerSpawnPointAndCycleAndGoWithTheirRegionOrTheMap)
{
    WaitForRegions();
    ServerTime::SetUTCNow(DateTime::FromUnixMilliseconds(NOW_MS));
    m_states.state = GameState::Map;
    m_phone.location = HOME;
    EXPECT_EQ(geodes->TickFrequency(), 10u) << "the settings' frames between two refreshes";
    // Spawn point 5 cycle 7 and spawn point 6 cycle 0 share their hash, and are two geodes all the same.
    const auto region = DebugRegion({{5, 7}, {6, 0}});
    Update(region);
    ASSERT_EQ(m_factory.made.size(), 2u);
    const auto infos = MapRegionGeodesManager::GetInfo(region.get());
    // Both geodes have the same ID, yet each lookup finds its own, so a spawned geode cannot be
    // told apart by the ID alone.
    EXPECT_EQ(infos[0].ID(), infos[1].ID());
    EXPECT_EQ(infos[0].ID(), RelicMapObjectProtoExtensions::GetID(region->GameRegion()->Relics[0]));
    EXPECT_EQ(geodes->TryGetSpawnedGeode(infos[0]), m_factory.made[0]);
    EXPECT_EQ(geodes->TryGetSpawnedGeode(infos[1]), m_factory.made[1]);
    geodes->ScheduledTick();
    EXPECT_EQ(m_factory.made.size(), 2u) << "a spawned geode is not spawned again";

    // The update replaces the region's relics: spawn point 6 is missing from it, so geode 1 goes,
    // while spawn point 5 is still listed and geode 0 stays.
    Update(DebugRegion({{5, 7}}), MapRegionUpdateType::Updated);
    EXPECT_EQ(m_factory.made[1]->State(), RegionObjectState::Despawned) << "its relic left the region";
    EXPECT_NE(m_factory.made[0]->State(), RegionObjectState::Despawned);

    Update(DebugRegion({{8, 1}}, true), MapRegionUpdateType::Updated);
    EXPECT_EQ(m_factory.made[0]->State(), RegionObjectState::Despawned);
    EXPECT_EQ(m_factory.made.size(), 2u) << "a relic out of range stays unspawned";

    // The first region comes back with the same spawn points and cycles, and since their earlier
    // geodes have despawned, both are made anew.
    Update(region, MapRegionUpdateType::Updated);
    ASSERT_EQ(m_factory.made.size(), 4u);
    m_states.state = GameState::Combat;
    geodes->ScheduledTick();
    EXPECT_EQ(m_factory.made[2]->State(), RegionObjectState::Despawned) << "off the map nothing stands";
    m_states.state = GameState::Map;
    geodes->ScheduledTick();
    ASSERT_EQ(m_factory.made.size(), 6u);
    std::vector<CollectGeodeResult> answers;
    const auto collect = [&] {
        geodes->CollectGeode(infos[0], Unowned([&](const CollectGeodeResult& result) { answers.push_back(result); }));
    };
    // The first call waits for the server. The second finds the same geode already being collected
    // and is answered at once, so exactly one answer is there before any frame runs.
    collect();
    collect();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Status, Protos::Relic::CollectRelicOutProto::Types::Status::ERROR_RELIC_ALREADY_COLLECTED);
    geodes->ScheduledTick();
    EXPECT_EQ(m_factory.made[4]->State(), RegionObjectState::Despawned) << "a geode being collected goes at once";
    EXPECT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(TakeErrors("Failed collecting relic: ERROR_INVALID_GAME_REGION"), 1) << "the server knows no such region";
    // The failure has released the geode, so this tick spawns it again as number 6, while number 5
    // was never collected and still stands.
    geodes->ScheduledTick();
    ASSERT_EQ(m_factory.made.size(), 7u) << "a failed collection leaves the geode to be collected again";
    // Disposing has to take down both geodes that are still standing, the untouched one and the
    // one spawned again.
    geodes->Dispose();
    EXPECT_EQ(m_factory.made[5]->State(), RegionObjectState::Despawned);
    EXPECT_EQ(m_factory.made[6]->State(), RegionObjectState::Despawned);
}

} // namespace
} // namespace Tavro
