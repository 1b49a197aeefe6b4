#include "tests/support/TileDecoding.h"

using namespace Engine;
using namespace Veltrix::Platform::Maps::Internal;

// The input is one tile as the bundle fetcher stores it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const auto result = DecodeTile(Bundle::V2::MapTileDecoderV2(), Fetched({4, 5, 9}, Bytes(data, data + size)));
        if (!IsSafeToMesh(*result->Tile))
            std::abort();
    } catch (const Error&) {
    }
    return 0;
}
