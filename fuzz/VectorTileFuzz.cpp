#include "engine/base/Log.h"
#include "tests/support/TileDecoding.h"

using namespace Engine;
using namespace Veltrix::Platform::Maps::Internal;

// The input is the plain payload; sealing it takes the fuzzer past the cipher to the parser and its builders.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto decoder = TownDecoder();
    const LogSink quiet([](LogLevel, std::string_view) {});
    const TileCoord coord(4, 5, 9);

    const auto result = DecodeTile(decoder, Fetched(coord, Sandbox::Tiles::Seal(coord, 1, {data, size})));
    if (result && !IsSafeToMesh(*result->Tile))
        std::abort();
    return 0;
}
