#include "core/location/ILocationProvider.h"
#include "map/regions/MapRegionUpdateType.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObject.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/map/regions/RegionsTest.h"

namespace Tavro {
namespace {

using Protos::Map::ClientGameRegionMapObjectProto;
using Protos::Map::ClientMapObjectProto;
using Protos::Map::RelicMapObjectProto;

struct Phone final : ILocationProvider {
    std::optional<LatLng> Location() const override { return std::nullopt; }
    DateTime LocationTimestamp() const override { return {}; }
};

/// The geodes stay off the scene: the collection does not need them drawn.
struct NoGeodes final : MapRegionGeodeFactory {
    static void Describe(TypeBuilder<NoGeodes>& type) { type.NoMembers(); }
    Ref<MapRegionGeode> Create(MapGeodeData, Vector3) override { return nullptr; }
};

class GeodeCollectionTest : public RegionsTest {
protected:
    void SetUp() override
    {
        InstallRegions(false);
        Container& container = GetContainer();
        container.BindInstance<IGameStateManager>(Ref(&m_states));
        container.BindInstance<ILocationProvider>(Ref(&m_phone));
        container.Bind<NoGeodes>().As<MapRegionGeodeFactory>();
        container.Bind<MapRegionGeodesManager>().WithInterfaces();
        DeclareSignals<GameStateDidChangeSignal, TinkrelCollectionDidFinishSignal, OpenMapLootBoxDidFinishSignal,
                       GameStateDidHardResetSignal>(container);
        StartRegions();
        geodes = Resolve<MapRegionGeodesManager>();
    }

    /// A chest in a region of its own, as the server describes it.
    MapGeodeData PlaceAChest()
    {
        RelicMapObjectProto chest{
            .RelicSpawnpointId = 5, .Relic = Protos::Relic::Relic::RELIC_CHEST_TYPE_2, .SpawnCycle = 7};
        chest.SetChest({.ChestType = Protos::Relic::ChestType::CHEST_TYPE_2});
        auto region = std::make_shared<ClientMapObjectProto>(ClientMapObjectProto{.Id = "chest-region"});
        region->SetGameRegion(ClientGameRegionMapObjectProto{.Relics = {chest}});
        Bus().Fire(MapRegionWillUpdateSignal{.UpdateType = MapRegionUpdateType::Added, .Proto = region});
        return MapRegionGeodesManager::GetInfo(region.get()).at(0);
    }

    TestGameStates m_states;
    Phone m_phone;
    Ref<MapRegionGeodesManager> geodes;
};

TEST_F(GeodeCollectionTest, ALostCollectReplyPausesTheMapOnlyUntilTheGameStartsOver)
{
    const MapGeodeData chest = PlaceAChest();
    GetServer().Inject(Protos::Method::COLLECT_RELIC, Sandbox::Fault::Drop());
    bool wasAnswered = false;
    geodes->CollectGeode(chest, Unowned([&](const CollectGeodeResult&) { wasAnswered = true; }));
    EXPECT_TRUE(geodes->IsMapInputPaused()) << "a chest pauses the map's taps while it is collected";
    RunSeconds(2);
    ASSERT_FALSE(wasAnswered);
    EXPECT_TRUE(geodes->IsMapInputPaused());

    Bus().Fire(GameStateDidHardResetSignal{});
    EXPECT_FALSE(geodes->IsMapInputPaused());
}

} // namespace
} // namespace Tavro
