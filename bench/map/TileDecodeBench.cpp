#include "bench/support/Bounds.h"
#include "tests/support/TileDecoding.h"

#include <zlib.h>

namespace Veltrix::Platform::Maps::Internal {
namespace {

using namespace Sandbox::Tiles;

/// The largest tile that has buildings: some 800 features.
const TileCoord DENSE(15, 5246, 12683);

void DenseTileInflate(benchmark::State& state)
{
    Bytes plain = EncodeVectorTile(DrawTown(DENSE));
    uLongf deflatedSize = compressBound(plain.size());
    Bytes deflated(deflatedSize);
    compress(deflated.data(), &deflatedSize, plain.data(), plain.size());

    for (auto _ : state) {
        uLongf size = plain.size();
        benchmark::DoNotOptimize(uncompress(plain.data(), &size, deflated.data(), deflatedSize));
    }
}
BENCHMARK(DenseTileInflate);

/// From the fetched bytes to the finished tile and its release: cipher and inflation included.
void DenseTileDecode(benchmark::State& state)
{
    const auto decoder = TownDecoder();
    const auto answer = SingleTile(DENSE, 1);
    const MapTileData data = Fetched(DENSE, answer.TileData, answer.LabelData);

    DecodeTile(decoder, data); // Warms the decoder: its buffers and the pool of tile memory.
    const Bench::AllocationCounter allocations(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeTile(decoder, data).value());
}
BENCHMARK(DenseTileDecode);

const Bench::Bounds BOUNDS{
    Bench::RatioAtMost("DenseTileDecode", "DenseTileInflate", 2.5),
    // Some 170 for its 855 features: its header, its label tile and the first growth of its lists, none per feature.
    Bench::FigureAtMost("DenseTileDecode", "allocations", 200),
};

} // namespace
} // namespace Veltrix::Platform::Maps::Internal
