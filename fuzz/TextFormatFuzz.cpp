#include "engine/base/Bytes.h"
#include "engine/base/Text.h"

using namespace Engine;

// Formats come with downloaded translations, and dates with replies.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = AsText({data, size});
    DateTime::Parse(text);
    try {
        Text::FormatIn("fr-FR", text, "é😀", INT64_MIN, 0, -999.995, 1e-30f, 1e300, DateTime::Max(), Duration::Min());
    } catch (const FormatError&) {
    }
    return 0;
}
