#include "map/meshes/MapTileManager.h"
#include "core/api/state/GameState.h"
#include "core/api/util/GeoMath.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "map/meshes/MapTile.h"
#include "map/scene/MapTileInstaller.h"
#include "map/tiles/decode/MapTileFeature.h"
#include "map/tiles/pipeline/MapTile.h"
#include "map/tiles/pipeline/MapTileStreamService.h"
#include "signals/GameStateSignals.h"
#include "signals/MapSignals.h"
#include "tests/map/space/MapSpaceTest.h"

namespace Tavro {
namespace {

namespace Maps = Veltrix::Platform::Maps;
using Maps::Feature::AreaFeature;
using Maps::Feature::FeatureKind;
using Maps::Feature::MapLayer;

/// A tile of the map module at that place in map space, with the land-use areas given.
std::shared_ptr<Maps::MapTile> TileAt(uint64_t id, Vector3 origin, std::vector<std::vector<Vector3>> areas = {})
{
    auto tile = std::make_shared<Maps::MapTile>(id);
    tile->SetMapPosition(origin, 0.01f, 17);
    tile->BeginReceiveData();
    for (const std::vector<Vector3>& points : areas) {
        const std::vector<int32_t> indices{0, 1, 2};
        const std::vector<int32_t> edges{7};
        tile->AddFeature<AreaFeature>(FeatureKind::PARK, MapLayer::LANDUSE, std::span(points), std::span(indices),
                                      std::span(edges));
    }
    tile->EndReceiveData();
    return tile;
}

class MapTileManagerTest : public MapSpaceTest {
protected:
    void SetUp() override
    {
        InstallMap(R"("m_mapAreaRadius": 500, "m_viewUpdateDistanceThreshold": 10)");
        GetContainer().BindInstance(Ref<Maps::ITileStreamService>(&stream));
        Declare<GameStateDidChangeSignal>();
        tiles = Instantiate(Content::Parse<SceneObject>(R"({
            "MapTileInstaller": {"m_tileBuilders": ["Areas"], "m_mapTilePrefab": {
                "MapTile": {"m_meshTargets": [{"id": "areas", "filter": "Ground"}, {"id": "areas", "filter": "Shadow"}]},
                "children": {"Ground": {"active": false, "MeshRenderer": {}},
                             "Shadow": {"active": false, "MeshRenderer": {}}}}},
            "children": {"Areas": {"Tavro.GeneralAreaBuilder": {"m_id": "areas"}}}})"));
        tiles->GetComponent<MapTileInstaller>()->InstallBindings(GetContainer());
        StartMap();
        RunFrames(1);
        manager = Resolve<MapTileManager>();
    }

    Vector3 Origin() const { return (Vector3D(-MapSpaceOffset())).ToVector3(); }
    Vector3D MapSpaceOffset() const { return Resolve<MapManager>()->MapSpaceOffset(); }

    // The container ends before the fixture does, and the manager lets go of the stream as it ends.
    Maps::MapTileStreamService& stream = *GetContainer().Create<Maps::MapTileStreamService>();
    Ref<SceneObject> tiles;
    Ref<MapTileManager> manager;
};

TEST_F(MapTileManagerTest, BuildsEachTileOnceOneAFrameAtItsPlaceUnderTheMap)
{
    const auto first = TileAt(1, Origin() + Vector3{0.01f, 0, 0});
    stream.AddReadyTile(first);
    stream.AddReadyTile(TileAt(2, Origin()));
    stream.MapTileDataReady(first); // announced twice
    RunFrames(1);
    EXPECT_EQ(manager->ActiveTiles().size(), 1u);
    RunFrames(3);
    EXPECT_EQ(manager->ActiveTiles().size(), 2u);
    EXPECT_EQ(manager->QueuedTileCount(), 0u);

    const Ref<MapTile> tile = manager->TryGetTile(1);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->GetTransform().Parent().Get(), &MapRoot());
    EXPECT_NEAR(tile->GetTransform().LocalPosition().x, 0.01f, 3e-4); // origins are floats of some 2,000
    EXPECT_EQ(tile->GetTransform().LocalScale(), Vector3::One() * 0.01f);
}

TEST_F(MapTileManagerTest, ATileDeletedWhileQueuedIsNeverBuiltAndABuiltOneGoesBackToThePool)
{
    stream.AddReadyTile(TileAt(1, Origin()));
    stream.AddReadyTile(TileAt(2, Origin()));
    RunFrames(1);
    stream.DeleteTile(2);
    stream.DeleteTile(1);
    RunFrames(3);
    EXPECT_TRUE(manager->ActiveTiles().empty());
    EXPECT_EQ(manager->QueuedTileCount(), 0u);
    EXPECT_TRUE(Scenes::FindComponents<MapTile>().empty()) << "the one built is parked, inactive";
}

TEST_F(MapTileManagerTest, OutsideTheMapStatesNoTileObjectsStandAndTheyComeBackOneAFrame)
{
    stream.AddReadyTile(TileAt(1, Origin()));
    stream.AddReadyTile(TileAt(2, Origin()));
    RunFrames(2);
    ASSERT_EQ(manager->ActiveTiles().size(), 2u);
    Bus().Fire(GameStateDidChangeSignal{GameState::CombinerAR, GameState::Map});
    RunFrames(2);
    EXPECT_FALSE(manager->IsActive);
    EXPECT_TRUE(manager->ActiveTiles().empty());
    EXPECT_EQ(manager->QueuedTileCount(), 2u);

    Bus().Fire(GameStateDidChangeSignal{GameState::None, GameState::CombinerAR}); // none is in every set
    EXPECT_TRUE(manager->IsActive);
    RunFrames(1);
    EXPECT_EQ(manager->ActiveTiles().size(), 1u);
    RunFrames(1);
    EXPECT_EQ(manager->ActiveTiles().size(), 2u);
}

TEST_F(MapTileManagerTest, ATileStaysAtItsGroundWhenTheMapReoffsets)
{
    stream.AddReadyTile(TileAt(1, Origin() + Vector3{0.02f, 0, 0.03f}));
    RunFrames(1);
    const Ref<MapTile> tile = manager->TryGetTile(1);
    ASSERT_TRUE(tile);
    const Vector3D before = MapSpaceOffset();
    Resolve<MapManager>()->SetMapCenter(GeoMath::GetOffsetLocation(HOME, Length::FromKilometers(8), 0.5));
    RunSeconds(0.6);
    ASSERT_NE(MapSpaceOffset(), before);
    const Vector3 expected = (Vector3D(tile->TileData()->Origin()) + MapSpaceOffset()).ToVector3();
    EXPECT_NEAR(Distance(tile->GetTransform().LocalPosition(), expected), 0, 1e-5);
}

TEST_F(MapTileManagerTest, TheAreaBuilderLaysEveryAreaOfATileIntoOneMeshOnEachOfItsTargets)
{
    stream.AddReadyTile(TileAt(1, Origin()));
    stream.AddReadyTile(
        TileAt(2, Origin(), {{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {{0.5f, 0, 0.5f}, {0.5f, 0, 1}, {1, 0, 1}}}));
    RunFrames(2);
    const Ref<MapTile> empty = manager->TryGetTile(1);
    const Ref<MapTile> parks = manager->TryGetTile(2);
    ASSERT_TRUE(empty && parks);
    ASSERT_TRUE(empty->MeshOf("areas"));
    EXPECT_TRUE(empty->MeshOf("areas")->vertices.empty());
    const Mesh& mesh = *parks->MeshOf("areas");
    EXPECT_EQ(mesh.Name(), "2");
    EXPECT_EQ(mesh.vertices.size(), 6u);
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(mesh.uv[3], (Vector2{0.5f, 0.5f}));
    for (const Ref<MeshRenderer>& target : parks->GetComponentsInChildren<MeshRenderer>()) {
        EXPECT_TRUE(target->GetSceneObject().IsActiveSelf());
        EXPECT_EQ(target->mesh.Get(), &mesh);
    }
}

} // namespace
} // namespace Tavro
