#include "ar/net/marker/MarkerMetadata.h"
#include "core/barcodes/ZXingMarkerGenerator.h"
#include "engine/base/Encoding.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

#include <cstdlib>

using namespace Veltrix::Ormek;

namespace {

// Metadata that was read writes a marker text that reads back as the same metadata.
void ReadBack(Engine::ByteView bytes)
{
    try {
        const MarkerMetadata metadata = BasicMetadataSerializer().Deserialize(bytes);
        const std::optional<Engine::Bytes> again =
            Engine::Encoding::FromBase64(ZXingMarkerGenerator::MarkerText(metadata.Serialize()));
        const MarkerMetadata read = BasicMetadataSerializer().Deserialize(*again);
        if (read.SessionIdentifier != metadata.SessionIdentifier || read.Source != metadata.Source
            || read.Data != metadata.Data)
            std::abort();
    } catch (const Engine::FormatError&) {
    } catch (const Engine::InvalidOperationError&) { // a length past the budget
    }
}

} // namespace

// The text of a QR code that a camera saw, and the bytes it carries.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Engine::LogSink quiet([](Engine::LogLevel, std::string_view) {});
    const Engine::ByteView bytes(data, size);
    ReadBack(bytes);
    if (const std::optional<Engine::Bytes> decoded = Engine::Encoding::FromBase64(Engine::AsText(bytes)))
        ReadBack(*decoded);
    return 0;
}
