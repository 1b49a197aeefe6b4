/*
 * Converts colours between float channels, bytes, hexadecimal text and hue, saturation and value.
 * Text passes through Color32 in both directions, so it carries steps of 1/255 and nothing outside
 * 0 to 1.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine {

std::optional<Color> Color::ParseHex(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const size_t width = text.size() > 4 ? 2 : 1;
    uint8_t channels[4] = {0, 0, 0, 255};
    // With three or six digits the loop ends before the fourth channel, which stays at 255,
    // opaque.
    for (size_t i = 0; i < text.size() / width; ++i) {
        const std::string_view digits = text.substr(i * width, width);
        // Parsing stops at the first character that is no hex digit, so "1G" ends early and is
        // refused.
        if (std::from_chars(digits.begin(), digits.end(), channels[i], 16).ptr != digits.end())
            return std::nullopt;
        // A short digit stands for itself twice: 8 becomes 0x88, and F becomes 0xFF.
        channels[i] *= width == 1 ? 0x11 : 1;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]}.ToColor();
}

Color Color::FromHsv(float hue, float saturation, float value)
{
    // The three channels are one wave read at different offsets. For hue 0, red has sector 5,
    // which clamps to 0 and gives the full value; green at 3 and blue at 1 both clamp to 1 and
    // drop to value * (1 - saturation).
    const auto channel = [&](float offset) {
        const float sector = Math::Repeat(offset + hue * 6, 6);
        return value * (1 - saturation * Math::Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

std::string Color::ToHex(bool withAlpha) const
{
    const Color32 bytes = Color32::From(*this);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a).substr(0, withAlpha ? 8 : 6);
}

Color32 Color32::From(Color color)
{
    // Truncate limits what does not fit: a channel of 1.5 gives 255, and a negative one or NaN
    // gives 0.
    const auto toByte = [](float channel) { return Math::Truncate<uint8_t>(Math::Round(channel * 255)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

} // namespace Engine
