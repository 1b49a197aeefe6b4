#include "foundation/tarrow/debug/TextDebugDrawer.h"

#include "engine/base/Text.h"
#include "engine/debug/DebugLines.h"
#include "foundation/tarrow/values/BitField.h"

namespace Tarrow {
namespace {

// In units of the font size.
constexpr float FONT_WIDTH = 0.6f;
constexpr float FONT_HEIGHT = 1;
constexpr float CHARACTER_SPACING = 0.15f;

using Location = TextDebugDrawer::Location;

/// Joins two of a cell's nine points, which are numbered in rows from the top left.
struct Segment {
    int m_startOffset;
    int m_endOffset;
};

// clang-format off
/// By their bits in a glyph, as in Location.
constexpr Segment SEGMENTS[] = {
    {0, 2}, {6, 8}, {3, 4}, {4, 5},                 // top, bottom, and the halves of the middle bar
    {0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, // uprights
    {0, 4}, {2, 4}, {4, 6}, {4, 8},                 // diagonals
};
constexpr int SEGMENT_COUNT = std::size(SEGMENTS);

/// Both halves of the middle bar and the four diagonals: 15372.
constexpr int INVALID_GLYPH = BitField::SetFlag(
    BitField::SetFlag(BitField::SetFlag(Location::H_MidLeft, Location::H_MidRight), Location::D_TopLeft),
    BitField::SetFlag(BitField::SetFlag(Location::D_TopRight, Location::D_BottomLeft), Location::D_BottomRight));
static_assert(INVALID_GLYPH == 15372 && SEGMENT_COUNT == 14);

constexpr std::pair<char16_t, int> GLYPHS[] = {
    {' ', 0},     {'-', 12},    {'+', 300},  {',', 4096}, {'.', 256},  {'=', 14},   {'/', 6144}, {'\\', 9216},
    {'<', 10240}, {'>', 5120},  {'\'', 32},  {'`', 1024}, {'?', 345},  {'$', 831},  {'a', 733},  {'b', 875},
    {'c', 147},   {'d', 867},   {'e', 159},  {'f', 157},  {'g', 667},  {'h', 732},  {'i', 291},  {'j', 706},
    {'k', 10388}, {'l', 146},   {'m', 4048}, {'n', 9936}, {'o', 723},  {'p', 221},  {'q', 8915}, {'r', 8413},
    {'s', 9759},  {'t', 289},   {'u', 722},  {'v', 6288}, {'w', 13040}, {'x', 15360}, {'y', 3328}, {'z', 6147},
    {'0', 6867},  {'1', 576},   {'2', 207},  {'3', 591},  {'4', 604},  {'5', 543},  {'6', 671},  {'7', 593},
    {'8', 735},   {'9', 605},
};
// clang-format on

int GlyphOf(char16_t character)
{
    const auto found = std::ranges::find(GLYPHS, character, &std::pair<char16_t, int>::first);
    return found == std::end(GLYPHS) ? INVALID_GLYPH : found->second;
}

Vector2 CellPoint(int index)
{
    return {static_cast<float>(index % 3) * FONT_WIDTH / 2, static_cast<float>(-(index / 3)) * FONT_HEIGHT / 2};
}

/// How much of a row of cells lies before the anchor: all of it for the far side's anchors, half for the centre.
float ExtentBefore(AnchorPosition anchor, bool isOnFarSide, size_t cells, float cellSize)
{
    const auto count = static_cast<float>(cells);
    const float extent = count * cellSize + (count - 1) * CHARACTER_SPACING;
    if (anchor == AnchorPosition::Center)
        return extent / 2;
    return isOnFarSide ? extent : 0;
}

} // namespace

TextDebugDrawer::TextDebugDrawer(std::string_view text, Color color, float fontSize, AnchorPosition anchor)
    : PrimitiveDebugDrawer(color)
    , m_fontSize(fontSize)
{
    std::string lowered = Text::ToLower(text);
    std::ranges::replace(lowered, '\r', '\n');
    for (const std::string& line : Text::Split(lowered, '\n')) {
        if (!line.empty())
            m_textLines.push_back(Text::ToUtf16(line));
    }
    m_anchorPosition = Vector2{GetHorizontalAnchorOffset(anchor), GetVerticalAnchorOffset(anchor)} * fontSize;
}

float TextDebugDrawer::GetHorizontalAnchorOffset(AnchorPosition anchor) const
{
    size_t longest = 0;
    for (const std::u16string& line : m_textLines)
        longest = std::max(longest, line.size());
    const bool isRight = anchor == AnchorPosition::TopRight || anchor == AnchorPosition::BottomRight;
    return -ExtentBefore(anchor, isRight, longest, FONT_WIDTH);
}

float TextDebugDrawer::GetVerticalAnchorOffset(AnchorPosition anchor) const
{
    const bool isBottom = anchor == AnchorPosition::BottomLeft || anchor == AnchorPosition::BottomRight;
    return ExtentBefore(anchor, isBottom, m_textLines.size(), FONT_HEIGHT);
}

void TextDebugDrawer::Draw()
{
    Vector2 pen = m_anchorPosition;
    for (const std::u16string& line : m_textLines) {
        for (const char16_t character : line) {
            DrawCharacter(character, pen);
            pen.x += m_fontSize * (FONT_WIDTH + CHARACTER_SPACING);
        }
        pen = {m_anchorPosition.x, pen.y - m_fontSize * (FONT_HEIGHT + CHARACTER_SPACING)};
    }
}

void TextDebugDrawer::DrawCharacter(char16_t character, Vector2 topLeft) const
{
    const int glyph = GlyphOf(character);
    for (int segment = 0; segment < SEGMENT_COUNT; ++segment) {
        if (BitField::IsFlagSet(glyph, 1 << segment))
            DrawSegment(segment, topLeft);
    }
}

void TextDebugDrawer::DrawSegment(int segment, Vector2 topLeft) const
{
    const auto place = [&](int point) { return Vector3::FromXY(topLeft + CellPoint(point) * m_fontSize); };
    LineBatch(LineBatch::Mode::Lines, GetColor())
        .Vertex(place(SEGMENTS[segment].m_startOffset))
        .Vertex(place(SEGMENTS[segment].m_endOffset));
}

} // namespace Tarrow
