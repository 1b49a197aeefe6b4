#include "map/meshes/GenerateRoadMeshJob.h"
#include "map/meshes/StructureBuilder.h"
#include "map/tiles/decode/MapTileFeature.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

namespace Tavro {
namespace {

using Veltrix::Platform::Maps::Feature::BuildingFeature;
using Veltrix::Platform::Maps::Feature::FeatureKind;
using Veltrix::Platform::Maps::Feature::LinearFeature;
using Veltrix::Platform::Maps::Feature::MapLayer;

constexpr float H = 0.5f; ///< Half the width of every road here.

/// One road job run to its end.
struct Roads {
    Roads(std::vector<Vector3> points, std::vector<int32_t> strips, LineCapType caps = LineCapType::None,
          int32_t capSegments = 0, int32_t smoothed = 0)
        : points(std::move(points))
        , strips(std::move(strips))
        , feature(FeatureKind::MINOR_ROAD, MapLayer::ROADS, this->points, this->strips)
    {
        const RoadFeature road{&feature, 2 * H};
        job.Initialize({&road, 1}, caps, capSegments, smoothed);
        job.Execute();
    }
    ~Roads() { job.Dispose(); }

    std::span<const Vector3> Vertices() const { return job.MeshData().Vertices.AsSpan(); }
    std::span<const int32_t> Indices() const { return job.MeshData().Indices.AsSpan(); }

    std::vector<Vector3> points;
    std::vector<int32_t> strips;
    LinearFeature feature;
    GenerateRoadMeshJob job;
};

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(Distance(actual, expected), 0, 1e-5) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(RoadMeshTest, AStraightLineIsAStripOfItsWidthClosedByTwoHalfCircles)
{
    const Roads roads({{0, 0, 0}, {0, 0, 2}}, {2}, LineCapType::HalfCircle, 3);
    ASSERT_EQ(roads.job.LineCapPointCount(), 6);
    ASSERT_EQ(roads.job.LineCapIndexCount(), 12);
    ASSERT_EQ(roads.Vertices().size(), 4u + 2 * 6);
    ASSERT_EQ(roads.Indices().size(), 6u + 2 * 12);
    // Going north, the first of each pair lies east of the line.
    ExpectNear(roads.Vertices()[0], {H, 0, 0});
    ExpectNear(roads.Vertices()[1], {-H, 0, 0});
    ExpectNear(roads.Vertices()[2], {H, 0, 2});
    ExpectNear(roads.Vertices()[3], {-H, 0, 2});
    EXPECT_THAT(roads.Indices().subspan(0, 6), testing::ElementsAre(0, 1, 3, 0, 3, 2));
    // The start cap's rim runs from one side vertex round the back to the other, its centre last.
    const auto cap = roads.Vertices().subspan(4, 6);
    ExpectNear(cap[0], roads.Vertices()[0]);
    ExpectNear(cap[2], {0, 0, -H}); // half way round, behind the start
    ExpectNear(cap[4], roads.Vertices()[1]);
    ExpectNear(cap[5], {0, 0, 0});
    EXPECT_THAT(roads.Indices().subspan(6, 3), testing::ElementsAre(4 + 5, 4, 5));
    ExpectNear(roads.Vertices()[10], roads.Vertices()[3]); // the end cap starts on the other side
    EXPECT_EQ(roads.job.MeshData().UVs[4], (Vector2{1, 0}));
    EXPECT_EQ(roads.job.MeshData().UVs[8], (Vector2{0, 0}));
}

TEST(RoadMeshTest, JointsAreMitredAndStraightOnesTakeThePerpendicular)
{
    const Roads straight({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, {3});
    ExpectNear(straight.Vertices()[2], {H, 0, 1});
    ExpectNear(straight.Vertices()[3], {-H, 0, 1});

    const Roads corner({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {3});
    const float mitre = H * std::numbers::sqrt2_v<float>;
    EXPECT_NEAR(Distance(corner.Vertices()[2], {0, 0, 1}), mitre, 1e-5);
    EXPECT_NEAR(Distance(corner.Vertices()[3], {0, 0, 1}), mitre, 1e-5);
    ExpectNear(corner.Vertices()[2], {H, 0, 1 - H}); // inside the right turn, on the bisector
    ExpectNear(corner.Vertices()[3], {-H, 0, 1 + H});
    EXPECT_EQ(corner.Indices().size(), 12u);
}

TEST(RoadMeshTest, ShortStripsAreSkippedButTheirPointsSteppedOver)
{
    // Strips of 1, 2, 0 and 2 points: two lines, from the second and fourth points on.
    const Roads roads({{9, 0, 9}, {0, 0, 0}, {0, 0, 1}, {5, 0, 0}, {5, 0, 1}}, {1, 2, 0, 2});
    ASSERT_EQ(roads.Vertices().size(), 8u);
    ExpectNear(roads.Vertices()[0], {H, 0, 0});
    ExpectNear(roads.Vertices()[4], {5 + H, 0, 0});
    EXPECT_EQ(roads.Indices().size(), 12u);

    const Roads none({{1, 0, 1}}, {1}, LineCapType::FullCircle, 4);
    EXPECT_TRUE(none.Vertices().empty());
    EXPECT_TRUE(none.Indices().empty());
}

TEST(RoadMeshTest, CapsAreLeftOutWithoutTypeOrSegments)
{
    for (const auto [type, segments] : {std::pair{LineCapType::None, 3}, {LineCapType::HalfCircle, 0}}) {
        const Roads roads({{0, 0, 0}, {0, 0, 2}}, {2}, type, segments);
        EXPECT_EQ(roads.Vertices().size(), 4u);
        EXPECT_EQ(roads.Indices().size(), 6u);
    }
    const Roads full({{0, 0, 0}, {0, 0, 2}}, {2}, LineCapType::FullCircle, 3);
    ExpectNear(full.Vertices()[4 + 4], full.Vertices()[4]); // a full circle ends where it began
}

TEST(RoadMeshTest, ASmoothedLineHasExactlyTheSegmentCountWhateverItsPoints)
{
    const Roads roads({{0, 0, 0}, {0, 0, 1}, {1, 0, 2}, {0, 0, 0}, {1, 0, 0}}, {3, 2}, LineCapType::None, 0, 7);
    EXPECT_EQ(roads.job.Points().size(), 14u);
    EXPECT_TRUE(roads.job.LineLengths().empty());
    EXPECT_EQ(roads.Vertices().size(), 28u);
    EXPECT_EQ(roads.Indices().size(), 2u * 6 * 6);
    ExpectNear(roads.job.Points()[0], {0, 0, 0});
    ExpectNear(roads.job.Points()[6], {1, 0, 2});
}

TEST(RoadMeshTest, StripsThatDoNotFitTheirPointsAreRefused)
{
    const std::vector<Vector3> points(3);
    for (const auto& [strips, fits] : std::vector<std::pair<std::vector<int32_t>, bool>>{
             {{3}, true}, {{1, 2}, true}, {{}, true}, {{4}, false}, {{2, 2}, false}, {{-1, 3}, false}}) {
        const LinearFeature feature(FeatureKind::PATH, MapLayer::ROADS, points, strips);
        EXPECT_EQ(GenerateRoadMeshJob::IsWellFormed(feature), fits) << testing::PrintToString(strips);
    }
}

/// One footprint triangle with the given outline mask and height, run through the builder's layout and job.
struct Block {
    Block(int32_t mask, float height)
        : edges{mask}
        , building(FeatureKind::UNDEFINED, MapLayer::BUILDINGS, points, indices, edges, height)
    {
        const BuildingFeature* list[] = {&building};
        layout = StructureBuilder::LayOut(list, {});
        layout.Job->Execute();
    }
    ~Block() { layout.Job->Dispose(); }

    std::span<const Vector3> Vertices() const { return layout.Job->Mesh.Vertices.AsSpan(); }

    std::vector<Vector3> points{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    std::vector<int32_t> indices{0, 1, 2};
    std::vector<int32_t> edges;
    BuildingFeature building;
    StructureBuilder::Layout layout;
};

TEST(StructureMeshTest, EachOutlineEdgeGetsAWallUnderTheRaisedRoof)
{
    const Block none(0, 0.1f);
    EXPECT_EQ(none.Vertices().size(), 3u);
    EXPECT_EQ(none.layout.Job->Mesh.Indices.Length(), 3u);

    const Block all(7, 0.1f);
    ASSERT_EQ(all.Vertices().size(), 3u + 12);
    ASSERT_EQ(all.layout.Job->Mesh.Indices.Length(), 3u + 18);
    ExpectNear(all.Vertices()[1], {0, 0.1f, 1}); // the roof keeps x and z and is raised by the height
    // The first wall hangs from the first edge down to the footprint.
    ExpectNear(all.Vertices()[3], {0, 0, 0});
    ExpectNear(all.Vertices()[4], {0, 0, 1});
    ExpectNear(all.Vertices()[5], {0, 0.1f, 0});
    ExpectNear(all.Vertices()[6], {0, 0.1f, 1});
    ExpectNear(all.layout.Job->Mesh.Normals[3], {1, 0, 0});
    EXPECT_THAT(all.layout.Job->Mesh.Indices.AsSpan().subspan(3, 6), testing::ElementsAre(5, 4, 3, 5, 6, 4));
    EXPECT_EQ(all.layout.Job->Mesh.UVs[0], (Vector2{0.25f, 0.25f}));
    EXPECT_EQ(all.layout.Job->Mesh.UVs[3], (Vector2{0, 0}));
}

TEST(StructureMeshTest, HeightsAreClampedToTheLimits)
{
    for (const auto [height, built] : {std::pair{0.001f, 0.015f}, {0.1f, 0.1f}, {3.0f, 0.25f}}) {
        const Block block(0, height);
        EXPECT_FLOAT_EQ(block.layout.Job->StructureData[0].Height, built);
        EXPECT_FLOAT_EQ(block.Vertices()[0].y, built);
    }
}

TEST(StructureMeshTest, FootprintsWhoseListsDoNotFitAreRefused)
{
    const std::vector<Vector3> three(3);
    struct Case {
        std::vector<int32_t> indices;
        std::vector<int32_t> masks;
        bool fits;
    };
    for (const Case& c : std::vector<Case>{{{0, 1, 2}, {7}, true},
                                           {{0, 1, 3}, {1}, false},
                                           {{0, -1, 2}, {1}, false},
                                           {{0, 1, 2}, {8}, false},
                                           {{0, 1, 2}, {-1}, false},
                                           {{0, 1, 2}, {1, 1}, false}}) {
        const BuildingFeature building(FeatureKind::UNDEFINED, MapLayer::BUILDINGS, three, c.indices, c.masks, 1);
        EXPECT_EQ(StructureBuilder::IsWellFormed(building), c.fits)
            << testing::PrintToString(c.indices) << " " << testing::PrintToString(c.masks);
    }
}

} // namespace
} // namespace Tavro
