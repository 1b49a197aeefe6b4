#include "engine/base/Error.h"
#include "engine/graphics/Png.h"
#include "engine/graphics/Texture.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cstdlib>

using namespace Engine;

// Pictures come in downloaded bundles. One that decodes is written and read back to the same pixels.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Runtime runtime;
    Texture texture;
    try {
        Png::Decode({data, size}, texture);
    } catch (const FormatError&) {
        return 0;
    }
    Texture again;
    Png::Decode(Png::Encode(texture), again);
    if (again.Size() != texture.Size() || !std::ranges::equal(again.Pixels(), texture.Pixels()))
        std::abort();
    return 0;
}
