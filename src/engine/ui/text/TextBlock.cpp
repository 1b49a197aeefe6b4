/*
 * Breaks marked text into lines and measures them, without drawing anything. Set first gives each
 * character its size and advance, then alternates between FindLineEnd, which chooses where a line
 * stops by adding up those advances, and AddLine, which places the characters and stacks the line
 * after the previous one. Both read m_places, so it has to be filled before the first line is
 * sought. The lines cover the text without gaps, each starting where the last one ended.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/ui/text/Fonts.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float TOLERANCE = 0.05f;
constexpr float SPRITE_ADVANCE = 1.15f;
constexpr float SPACES_PER_TAB = 4;

bool IsBlank(char32_t code)
{
    return code <= U' ' || code == U'\u200B' || code == U'\u3000';
}

/// Scripts that are written without blanks, and inline sprites.
bool StandsAlone(char32_t code)
{
    return (code >= 0x3040 && code <= 0x9FFF) || code == MarkedCharacter::SPRITE;
}

// The result is for a size of 1; Set multiplies it by the character's size. Sprites are tested
// first, so a fixed cell width does not change them.
float AdvanceOf(const MarkedCharacter& character, bool isBold)
{
    if (character.sprite >= 0)
        return SPRITE_ADVANCE;
    if (character.cellWidth > 0 && character.code >= U' ')
        return character.cellWidth;
    if (character.code == U'\t')
        return SPACES_PER_TAB * Fonts::Advance(U' ', isBold);
    return character.code < U' ' ? 0 : Fonts::Advance(character.code, isBold);
}

} // namespace

void TextBlock::Set(const MarkedText& text, const TextSetting& setting)
{
    m_places.clear();
    m_lines.clear();
    m_size = {};
    m_cutsWords = false;
    for (const MarkedCharacter& character : text.characters) {
        const float size = std::max(setting.fontSize * character.sizeFactor + character.sizeOffset, 0.f);
        m_places.push_back({.advance = size * AdvanceOf(character, setting.isBold || character.isBold), .size = size});
    }

    const size_t count = text.characters.size();
    // Ends because FindLineEnd returns more than first whenever characters remain.
    for (size_t first = 0; first < count; first = m_lines.back().end)
        AddLine(text, first, FindLineEnd(text, first, setting.maxWidth), setting);
    // An empty text still gets one line, and "a\n" gets a second, empty one after its break.
    if (count == 0 || text.characters.back().code == U'\n')
        AddLine(text, count, count, setting);
    // With a negative spacing the later lines stand above the first: the block still starts at its top.
    const float top = std::min_element(m_lines.begin(), m_lines.end(), [](const Line& a, const Line& b) {
                          return a.top < b.top;
                      })->top;
    if (top < 0) {
        m_size.y = 0;
        for (Line& line : m_lines) {
            line.top -= top;
            line.baseline -= top;
            line.bottom -= top;
            m_size.y = std::max(m_size.y, line.bottom);
        }
    }
}

bool TextBlock::FitsIn(Vector2 room) const
{
    return m_size.x <= room.x + TOLERANCE && m_size.y <= room.y + TOLERANCE;
}

size_t TextBlock::FindLineEnd(const MarkedText& text, size_t first, float maxWidth)
{
    size_t lastBreak = first;
    float width = 0;
    for (size_t i = first; i < m_places.size(); ++i) {
        const char32_t code = text.characters[i].code;
        if (code == U'\n')
            return i + 1;
        if (StandsAlone(code))
            lastBreak = i;
        width += m_places[i].advance;
        // A blank may hang over the edge: with advances of 10 and a width of 25, "ab cd" breaks
        // only at c, giving "ab " and "cd".
        if (width > maxWidth + TOLERANCE && i > first && !IsBlank(code)) {
            m_cutsWords = m_cutsWords || lastBreak == first;
            return lastBreak > first ? lastBreak : i;
        }
        // An id, a path or a file name breaks at its underscores rather than within its parts.
        if (IsBlank(code) || StandsAlone(code) || code == U'-' || code == U'_')
            lastBreak = i + 1;
    }
    return m_places.size();
}

void TextBlock::AddLine(const MarkedText& text, size_t first, size_t end, const TextSetting& setting)
{
    Line line{first, end};
    // An empty line has no characters to take its height from, so it uses the font size.
    float size = first == end ? setting.fontSize : 0;
    float x = 0;
    for (size_t i = first; i < end; ++i) {
        m_places[i].x = std::exchange(x, x + m_places[i].advance);
        size = std::max(size, m_places[i].size);
        if (!IsBlank(text.characters[i].code))
            line.width = x;
    }
    // A spacing of 1 starts at the previous bottom; 1.5 after a line from 0 to 24 starts at 36.
    if (!m_lines.empty())
        line.top = Math::LerpUnclamped(m_lines.back().top, m_lines.back().bottom, setting.lineSpacing);
    line.baseline = line.top + size * Fonts::Ascent();
    line.bottom = line.baseline + size * Fonts::Descent();
    m_lines.push_back(line);
    m_size = Max(m_size, Vector2{line.width, line.bottom});
}

} // namespace Engine
