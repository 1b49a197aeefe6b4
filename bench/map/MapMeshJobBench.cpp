#include "bench/support/Bounds.h"
#include "map/meshes/GenerateRoadMeshJob.h"
#include "map/meshes/StructureBuilder.h"
#include "map/tiles/decode/MapTileFeature.h"

#include <memory>

namespace Tavro {
namespace {

namespace Feature = Veltrix::Platform::Maps::Feature;

/// `count` zigzag roads of ten points, as lines of one feature.
struct Roads {
    explicit Roads(int64_t count)
        : strips(size_t(count), 10)
    {
        for (int64_t line = 0; line < count; ++line) {
            for (int i = 0; i < 10; ++i)
                points.push_back({float(i) / 10, 0, float(line) / float(count) + (i % 2) * 0.001f});
        }
        feature = std::make_unique<Feature::LinearFeature>(Feature::FeatureKind::MINOR_ROAD, Feature::MapLayer::ROADS,
                                                           points, strips);
    }

    std::vector<Vector3> points;
    std::vector<int32_t> strips;
    std::unique_ptr<Feature::LinearFeature> feature;
};

/// The worker's part of a tile's roads, with round ends: it writes into arrays made before, and so allocates nothing.
void RoadJob(benchmark::State& state)
{
    const Roads roads(state.range(0));
    const RoadFeature road{roads.feature.get(), 0.01f};
    GenerateRoadMeshJob job;
    job.Initialize({&road, 1}, LineCapType::HalfCircle, 3, 0);
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        job.Execute();
        benchmark::DoNotOptimize(job.MeshData().Vertices[0]);
    }
    job.Dispose();
}
BENCHMARK(RoadJob)->Arg(100)->Arg(1000);

/// The same for `count` blocks of one outlined triangle each.
void StructureJob(benchmark::State& state)
{
    const std::vector<Vector3> points{{0, 0, 0}, {0, 0, 0.01f}, {0.01f, 0, 0}};
    const std::vector<int32_t> indices{0, 1, 2};
    const std::vector<int32_t> edges{7};
    std::vector<Feature::BuildingFeature> buildings;
    buildings.reserve(size_t(state.range(0)));
    std::vector<const Feature::BuildingFeature*> list;
    for (int64_t i = 0; i < state.range(0); ++i) {
        list.push_back(&buildings.emplace_back(Feature::FeatureKind::UNDEFINED, Feature::MapLayer::BUILDINGS, points,
                                               indices, edges, 0.1f));
    }
    const StructureBuilder::Layout layout = StructureBuilder::LayOut(list, {});
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        layout.Job->Execute();
        benchmark::DoNotOptimize(layout.Job->Mesh.Vertices[0]);
    }
    layout.Job->Dispose();
}
BENCHMARK(StructureJob)->Arg(100)->Arg(1000);

// Ten times the lines cost at most twelve times the time: the jobs are linear in their features.
const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("RoadJob/1000", "RoadJob/100", 12),
    Bench::RatioAtMost("StructureJob/1000", "StructureJob/100", 12),
    Bench::AllocatesNothing("RoadJob/1000"),
    Bench::AllocatesNothing("StructureJob/1000"),
};

} // namespace
} // namespace Tavro
