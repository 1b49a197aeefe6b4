/*
 * Builds meshes from curves and from hand-made tiles, then checks the vertices, indices and scene
 * objects that come out. TileWith wraps one feature in a tile, a builder's OnTileCreated turns it
 * into children of the given transform, and ChildrenNamed and MeshOf read the result back from the
 * scene. The fixtures give each test a fresh root to build under, and the road fixture adds a
 * configured RoadBuilder. The last test runs the authored road prefabs through the same path.
 */
#include "engine/base/Error.h"
#include "engine/content/bundles/BundleArchive.h"
#include "engine/graphics/Layers.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/tiles/kit/Bezier.h"
#include "map/tiles/kit/BezierComponent.h"
#include "map/tiles/kit/Loft.h"
#include "map/tiles/kit/MathExt.h"
#include "map/tiles/kit/builders/GeneralAreaBuilder.h"
#include "map/tiles/kit/builders/RoadBuilder.h"
#include "map/tiles/kit/builders/StructureBuilder.h"
#include "map/tiles/pipeline/MapTile.h"
#include "sandbox/content/Authored.h"
#include "tests/map/tiles/TileTest.h"
#include "tests/support/EngineTest.h"

namespace VeltrixLabs::Client {
namespace {

using namespace PlatformMaps::Feature;
using PlatformMaps::MapTile;
using PlatformMaps::Internal::ErrorOf;

// Makes a tile that holds a single feature, added between the begin and end of receiving as for a
// tile whose data arrives. The id is fixed at 7, which the test of shared road ends relies on when
// it looks the tile up again.
template <class Feature, class... Arguments>
std::shared_ptr<MapTile> TileWith(Arguments&&... arguments)
{
    auto tile = std::make_shared<MapTile>(7);
    tile->SetMapPosition({}, 1, 16);
    tile->BeginReceiveData();
    tile->AddFeature<Feature>(std::forward<Arguments>(arguments)...);
    tile->EndReceiveData();
    return tile;
}

// Looks at direct children only and keeps their order, which the tests rely on when they index the
// result. No match gives an empty list.
std::vector<Ref<SceneObject>> ChildrenNamed(const Transform& root, std::string_view name)
{
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Transform>& child : root.Children()) {
        if (child->GetSceneObject().Name() == name)
            found.emplace_back(&child->GetSceneObject());
    }
    return found;
}

// The object must carry a MeshRenderer.
const Mesh& MeshOf(const SceneObject& object)
{
    return *object.GetComponent<MeshRenderer>()->Geometry(object.GetTransform());
}

class KitMeshBuildersTest : public EngineTest {
protected:
    Ref<SceneObject> root = SceneObject::Create("Tile");
};

TEST_F(KitMeshBuildersTest, ALoftMakesRingsOfTheShapeAlongThePath)
{
    const Vector3 line[] = {{0, 0, 0}, {0, 0, 4}};
    Bezier path = Bezier::ConstructSmoothSpline(line, false);
    Bezier shape = Bezier::Circle(1);
    const auto mesh = Loft::GenerateMesh(path, shape, 1, 2);
    // A ring has shapeSegments vertices, here 2, so indices 0 and 1 lie at the path's start and 2
    // and 3 at its end. The triangles use just these four of the six vertices, and their last two
    // join the ring's end to its beginning.
    EXPECT_EQ(mesh->vertices.size(), 2u * 3);
    EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 2, 1, 1, 2, 3, 1, 3, 0, 0, 3, 2}));
    EXPECT_EQ(mesh->uv[3], (Vector2{1, 1}));
    // The horizontal shape stands up across the path: its first sample lies on the left.
    EXPECT_TRUE(MathExt::Approx(mesh->vertices[2], {-1, 0, 4}, 1e-4f));

    EXPECT_EQ(ErrorOf([&] { Loft::GenerateMesh(path, shape, 0, 4); }), "pathSegments must be at least 1");
    EXPECT_EQ(ErrorOf([&] { Loft::GenerateMesh(path, shape, 4, 1); }), "shapeSegments must be at least 2");
    EXPECT_THROW(Loft(nullptr, &shape), ArgumentError);

    // Straight down, the ring turns half a turn more than the rotation from up alone.
    const Vector3 drop[] = {{0, 4, 0}, {0, 0, 0}};
    Bezier down = Bezier::ConstructSmoothSpline(drop, false);
    // The first sample, at x = -1 on the path along z, comes out at x = 1 here.
    EXPECT_TRUE(MathExt::Approx(Loft::GenerateMesh(down, shape, 1, 4)->vertices[0], {1, 4, 0}, 1e-4f));
}

TEST_F(KitMeshBuildersTest, ACurveComponentRebuildsOnlyWhenItsInputsChange)
{
    const Ref<BezierComponent> curve = root->AddComponent<BezierComponent>();
    curve->points = {{0, 0, 0}, {3, 0, 0}};
    EXPECT_TRUE(MathExt::Approx(curve->PositionSample(0.5f), {1.5f, 0, 0}, 1e-5f));
    const Bezier* built = curve->Current();
    curve->ForwardSample(0.2f);
    // An unchanged curve must keep its built spline, so the address stays the same after another
    // sample.
    EXPECT_EQ(curve->Current(), built);
    const uint32_t hash = curve->PointsHash();

    // The points are a plain field that is edited without telling the component, so the next
    // sample has to notice the change by itself.
    curve->points[1].z = 3;
    EXPECT_NE(curve->PointsHash(), hash);
    EXPECT_TRUE(MathExt::Approx(curve->PositionSample(1), {3, 0, 3}, 1e-5f));

    curve->points = {{-1, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, 0, 1}};
    curve->continuous = true;
    curve->triangulate = true;
    EXPECT_TRUE(curve->Closed());
    EXPECT_EQ(MeshOf(*root).triangles.size(), 14u * 3);
    curve->triangulate = false;
    // Called for its effect, not its answer: asking the curve brings the object up to date, and
    // the renderer goes.
    curve->Closed();
    EXPECT_FALSE(root->GetComponent<MeshRenderer>());

    // The spline is built from the first two points before they are cleared. As continuous is
    // still true, the answer false below must come from the overriding open spline.
    curve->OverrideBezier(Bezier::ConstructSmoothSpline(std::span(curve->points).first(2), false));
    curve->points.clear(); // no longer read
    EXPECT_FALSE(curve->Closed());
}

TEST_F(KitMeshBuildersTest, BuildingsGetARoofAtTheirClampedHeightAndWallsOnTheOutline)
{
    const std::vector<Vector3> triangle = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    // The number is a set of bits, one for each outline edge: bit 0 is the edge from the first
    // point to the second, and the last bit closes the outline. So 7 gives three walls of 4
    // vertices and 6 indices each, and 4 gives just the closing one.
    const auto walls = [&](int32_t edges) { return StructureBuilder::GenerateWallMesh(triangle, {&edges, 1}, 2); };
    EXPECT_EQ(walls(7)->vertices.size(), 12u);
    EXPECT_EQ(walls(7)->triangles.size(), 18u);
    const auto wall = walls(4); // from the third point back to the first
    // Walls hang down from the outline: the lower pair of corners lies at minus the height, and
    // the upper pair at zero, level with the roof.
    EXPECT_EQ(wall->vertices, (std::vector<Vector3>{{1, -2, 0}, {0, -2, 0}, {1, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(wall->triangles, (std::vector<int>{2, 1, 0, 2, 3, 1}));
    EXPECT_EQ(wall->normals[0], (Vector3{0, 0, 1}));

    const Ref<StructureBuilder> builder = root->AddComponent<StructureBuilder>();
    // The feature's height of 0.5 lies above this range and is cut to 0.05. The object itself is
    // raised by that much, since its roof is at zero in its own space.
    builder->scaleRange = {0.01f, 0.05f};
    builder->mapLayer = MapLayer::BUILDINGS;
    builder->OnTileCreated(TileWith<BuildingFeature>(FeatureKind::UNDEFINED, MapLayer::BUILDINGS, triangle,
                                                     std::vector{0, 1, 2}, std::vector{1}, 0.5f),
                           root->GetTransform());
    const auto buildings = ChildrenNamed(root->GetTransform(), "Building:UNDEFINED");
    ASSERT_EQ(buildings.size(), 1u);
    EXPECT_EQ(buildings[0]->GetTransform().LocalPosition().y, 0.05f);
    const Mesh& mesh = MeshOf(*buildings[0]);
    // The roof's three vertices come first and one wall's four follow, so index 3 is the first
    // wall vertex. Roof and wall take their colour from different spots of the texture.
    EXPECT_EQ(mesh.vertices.size(), 3u + 4);
    EXPECT_EQ(mesh.triangles.size(), 3u + 6);
    EXPECT_EQ(mesh.uv[0], (Vector2{0.25f, 0.25f}));
    EXPECT_EQ(mesh.uv[3], (Vector2{0.75f, 0.75f}));
}

TEST_F(KitMeshBuildersTest, AnAreaLiesFlatWithItsGroundCoordinatesAsUvs)
{
    const Ref<GeneralAreaBuilder> builder = root->AddComponent<GeneralAreaBuilder>();
    builder->mapLayer = MapLayer::LANDUSE;
    // The first point has three different coordinates, so a uv made from any pair but x and z
    // would show. The edge bits passed with the area add no walls to its mesh.
    const std::vector<Vector3> points = {{0.5f, 0, 0.25f}, {0, 0, 1}, {1, 0, 0}};
    builder->OnTileCreated(
        TileWith<AreaFeature>(FeatureKind::PARK, MapLayer::LANDUSE, points, std::vector{0, 1, 2}, std::vector{7}),
        root->GetTransform());
    const auto areas = ChildrenNamed(root->GetTransform(), "Area:PARK");
    ASSERT_EQ(areas.size(), 1u);
    const Mesh& mesh = MeshOf(*areas[0]);
    EXPECT_EQ(mesh.uv[0], (Vector2{0.5f, 0.25f}));
    EXPECT_EQ(mesh.normals, std::vector(3, Vector3::Up()));
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2}));
}

class KitRoadsTest : public KitMeshBuildersTest {
protected:
    KitRoadsTest()
    {
        builder->mapLayer = MapLayer::ROADS;
        builder->roadKinds = {FeatureKind::MINOR_ROAD};
        builder->numPathSegments = 4;
    }

    // Each number in strips says how many of the next points belong to one line, so the numbers
    // add up to the number of points.
    void Build(std::vector<Vector3> points, std::vector<int32_t> strips)
    {
        builder->OnTileCreated(TileWith<LinearFeature>(FeatureKind::MINOR_ROAD, MapLayer::ROADS, points, strips),
                               root->GetTransform());
    }

    // Goes through the collections in child order and through each one's ends in turn, so the ends
    // of one road follow each other as long as no collection is shared.
    std::vector<const RoadBuilder::RoadStripEndPoint*> EndPoints() const
    {
        std::vector<const RoadBuilder::RoadStripEndPoint*> all;
        for (const Ref<SceneObject>& object : ChildrenNamed(root->GetTransform(), "EndPointCollection")) {
            for (const auto* endPoint : object->GetComponent<RoadEndPointCollection>()->EndPoints())
                all.push_back(endPoint);
        }
        return all;
    }

    // The builder sits on an object of its own, outside root, so a test can destroy root and build
    // again with the same settings.
    Ref<RoadBuilder> builder = SceneObject::Create("Roads")->AddComponent<RoadBuilder>();
};

TEST_F(KitRoadsTest, EachStripOfTwoOrMorePointsBecomesARoadWithTwoEnds)
{
    // Lines of no point or one, which the tile format allows, are left out.
    Build({{0, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 0.5f}, {0.9f, 0, 0.9f}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {3, 0, 1, 3});
    // The counts 3, 0, 1, 3 split the seven points into 0 to 2, nothing, point 3 alone, and 4 to
    // 6. Two roads remain, and point 3 must not slip into either.
    EXPECT_EQ(ChildrenNamed(root->GetTransform(), "Road").size(), 2u);

    const auto ends = EndPoints();
    ASSERT_EQ(ends.size(), 4u);
    EXPECT_EQ(ends[0]->Position, (Vector3{0, 0, 0}));
    EXPECT_EQ(ends[1]->Position, (Vector3{0.5f, 0, 0.5f}));
    EXPECT_EQ(ends[2]->Position, (Vector3{1, 0, 0}));
    EXPECT_EQ(ends[3]->Position, (Vector3{0, 0, 1}));
    for (size_t i = 1; i < ends.size(); ++i)
        EXPECT_EQ(ends[i]->UUID, ends[0]->UUID + i);
    EXPECT_EQ(ends[0]->Opposite, ends[1]);
    EXPECT_EQ(ends[1]->Strip.Points.size(), 3u);

    // The tube floats at its height over the line.
    const Mesh& road = MeshOf(*ChildrenNamed(root->GetTransform(), "Road")[0]);
    // Goes by the indices because a mesh may hold vertices that no triangle uses, as the loft test
    // shows.
    for (const int index : road.triangles)
        EXPECT_NEAR(road.vertices[size_t(index)].y, 1, 0.025f + 1e-4f);
}

TEST_F(KitRoadsTest, EndsThatMeetShareACollectionOnlyWhereTheLayerIsNamed)
{
    // Two lines that meet at {0.5, 0, 0}: four ends, but three different places.
    const std::vector<Vector3> corner = {{0, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 0.5f}};
    Build(corner, {2, 2});
    EXPECT_EQ(ChildrenNamed(root->GetTransform(), "EndPointCollection").size(), 4u);
    // The first build's children must go, or the counts below would include them.
    DestroyImmediate(root);

    root = SceneObject::Create("Tile");
    Layers::SetName(9, std::string(RoadEndPointCollection::LAYER_NAME));
    Build(corner, {2, 2});
    const auto collections = ChildrenNamed(root->GetTransform(), "EndPointCollection");
    ASSERT_EQ(collections.size(), 3u);
    EXPECT_EQ(collections[1]->Layer(), 9);
    EXPECT_EQ(collections[1]->GetComponent<RoadEndPointCollection>()->EndPoints().size(), 2u);
    // The lookup goes by tile id: this is a new MapTile, not the one that was built.
    EXPECT_EQ(RoadEndPointCollection::GetEndPointsFromTile(MapTile(7)).size(), 3u);
}

/// Where the ring halfway along a straight road lies about the road's middle: heights and sideways offsets, sorted.
std::vector<std::pair<float, float>> MiddleRing(const Mesh& road, const RoadBuilder& builder, Vector3 middle)
{
    const size_t samples = builder.numShapeSegments;
    // Rings follow each other in the vertex list, numShapeSegments vertices at a time. With an odd
    // number of path segments the ring lies a little off the middle, which does no harm because
    // the offset along x is not compared.
    const size_t ring = builder.numPathSegments / 2;
    std::vector<std::pair<float, float>> offsets;
    // The last sample closes the shape on the first.
    for (size_t s = 0; s + 1 < samples; ++s) {
        const Vector3 offset = road.vertices[s + ring * samples] - middle;
        // Rounded to a ten-thousandth of a unit, so that two rings can be compared with plain
        // equality. Reading z as the sideways offset requires a road that runs along x.
        offsets.emplace_back(std::round(offset.y * 1e4f), std::round(offset.z * 1e4f));
    }
    // A road run the other way visits the same places in another order, so the order is taken out.
    std::ranges::sort(offsets);
    return offsets;
}

TEST_F(KitRoadsTest, TheSampleWorldsRoadsLookTheSameWhicheverWayTheirLinesRun)
{
    // The survey's lines run either way, and a street is cut into many lines: a road that showed another face when
    // run the other way would break it into dashes.
    const std::vector<Ref<BundleArchive>> bundles = Sandbox::Authored::OpenAllBundles();
    for (const char* name : {"Highways", "MajorRoads", "MinorRoads", "Paths", "Waterways"}) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> roads = Instantiate(BundleArchive::Find("scenes/map-scene")->Load<SceneObject>(name));
        // The settings are read from the instantiated prefab itself, so the tile's feature always
        // has a kind and layer that this builder takes.
        const RoadBuilder& authored = *roads->GetComponent<RoadBuilder>();
        std::vector<std::vector<std::pair<float, float>>> rings;
        for (const float way : {1.0f, -1.0f}) {
            const Ref<SceneObject> tile = SceneObject::Create("Tile");
            // Runs from x = 0.25 to 0.75 for way 1 and back for way -1, with the same middle. Each
            // way gets its own tile object, so road 0 is the one just built.
            const std::vector<Vector3> line{{0.5f - way * 0.25f, 0, 0.5f}, {0.5f + way * 0.25f, 0, 0.5f}};
            roads->GetComponent<RoadBuilder>()->OnTileCreated(
                TileWith<LinearFeature>(authored.roadKinds.at(0), authored.mapLayer, line, std::vector{2}),
                tile->GetTransform());
            const Mesh& road = MeshOf(*ChildrenNamed(tile->GetTransform(), "Road").at(0));
            rings.push_back(MiddleRing(road, authored, {0.5f, authored.roadFloatHeight, 0.5f}));
        }
        EXPECT_EQ(rings[0], rings[1]);
    }
}

} // namespace
} // namespace VeltrixLabs::Client
