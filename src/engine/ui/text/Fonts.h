#pragma once

#include "engine/math/Rect.h"

#include <string_view>

namespace Engine {

class Texture;

/// The picture of a character: white, with its shape in the alpha.
struct Glyph {
    const Texture* texture = nullptr; ///< None for a character that draws nothing.
    Rect uv;
    Rect box; ///< In pixels, from the pen on the baseline.
};

/// The one typeface of the UI, regular and bold. Measures are fractions of the font size, and do not depend on
/// the screen. A file that cannot be read is an IoError at first use.
namespace Fonts {

/// The host settings that name the files. Without them, those found when the client was built are used.
inline constexpr std::string_view REGULAR_SETTING = "ui.font";
inline constexpr std::string_view BOLD_SETTING = "ui.boldFont";

inline constexpr int MAX_PIXEL_SIZE = 160;

float Ascent();
float Descent();
float Advance(char32_t character, bool isBold);

/// Drawn into an atlas when first asked for. The size is from 1 to MAX_PIXEL_SIZE.
Glyph GetGlyph(char32_t character, bool isBold, int pixelSize);
/// Empties the atlas if it has grown large. Glyphs given out before are then void.
void TrimAtlas();

} // namespace Fonts

} // namespace Engine
