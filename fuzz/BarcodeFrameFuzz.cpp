#include "social/friends/camera/UIBarcodeScanner.h"

#include <cstdlib>
#include <cstring>
#include <vector>

// A camera frame: two bytes of width, then RGBA pixels. Any picture decodes to a code or to none, and a size that
// claims more pixels than there are is refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int width = data[0] | (data[1] << 8);
    std::vector<uint32_t> pixels((size - 2) / sizeof(uint32_t));
    if (!pixels.empty())
        std::memcpy(pixels.data(), data + 2, pixels.size() * sizeof(uint32_t));
    const int height = width > 0 ? static_cast<int>(pixels.size() / static_cast<size_t>(width)) : 0;
    // A claimed size beyond the pixels must be refused, not read.
    if (Tavro::DecodeBarcode(pixels, width, height + 1) && pixels.size() < static_cast<size_t>(width) * (height + 1))
        std::abort();
    Tavro::DecodeBarcode(pixels, width, height);
    return 0;
}
