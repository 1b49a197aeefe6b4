#include "engine/base/Bytes.h"
#include "engine/base/Text.h"
#include "engine/ui/text/TextBlock.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/TruncateTextUtil.h"

#include <cstdlib>

namespace {

using Veltrix::Platform::CrossGameSocial::TruncateTextUtil;
using Veltrix::Platform::CrossGameSocial::RtlExt::IsRtl;
using Veltrix::Platform::CrossGameSocial::RtlExt::RtlFix;

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

// Any text, shaped when it reads right to left, cut to a few lines of a narrow label: the result is valid text, the
// text itself when it fits, otherwise a piece of it with the suffix on the side its direction puts it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const float width = 20 + float(data[0]) * 2;
    const int maxLines = 1 + data[1] % 3;
    std::string text(Engine::AsText({data + 2, size - 2}));
    if (!Engine::Text::IsValidUtf8(text))
        return 0;
    if (IsRtl(text)) {
        RtlFix(text);
        Check(Engine::Text::IsValidUtf8(text));
    }

    const TruncateTextUtil::Setter setter{[](std::string_view each) { return Engine::MarkedText::Literal(each); },
                                          [](std::string_view each, std::optional<float> at) {
                                              Engine::TextBlock block;
                                              block.Set(
                                                  Engine::MarkedText::Literal(each),
                                                  {.fontSize = 16, .maxWidth = at.value_or(Engine::Math::INFINITE)});
                                              return block;
                                          }};
    const std::string suffix = "...";
    const std::string cut = TruncateTextUtil::GetText(setter, width, text, suffix, maxLines);
    Check(Engine::Text::IsValidUtf8(cut));
    if (cut == text)
        return 0;
    Check(cut.size() >= suffix.size());
    if (IsRtl(text)) {
        Check(cut.starts_with(suffix) && text.ends_with(cut.substr(suffix.size())));
        Check(setter.layOut(cut, width).Lines().size() <= size_t(maxLines) || cut == suffix);
    } else {
        Check(cut.ends_with(suffix) && text.starts_with(cut.substr(0, cut.size() - suffix.size())));
        Check(cut.size() - suffix.size() < text.size());
    }
    return 0;
}
