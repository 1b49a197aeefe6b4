#include "engine/content/Content.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "map/meshes/MapTile.h"
#include "map/meshes/RoadBuilder.h"
#include "map/meshes/StructureBuilder.h"
#include "map/tiles/decode/MapTileFeature.h"
#include "map/tiles/pipeline/MapContext.h"
#include "map/tiles/pipeline/MapTile.h"
#include "map/tiles/pipeline/MapTileEventHandler.h"
#include "tests/support/EngineTest.h"

namespace Tavro {
namespace {

namespace Maps = Veltrix::Platform::Maps;
using Maps::Feature::BuildingFeature;
using Maps::Feature::FeatureKind;
using Maps::Feature::LinearFeature;
using Maps::Feature::MapLayer;

/// A tile with a road of `roadPoints` points and a block, its outline all walls.
std::shared_ptr<Maps::MapTile> TileWith(uint64_t id, int roadPoints)
{
    auto tile = std::make_shared<Maps::MapTile>(id);
    tile->SetMapPosition({}, 1, 17);
    tile->BeginReceiveData();
    std::vector<Vector3> line;
    for (int i = 0; i < roadPoints; ++i)
        line.push_back({float(i % 7) / 7, 0, float(i) / float(roadPoints)});
    const std::vector<int32_t> strips{roadPoints};
    tile->AddFeature<LinearFeature>(FeatureKind::MINOR_ROAD, MapLayer::ROADS, std::span(line), std::span(strips));
    const std::vector<Vector3> footprint{{0, 0, 0}, {0, 0, 0.1f}, {0.1f, 0, 0}};
    const std::vector<int32_t> indices{0, 1, 2};
    const std::vector<int32_t> edges{7};
    tile->AddFeature<BuildingFeature>(FeatureKind::UNDEFINED, MapLayer::BUILDINGS, std::span(footprint),
                                      std::span(indices), std::span(edges), 0.1f, 0.0f);
    tile->EndReceiveData();
    return tile;
}

class MapMeshJobsThreads : public EngineTest {
protected:
    void SetUp() override
    {
        Maps::MapTileEventHandler::Initialize(nullptr, Folder(), std::nullopt, std::nullopt);
        builders = Instantiate(Content::Parse<SceneObject>(R"({"children": {
            "Roads": {"Tavro.RoadBuilder": {"m_id": "roads", "m_features": [{"kind": "ANY", "roadWidth": 0.01}],
                                            "m_isSmoothingEnabled": true}},
            "Buildings": {"Tavro.StructureBuilder": {"m_id": "buildings"}}}})"));
        roads = builders->GetComponentInChildren<RoadBuilder>();
        structures = builders->GetComponentInChildren<StructureBuilder>();
        RunFrames(1);
    }

    Ref<MapTile> NewTile(const std::shared_ptr<Maps::MapTile>& data)
    {
        const Ref<MapTile> tile = Instantiate(Content::Parse<MapTile>(R"({"MapTile": {"m_meshTargets": [
            {"id": "roads", "filter": "Roads"}, {"id": "buildings", "filter": "Buildings"}]},
            "children": {"Roads": {"MeshRenderer": {}}, "Buildings": {"MeshRenderer": {}}}})"));
        tile->SetData(data);
        return tile;
    }

    void Build(MapTile& tile)
    {
        roads->OnTileCreated(tile);
        structures->OnTileCreated(tile);
    }

    Ref<SceneObject> builders;
    Ref<RoadBuilder> roads;
    Ref<StructureBuilder> structures;
};

TEST_F(MapMeshJobsThreads, ManyTilesAtOnceEachGetTheirOwnMeshes)
{
    std::vector<Ref<MapTile>> tiles;
    for (uint64_t id = 1; id <= 24; ++id) {
        tiles.push_back(NewTile(TileWith(id, int(id) * 3)));
        Build(*tiles.back());
    }
    RunFrames(2);
    EXPECT_EQ(roads->ActiveJobCount(), 0u);
    EXPECT_EQ(structures->ActiveJobCount(), 0u);
    for (const Ref<MapTile>& tile : tiles) {
        const Mesh* road = tile->MeshOf("roads");
        ASSERT_TRUE(road);
        EXPECT_EQ(road->Name(), std::to_string(tile->ID()));
        EXPECT_EQ(road->vertices.size(), 2u * 20 + 2 * 6) << "twenty smoothed points and two caps";
        ASSERT_TRUE(tile->MeshOf("buildings"));
        EXPECT_EQ(tile->MeshOf("buildings")->vertices.size(), 3u + 12);
        road->Validate();
        tile->MeshOf("buildings")->Validate();
    }
}

TEST_F(MapMeshJobsThreads, AMeshThatComesAfterItsObjectWentOnToAnotherTileIsDropped)
{
    const Ref<MapTile> tile = NewTile(TileWith(1, 4));
    Build(*tile);
    tile->SetData(TileWith(2, 5)); // handed back to the pool and out again before the jobs end
    RunFrames(2);
    EXPECT_EQ(roads->ActiveJobCount(), 0u);
    EXPECT_FALSE(tile->MeshOf("roads"));
    EXPECT_FALSE(tile->MeshOf("buildings"));
    Build(*tile);
    RunFrames(2);
    ASSERT_TRUE(tile->MeshOf("roads"));
    EXPECT_EQ(tile->MeshOf("roads")->Name(), "2");
}

TEST_F(MapMeshJobsThreads, ARoadOrBuildingWhoseListsDoNotFitIsLeftOutAndTheRestBuilt)
{
    auto data = std::make_shared<Maps::MapTile>(3);
    data->SetMapPosition({}, 1, 17);
    data->BeginReceiveData();
    const std::vector<Vector3> line{{0, 0, 0}, {0, 0, 0.5f}, {0.5f, 0, 0.5f}};
    const std::vector<int32_t> tooLong{2, 2};
    const std::vector<int32_t> fits{3};
    data->AddFeature<LinearFeature>(FeatureKind::MINOR_ROAD, MapLayer::ROADS, std::span(line), std::span(tooLong));
    data->AddFeature<LinearFeature>(FeatureKind::MINOR_ROAD, MapLayer::ROADS, std::span(line), std::span(fits));
    const std::vector<Vector3> footprint{{0, 0, 0}, {0, 0, 0.1f}, {0.1f, 0, 0}};
    const std::vector<int32_t> indices{0, 1, 2};
    const std::vector<int32_t> pastThePoints{0, 1, 3};
    const std::vector<int32_t> walls{7};
    const std::vector<int32_t> badMask{9};
    data->AddFeature<BuildingFeature>(FeatureKind::UNDEFINED, MapLayer::BUILDINGS, std::span(footprint),
                                      std::span(pastThePoints), std::span(walls), 0.1f, 0.0f);
    data->AddFeature<BuildingFeature>(FeatureKind::UNDEFINED, MapLayer::BUILDINGS, std::span(footprint),
                                      std::span(indices), std::span(badMask), 0.1f, 0.0f);
    data->AddFeature<BuildingFeature>(FeatureKind::UNDEFINED, MapLayer::BUILDINGS, std::span(footprint),
                                      std::span(indices), std::span(walls), 0.1f, 0.0f);
    data->EndReceiveData();

    const Ref<MapTile> tile = NewTile(data);
    Build(*tile);
    RunFrames(2);
    ASSERT_TRUE(tile->MeshOf("roads"));
    EXPECT_EQ(tile->MeshOf("roads")->vertices.size(), 2u * 20 + 2 * 6) << "the one road that fits";
    ASSERT_TRUE(tile->MeshOf("buildings"));
    EXPECT_EQ(tile->MeshOf("buildings")->vertices.size(), 3u + 12) << "the one block that fits";
}

TEST_F(MapMeshJobsThreads, BuildersThatEndWithJobsUnderWayWaitForThemAndFreeThem)
{
    for (uint64_t id = 1; id <= 8; ++id)
        Build(*NewTile(TileWith(id, 200)));
    DestroyImmediate(builders.Get());
    RunFrames(1);
    EXPECT_FALSE(roads);
}

} // namespace
} // namespace Tavro
