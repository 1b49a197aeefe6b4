#include "map/tiles/formats/BundleUtils.h"
#include "map/tiles/formats/TileCrypt.h"
#include "sandbox/server/tiles/DataOutput.h"

using namespace Engine;
using namespace Veltrix::Platform::Maps::Internal;

// Each input is tried as a whole envelope, and as the DEFLATE stream behind a sound header and the cipher.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TileCoord coord(4, 5, 9);
    Sandbox::Tiles::DataOutput sealed;
    sealed.Number(BundleUtils::MAGIC).Number(BundleUtils::VERSION).Number<int32_t>(0).Number<int64_t>(0);
    sealed.Run(TileCrypt(coord, BundleUtils::VERSION, 0, 0).Transform({data, size}));

    for (const Bytes& envelope : {Bytes(data, data + size), sealed.Take()}) {
        try {
            BundleUtils::ExpandStream(coord, envelope);
        } catch (const FormatError&) {
        }
    }
    return 0;
}
