#include "engine/base/Log.h"
#include "tests/support/TileDecoding.h"

using namespace Engine;
using namespace Sandbox::Tiles;
using namespace Veltrix::Platform::Maps::Internal;

// The input is the plain label tile that goes with an empty vector tile.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TileCoord coord(4, 5, 9);
    static const auto decoder = TownDecoder();
    static const Bytes features = Seal(coord, 1, EncodeVectorTile({coord}));
    const LogSink quiet([](LogLevel, std::string_view) {});

    DecodeTile(decoder, Fetched(coord, features, Seal(coord, 1, {data, size})));
    return 0;
}
