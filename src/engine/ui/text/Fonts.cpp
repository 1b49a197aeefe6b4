/*
 * Loads the two font faces through FreeType at first use and answers questions about measures and
 * glyph pictures from caches. Advances are kept in font-relative units for as long as the typeface
 * lives, while pictures are rendered per pixel size and packed into texture pages. Those pages and
 * the glyph table that points into them live in one Atlas, so that they are dropped together.
 */
#include "engine/ui/text/Fonts.h"

#include "engine/base/Error.h"
#include "engine/base/ProcessWide.h"
#include "engine/graphics/Texture.h"
#include "engine/ports/HostSettings.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <unordered_map>

namespace Engine::Fonts {

namespace {

/// Pages of glyph pictures, each filled shelf by shelf.
class Atlas {
public:
    static constexpr int SIDE = 512;
    static constexpr size_t MAX_PAGES = 12;

    bool IsLarge() const { return m_pages.size() > MAX_PAGES; }

    Glyph Add(const FT_GlyphSlotRec& slot)
    {
        const Vector2Int size{static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows)};
        // The largest side allowed is 510: from a pen at 1 it ends at 511 and leaves one texel of
        // gap on a page of 512. Empty or unsuitable pictures give a glyph without a texture.
        if (std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > SIDE - 2 * GAP
            || slot.bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
            return {};
        const Vector2Int corner = Reserve(size);
        const std::span<Color32> pixels = m_pages.back()->WritablePixels();
        for (int y = 0; y < size.y; ++y) {
            // FreeType's rows run from the top down and the page's from the bottom up, so with 10
            // rows, y = 0 reads row 9. Only alpha is written, as the page is already white.
            const unsigned char* row = slot.bitmap.buffer + (size.y - 1 - y) * slot.bitmap.pitch;
            for (int x = 0; x < size.x; ++x)
                At(pixels, (corner.y + y) * SIDE + corner.x + x).a = row[x];
        }
        // The box starts at the picture's lower edge: with a top of 12 and 15 rows it begins 3
        // pixels below the baseline.
        const Vector2 bearing = Vector2Int{slot.bitmap_left, slot.bitmap_top - size.y}.ToVector2();
        return {m_pages.back().get(), Rect::FromMinMax(corner.ToVector2() / SIDE, (corner + size).ToVector2() / SIDE),
                Rect::FromMinMax(bearing, bearing + size.ToVector2())};
    }

    std::unordered_map<uint64_t, Glyph> glyphs;

private:
    static constexpr int GAP = 1; ///< Keeps filtering from mixing neighbours.

    Vector2Int Reserve(Vector2Int size)
    {
        // At x = 500 a glyph 20 wide would need 521 texels, so it starts a new shelf above the
        // tallest glyph of this one. The page check comes second because the new shelf may no
        // longer fit.
        if (m_pen.x + size.x + GAP > SIDE)
            m_pen = {GAP, m_shelfTop + GAP};
        if (m_pages.empty() || m_pen.y + size.y + GAP > SIDE) {
            m_pages.push_back(std::make_unique<Texture>(SIDE, SIDE, Color::White().WithAlpha(0)));
            m_pen = {GAP, GAP};
            m_shelfTop = 0;
        }
        m_shelfTop = std::max(m_shelfTop, m_pen.y + size.y);
        return std::exchange(m_pen, m_pen + Vector2Int{size.x + GAP, 0});
    }

    // Held by pointer, so the textures that glyphs refer to stay put when the list grows.
    std::vector<std::unique_ptr<Texture>> m_pages;
    Vector2Int m_pen;
    int m_shelfTop = 0;
};

class Typeface {
public:
    Typeface()
    {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            throw IoError("The font engine cannot start");
        // Handed over before the fonts are opened, so that the library is released if Open throws.
        m_library.reset(library);
        m_regular = Open(HostSettings::Find(REGULAR_SETTING).value_or(CORVANE_REGULAR_FONT));
        m_bold = Open(HostSettings::Find(BOLD_SETTING).value_or(CORVANE_BOLD_FONT));
    }

    FT_Face Face(bool isBold) const { return isBold ? m_bold : m_regular; }

    std::unordered_map<uint64_t, float> advances;

private:
    FT_Face Open(const std::string& path) const
    {
        FT_Face face = nullptr;
        if (FT_New_Face(m_library.get(), path.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face))
            throw IoError("'{}' cannot be read as a scalable font", path);
        return face;
    }

    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> m_library{nullptr, FT_Done_FreeType}; ///< Owns the faces.
    FT_Face m_regular = nullptr;
    FT_Face m_bold = nullptr;
};

ProcessWide<Typeface> s_typeface;
ProcessWide<Atlas> s_atlas;

uint64_t KeyOf(char32_t character, bool isBold, int pixelSize = 0)
{
    // The character fills the upper half, and the size sits above the bold bit: size 20 in bold
    // makes the lower half 41. Advances leave the size at 0.
    return uint64_t{character} << 32 | static_cast<uint64_t>(pixelSize) << 1 | uint64_t{isBold};
}

float InEms(FT_Face face, long units)
{
    return static_cast<float>(units) / face->units_per_EM;
}

} // namespace

float Ascent()
{
    const FT_Face face = s_typeface->Face(false);
    return InEms(face, face->ascender);
}

float Descent()
{
    const FT_Face face = s_typeface->Face(false);
    // FreeType gives the descender as negative below the baseline; the sign is turned to make it a
    // distance.
    return InEms(face, -face->descender);
}

float Advance(char32_t character, bool isBold)
{
    const auto [entry, isNew] = s_typeface->advances.try_emplace(KeyOf(character, isBold));
    const FT_Face face = s_typeface->Face(isBold);
    // Unscaled units do not depend on the pixel size that GetGlyph last set on the shared face. A
    // failed lookup keeps its entry of 0 and is not tried again.
    if (FT_Fixed units = 0;
        isNew && FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units) == 0)
        entry->second = InEms(face, units);
    return entry->second;
}

Glyph GetGlyph(char32_t character, bool isBold, int pixelSize)
{
    const FT_Face face = s_typeface->Face(isBold);
    const auto [entry, isNew] = s_atlas->glyphs.try_emplace(KeyOf(character, isBold, pixelSize));
    // The face has one glyph slot, which the next load overwrites, so the picture is copied into
    // the atlas at once. A character that fails or draws nothing stays cached as an empty glyph.
    if (isNew && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0
        && FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0)
        entry->second = s_atlas->Add(*face->glyph);
    return entry->second;
}

void TrimAtlas()
{
    if (s_atlas->IsLarge())
        *s_atlas = {};
}

} // namespace Engine::Fonts
