#include "platform/social/screens/TruncateTextUtil.h"

#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "platform/social/screens/LocalizedText.h"

#include <cmath>

namespace Veltrix::Platform::CrossGameSocial {

namespace {

bool IsLineBreak(char32_t code)
{
    return code == U'\n' || code == U'\r';
}

/// The characters before `end`, as text.
std::string Before(const MarkedText& text, size_t end)
{
    std::u32string codes;
    for (size_t i = 0; i < end; ++i)
        codes.push_back(text.characters[i].code);
    return Text::FromCodePoints(codes);
}

/// Cuts the last kept line back until it and the suffix are narrower than the label. The test counts the width of
/// the character at the cut although the result leaves it out.
std::string LeftToRight(const TruncateTextUtil::Setter& setter, float width, const MarkedText& text,
                        const TextBlock& block, const std::string& suffix, int maxLines)
{
    const auto places = block.Places();
    const auto lines = block.Lines();
    const float suffixWidth = setter.layOut(suffix, std::nullopt).Size().x;
    const size_t lineStart = lines[size_t(maxLines) - 1].first;
    const float x0 = places[lineStart].x;
    size_t last = lines[size_t(maxLines)].first - 1;
    const auto widthTo = [&](size_t v) { return suffixWidth + (places[v].x + places[v].advance - x0); };

    float kept = widthTo(last);
    size_t cut = last;
    while (kept >= width && cut > lineStart) {
        --cut;
        if (places[cut].advance == 0)
            continue;
        last = cut;
        kept = widthTo(last);
    }
    if (IsLineBreak(text.characters[cut].code)) {
        while (cut + 1 < places.size() && kept + places[cut + 1].advance < width
               && IsLineBreak(text.characters[cut + 1].code)) {
            kept += places[cut + 1].advance;
            ++cut;
        }
    }
    return Before(text, cut) + suffix;
}

std::string Joined(const std::vector<std::string>& words, size_t first)
{
    std::string joined;
    for (size_t i = first; i < words.size(); ++i) {
        if (i > first)
            joined += ' ';
        joined += words[i];
    }
    return joined;
}

/// Keeps as many of the last words as fit after the suffix. Shaped text is in display order, so the last words are
/// the start of the sentence.
std::string RightToLeft(const TruncateTextUtil::Setter& setter, float width, const std::string& labelText,
                        const std::string& suffix, int maxLines)
{
    std::vector<std::string> words;
    for (size_t start = 0;;) {
        const size_t space = labelText.find(' ', start);
        words.push_back(labelText.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos)
            break;
        start = space + 1;
    }
    // Numbers and left-to-right names inside the sentence stay in one piece.
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        while (i + 1 < words.size() && !RtlExt::IsRtl(words[i]) && !RtlExt::IsRtl(words[i + 1])) {
            words[i] += " " + words[i + 1];
            words.erase(words.begin() + std::ptrdiff_t(i) + 1);
        }
    }

    size_t fitting = 0;
    for (size_t n = 1; n <= words.size(); ++n) {
        if (setter.layOut(suffix + Joined(words, words.size() - n), width).Lines().size() > size_t(maxLines))
            break;
        fitting = n;
    }
    return suffix + Joined(words, words.size() - fitting);
}

} // namespace

std::string TruncateTextUtil::GetText(Label& label, const std::string& labelText, std::optional<std::string> suffix,
                                      std::optional<int> maxLines)
{
    const std::string cutSuffix = suffix ? *suffix : std::string(DefaultSuffix);
    const int lines = maxLines.value_or(DefaultMaxLines);
    // Right-to-left lines stack upwards, so that the shaped text's first line, the sentence's end, is the lowest.
    // Set from the spacing's size: measuring the same label twice keeps its sign.
    const float spacing = std::abs(label.LineSpacing());
    label.SetText(labelText);
    label.SetLineSpacing(RtlExt::IsRtl(labelText) ? -spacing : spacing);
    const float width = RectTransform::RectOf(&label.GetSceneObject()).width;
    const Setter setter{[&label](std::string_view text) { return label.Mark(text); },
                        [&label](std::string_view text, std::optional<float> at) { return label.LayOut(text, at); }};
    return GetText(setter, width, labelText, cutSuffix, lines);
}

std::string TruncateTextUtil::GetText(const Setter& setter, float width, const std::string& labelText,
                                      const std::string& suffix, int maxLines)
{
    if (maxLines < 1)
        throw ArgumentError("A text is cut to one line at least, not {}", maxLines);
    const TextBlock block = setter.layOut(labelText, width);
    if (block.Lines().size() <= size_t(maxLines))
        return labelText;
    if (RtlExt::IsRtl(labelText))
        return RightToLeft(setter, width, labelText, suffix, maxLines);
    return LeftToRight(setter, width, setter.mark(labelText), block, suffix, maxLines);
}

} // namespace Veltrix::Platform::CrossGameSocial
