#include "engine/base/Error.h"
#include "sandbox/server/tiles/CityTile.h"

using namespace Engine;
using namespace Sandbox::Tiles;

// The input is one survey tile of the real city, read and cut as the tile server reads its own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        City::ReadTile({15, 5238, 12666}, {data, size});
    } catch (const FormatError&) {
    }
    return 0;
}
