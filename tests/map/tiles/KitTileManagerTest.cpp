/*
 * Drives a TileManager frame by frame against a flat map projection and a builder that only takes
 * notes. Tiles enter through the stream, the manager hands them to its copy of the builder as
 * frames run, and the tests read back the noted ids, the scene objects from the manager's provider
 * and the views set on the fake. SetUp wires these parts together, and a test that replaces the
 * manager must fetch the builder again as well.
 */
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/tiles/kit/tiles/TileManager.h"
#include "map/tiles/pipeline/IMapViewManager.h"
#include "map/tiles/pipeline/MapContext.h"
#include "map/tiles/pipeline/MapTile.h"
#include "map/tiles/pipeline/MapTileEventHandler.h"
#include "map/tiles/pipeline/MapTileStreamService.h"
#include "tests/support/EngineTest.h"

namespace VeltrixLabs::Tiles::Client {
namespace {

using PlatformMaps::LatLng;
using PlatformMaps::MapTile;
using PlatformMaps::ViewPoint;

/// Map space as degrees times a hundred: x east, z north.
class FlatViews final : public PlatformMaps::IMapViewManager {
public:
    static constexpr double UNITS_PER_DEGREE = 100;

    int32_t MainViewId() const override { return 0; }
    int32_t InvalidViewId() const override { return -1; }
    // There is just the main view, 0; adding another is refused with the invalid id.
    int32_t AddView(const ViewPoint&) override { return -1; }
    ViewPoint GetView(int32_t id) const override { return id == 0 ? main : ViewPoint(); }
    void RemoveView(int32_t) override {}
    bool SetView(int32_t id, const ViewPoint& view) override
    {
        // Counted so that a test can tell how often the manager sets the view, not just where it
        // ends up.
        ++setViews;
        main = view;
        return id == 0;
    }
    void GetPosition(double lat, double lng, double alt, double& x, double& y, double& z) const override
    {
        // Longitude goes to x and latitude to z, so latitude 37.62 and longitude -122.36 lie at x
        // = -12236, z = 3762. GetWorldLocation must stay the exact inverse, as the origin test
        // turns positions back into degrees.
        x = lng * UNITS_PER_DEGREE;
        y = alt;
        z = lat * UNITS_PER_DEGREE;
    }
    void GetWorldLocation(double x, double y, double z, double& lat, double& lng, double& alt) const override
    {
        lat = z / UNITS_PER_DEGREE;
        lng = x / UNITS_PER_DEGREE;
        alt = y;
    }
    double MetersToMapUnits(double meters, const ViewPoint&) const override { return meters; }

    ViewPoint main;
    int setViews = 0;
};

/// Notes the tiles it is given, in order.
class NotingBuilder final : public TileBuilderBase {
public:
    static void Describe(TypeBuilder<NotingBuilder>& type) { type.NoMembers(); }
    void OnTileCreated(const std::shared_ptr<MapTile>& tile, Transform& root) override
    {
        built.push_back(tile->Id());
        // Leaves one child for each tile built, so that content left over on a reused object shows
        // in its child count.
        SceneObject::Create("Mesh", &root);
    }
    std::vector<uint64_t> built;
};

// The size becomes the local scale of the tile's object, and the origin is in map space, before
// the manager's offset is taken off.
std::shared_ptr<MapTile> TileAt(uint64_t id, Vector3 origin, float size = 2)
{
    auto tile = std::make_shared<MapTile>(id);
    tile->SetMapPosition(origin, size, 13);
    return tile;
}

class KitTileManagerTest : public EngineTest {
protected:
    void SetUp() override
    {
        PlatformMaps::MapTileEventHandler::Initialize(nullptr, Folder(), std::nullopt, std::nullopt);
        const Ref<SceneObject> prefab = SceneObject::CreateTemplate("Noting");
        prefab->AddComponent<NotingBuilder>();
        const Ref<SceneObject> object = SceneObject::Create("TileManager");
        manager = object->AddComponent<TileManager>();
        // The prefabs must be set before Initialize, which makes the builders from them. The notes
        // are taken by the manager's copy, so builder is fetched from Builders() and not from the
        // prefab.
        manager->builderPrefabs = {prefab->GetComponent<NotingBuilder>()};
        manager->Initialize(nullptr, stream, views);
        builder = manager->Builders()[0].As<NotingBuilder>();
    }

    // The manager lets go of the stream when it ends.
    void TearDown() override { DestroyImmediate(manager.Get()); }

    Ref<SceneObject> ObjectOf(uint64_t id) const { return manager->Provider().GetTile(id); }

    // The manager works with views and stream, so both are declared before it and are destroyed
    // after it.
    FlatViews views;
    PlatformMaps::MapTileStreamService stream;
    Ref<TileManager> manager;
    Ref<NotingBuilder> builder;
};

TEST_F(KitTileManagerTest, StartsAtTheDefaultPlaceWithItsOriginThere)
{
    EXPECT_EQ(views.main.LatitudeDeg(), 37.614702);
    EXPECT_EQ(views.main.LongitudeDeg(), -122.356061);
    EXPECT_EQ(views.main.MapAreaRadiusM(), 500);
    EXPECT_EQ(views.main.GameAreaRadiusM(), 128);
    // The offset is the view's centre put through GetPosition: the degrees times a hundred.
    EXPECT_EQ(manager->MapOffset(), (Vector3D{-122.356061 * 100, 0, 37.614702 * 100}));
    EXPECT_EQ(builder->ObjectName(), "Noting");
    EXPECT_EQ(&builder->GetTransform().Parent()->GetSceneObject(), &manager->GetSceneObject());
    // NotingBuilder names no layer, so the subscription is for UNDEFINED.
    EXPECT_TRUE(PlatformMaps::Internal::MapContext::Instance()->IsSubscribedLayer(MapLayer::UNDEFINED));
}

TEST_F(KitTileManagerTest, BuildsOneTileAFrameInTheOrderAnnounced)
{
    const Vector3 offset = manager->MapOffset().ToVector3();
    // The id is also the distance in x from the origin, so tile 1 should end at a local x of 1.
    // Floats near -12235 are about 0.001 apart, hence the tolerance below.
    for (const uint64_t id : {3, 1, 2})
        stream.AddReadyTile(TileAt(id, offset + Vector3{float(id), 0, 0}));
    stream.MapTileDataReady(TileAt(1, {})); // announced twice: built once

    RunFrames(1);
    EXPECT_EQ(builder->built, (std::vector<uint64_t>{3}));
    // Two tiles are left for three frames; the spare one would show tile 1 being built a second
    // time.
    RunFrames(3);
    EXPECT_EQ(builder->built, (std::vector<uint64_t>{3, 1, 2}));

    const Transform& tile = ObjectOf(1)->GetTransform();
    EXPECT_EQ(tile.LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_NEAR(tile.LocalPosition().x, 1, 1e-3);
    EXPECT_EQ(&tile.Parent()->GetSceneObject(), &manager->GetSceneObject());
}

TEST_F(KitTileManagerTest, ADeletedTileIsClearedAndItsObjectReusedFirst)
{
    stream.AddReadyTile(TileAt(1, {}));
    stream.AddReadyTile(TileAt(2, {}));
    // One frame builds tile 1 and leaves tile 2 in the queue, so the two deletions below meet both
    // cases.
    RunFrames(1);
    stream.DeleteTile(2); // still queued: never built
    stream.DeleteTile(1);
    RunFrames(3);
    EXPECT_EQ(builder->built, (std::vector<uint64_t>{1}));
    EXPECT_TRUE(manager->Provider().AllTiles().empty());
    // Tile 1's object waits to be used again; tile 2 never had one.
    EXPECT_EQ(manager->Provider().AvailableCount(), 1u);

    // Another size than before, so a scale left over from the first tile would show.
    stream.AddReadyTile(TileAt(4, {}, 8));
    RunFrames(2);
    const Ref<SceneObject> reused = ObjectOf(4);
    ASSERT_TRUE(reused);
    EXPECT_TRUE(reused->IsActiveSelf());
    EXPECT_EQ(reused->GetTransform().LocalScale(), (Vector3{8, 8, 8}));
    // The first tile's content went with its deletion; only the new tile's is there.
    EXPECT_EQ(reused->GetTransform().ChildCount(), 1);
    EXPECT_EQ(manager->Provider().AvailableCount(), 0u);
}

// A scene loaded again brings a new manager while the module keeps its published tiles, and announces them no more.
TEST_F(KitTileManagerTest, AManagerThatComesLateBuildsTheTilesPublishedBeforeIt)
{
    stream.AddReadyTile(TileAt(1, {}));
    stream.AddReadyTile(TileAt(2, {}));
    RunFrames(3);
    // Takes the manager, its builder and its tile objects away, while the stream keeps both tiles.
    DestroyImmediate(&manager->GetSceneObject());

    const Ref<SceneObject> prefab = SceneObject::CreateTemplate("Noting");
    prefab->AddComponent<NotingBuilder>();
    manager = SceneObject::Create("TileManager")->AddComponent<TileManager>();
    manager->builderPrefabs = {prefab->GetComponent<NotingBuilder>()};
    manager->Initialize(nullptr, stream, views);
    builder = manager->Builders()[0].As<NotingBuilder>();
    stream.AddReadyTile(TileAt(3, {}));
    // One tile a frame makes three frames, and one to spare. Tiles 1 and 2 come from what the
    // stream already holds, and 3 is announced as usual.
    RunFrames(4);
    EXPECT_EQ(builder->built, (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_EQ(manager->Provider().AllTiles().size(), 3u);
}

TEST_F(KitTileManagerTest, TheOriginFollowsACameraThatWentFar)
{
    stream.AddReadyTile(TileAt(1, manager->MapOffset().ToVector3() + Vector3{5, 0, 5}));
    RunFrames(2);
    const Vector3 start{1, 0, 1};
    EXPECT_FALSE(manager->RefreshMapOffset(start)); // the first position is only noted
    // The distance is measured from the noted position, and 10000 is the first that counts: 9999
    // leaves the origin alone.
    EXPECT_FALSE(manager->RefreshMapOffset(start + Vector3{9999, 0, 0}));
    const Vector3D before = manager->MapOffset();

    EXPECT_TRUE(manager->RefreshMapOffset(start + Vector3{10000, 0, 0}));
    // The origin moves by the camera's whole position, x = 10001, and not just by the 10000 it
    // travelled. Tiles already built move back by as much, so tile 1 goes from 5 to -9996.
    const Vector3D shifted = before + Vector3D{10001, 0, 1};
    EXPECT_NEAR(manager->MapOffset().x, shifted.x, 1e-6);
    EXPECT_NEAR(manager->MapOffset().z, shifted.z, 1e-6);
    EXPECT_NEAR(ObjectOf(1)->GetTransform().LocalPosition().x, 5 - 10001, 1e-2);
    EXPECT_NEAR(manager->TargetViewLocation()->Longitude, shifted.x / FlatViews::UNITS_PER_DEGREE, 1e-9);

    EXPECT_TRUE(manager->RefreshMapOffset(Vector3::Zero())); // back to the view's centre
    // No frame has run since the shift, so the view itself is still at the default place,
    // -122.356061 degrees.
    EXPECT_NEAR(manager->MapOffset().x, -12235.6061, 1e-6);
}

TEST_F(KitTileManagerTest, TheViewFollowsItsTargetAtMostTwiceASecond)
{
    // Lets the half second after any earlier change pass, so that the next target is taken at
    // once.
    RunSeconds(1);
    const int start = views.setViews;
    manager->UpdateMapCenter({37.62, -122.356061});
    RunFrames(1);
    EXPECT_EQ(views.setViews, start + 1);
    EXPECT_EQ(views.main.LatitudeDeg(), 37.62);

    manager->UpdateMapCenter({37.63, -122.356061});
    RunSeconds(0.2);
    EXPECT_EQ(views.setViews, start + 1); // waits for its turn
    // Now 0.6 seconds after the last change: the target that had to wait is applied and not lost.
    RunSeconds(0.4);
    EXPECT_EQ(views.setViews, start + 2);

    RunSeconds(1);
    // Off by 0.0005 degrees in latitude and 0.00044 in longitude. The target must be cleared too,
    // or it would be tried again later.
    manager->UpdateMapCenter({37.6305, -122.3565}); // within 0.001 degrees: dropped
    RunFrames(1);
    EXPECT_EQ(views.setViews, start + 2);
    EXPECT_FALSE(manager->TargetViewLocation());
}

} // namespace
} // namespace VeltrixLabs::Tiles::Client
