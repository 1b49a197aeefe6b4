/*
 * Sets marked-up text into lines, measures it for layout and paints it. The text is parsed once
 * into Marked, and SetInto builds blocks from that in three caches: unwrapped for the preferred
 * width, wrapped for the preferred height, and shrunk for when the full size does not do. Shown
 * picks the wrapped or the shrunk block, and painting, link lookup and the caret all work from
 * that choice. Characters and places share one index. Setters that affect the setting of the text
 * go through Invalidate, which drops the caches and asks for a new layout.
 */
#include "engine/ui/text/Label.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/Fonts.h"

namespace Engine {

namespace {

constexpr char32_t ELLIPSIS = U'\u2026';
constexpr float CARET_WIDTH = 2;
constexpr float SHRINK_STEP = 0.94f;
/// How far a label that is not set to shrink still shrinks to keep a long word whole.
constexpr float WHOLE_WORD_SHRINK = 0.6f;

// As fractions of the font size.
constexpr float ITALIC_SLANT = 0.2f;
constexpr float RULE_THICKNESS = 0.06f;
constexpr float UNDERLINE_HEIGHT = -0.15f;
constexpr float STRIKE_HEIGHT = 0.26f;
constexpr Rect SPRITE_BOX{0.05f, -0.17f, 1.05f, 1.05f};

Rect Placed(Rect box, Vector2 origin, float scale)
{
    return Rect::FromMinMax(origin + box.Min() * scale, origin + box.Max() * scale);
}

void PaintGlyph(Painter& painter, char32_t code, bool isBold, float slant, float size, Vector2 pen, Color color)
{
    const float exactPixels = size * painter.PixelsPerUnit();
    // At size 20 and 1.5 pixels per unit the glyph is drawn at 30 pixels and scaled by 1/1.5. Size
    // 100 at 2 would need 200, so it takes the 160 pixel picture and scales it by 0.625.
    const int pixels = std::min(Math::RoundToInt(exactPixels), Fonts::MAX_PIXEL_SIZE);
    const Glyph glyph = code > U' ' && pixels > 0 ? Fonts::GetGlyph(code, isBold, pixels) : Glyph();
    if (!glyph.texture)
        return;
    // One texel to a pixel keeps it sharp; only what is larger than the atlas allows is stretched.
    const float scale =
        pixels < Fonts::MAX_PIXEL_SIZE ? 1 / painter.PixelsPerUnit() : size / static_cast<float>(pixels);
    const Rect box = Placed(glyph.box, painter.Snap(pen), scale);
    const auto corner = [&](Vector2 at) {
        const Vector2 point = box.Min() + Scale(box.Size(), at);
        // The slant leans about the baseline: at 0.2, a point 10 above it moves 2 to the right,
        // and one below it moves left.
        return UiVertex{
            {point.x + (point.y - pen.y) * slant, point.y}, glyph.uv.Min() + Scale(glyph.uv.Size(), at), color};
    };
    painter.Polygon({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, glyph.texture);
}

} // namespace

void Label::Describe(TypeBuilder<Label>& type)
{
    type.Field<&Label::m_text>("text")
        .Field<&Label::m_fontSize>("size")
        .Field<&Label::m_minFontSize>("minSize")
        .Field<&Label::m_lineSpacing>("lineSpacing")
        .Field<&Label::m_alignment>("align")
        .Field<&Label::m_sprites>("sprites", Optional)
        .Field<&Label::m_isBold>("bold")
        .Field<&Label::m_wraps>("wrap")
        .Field<&Label::m_readsMarkup>("markup")
        .Field<&Label::m_elides>("ellipsis")
        .Method<&Label::SetText>()
        .AfterLoad(&Label::Invalidate);
}

float Label::PreferredWidth() const
{
    // This has a cache of its own, so that asking for the width does not throw away the wrapped
    // block.
    return SetInto(m_unwrapped, m_fontSize, Math::INFINITE).Size().x;
}

float Label::PreferredHeight() const
{
    // Wrapping depends on the present width, so the width has to be settled first. The full font
    // size is used even if the text will be shown shrunk.
    return m_text.empty() ? 0 : SetInto(m_wrapped, m_fontSize, OwnRect().width).Size().y;
}

TextBlock Label::LayOut(std::string_view text, std::optional<float> width) const
{
    const float maxWidth = m_wraps && width && *width > 0 ? *width : Math::INFINITE;
    TextBlock block;
    block.Set(Mark(text), {m_fontSize, m_lineSpacing, maxWidth, m_isBold});
    return block;
}

MarkedText Label::Mark(std::string_view text) const
{
    return m_readsMarkup ? MarkedText::Parse(text) : MarkedText::Literal(text);
}

Rect Label::TextBounds() const
{
    const Rect rect = OwnRect();
    const Vector2 size = Shown().Size();
    // Vertical alignment counts from the top while y grows upwards, hence the inversion: at 0, a
    // text 40 high in a rectangle of 100 starts 60 up and touches the top.
    return {rect.x + (rect.width - size.x) * Along(m_alignment, Axis::Horizontal),
            rect.y + (rect.height - size.y) * (1 - Along(m_alignment, Axis::Vertical)), size.x, size.y};
}

std::optional<std::string> Label::LinkAt(Vector2 screenPoint) const
{
    const auto point = Projection::Of(GetSceneObject()).ToLocal(screenPoint);
    if (!point)
        return {};
    const TextBlock& block = Shown();
    for (const TextBlock::Line& line : block.Lines()) {
        const Vector2 pen = PenOf(line, OwnRect(), block.Size().y);
        for (size_t i = line.first; i < line.end; ++i) {
            const TextBlock::Place& place = block.Places()[i];
            // Line measures grow downwards from the top of the block. With a baseline at 16 and a
            // bottom at 20, the box starts 4 below the pen.
            const Rect box{pen.x + place.x, pen.y + line.baseline - line.bottom, place.advance, line.bottom - line.top};
            if (const int link = Marked().characters[i].link; link >= 0 && box.Contains(*point))
                return At(Marked().names, link);
        }
    }
    return {};
}

size_t Label::CaretIndexAt(Vector2 screenPoint) const
{
    const Vector2 point = Projection::Of(GetSceneObject()).ToLocal(screenPoint).value_or(Vector2());
    const Rect rect = ShiftedToCaret(OwnRect());
    const TextBlock& block = Shown();
    for (const TextBlock::Line& line : block.Lines()) {
        const Vector2 pen = PenOf(line, rect, block.Size().y);
        const bool isLast = &line == &block.Lines().back();
        // A point above the text falls to the first line and one below it to the last, since only
        // a point under a line's bottom moves on.
        if (!isLast && point.y < pen.y + line.baseline - line.bottom)
            continue;
        for (size_t i = line.first; i < line.end; ++i) {
            // The middle of a character decides: for one at 10 that is 8 wide, a point at 13 gives
            // the gap before it and one at 14 the gap after.
            if (point.x < pen.x + block.Places()[i].x + block.Places()[i].advance / 2)
                return i;
        }
        // An index equal to the end belongs to the next line in CaretBox, so on any line but the
        // last the caret stops before the final character.
        return isLast ? line.end : line.end - 1;
    }
    return 0;
}

SizeRequest Label::Measure(Axis axis)
{
    if (axis == Axis::Horizontal)
        return {.preferred = PreferredWidth()};
    const float height = PreferredHeight();
    // A label that can elide or shrink allows itself to be squeezed to nothing; any other insists
    // on its full height.
    return {.min = m_elides || m_minFontSize > 0 ? 0 : height, .preferred = height};
}

void Label::Paint(Painter& painter, Rect rect)
{
    const TextBlock& block = Shown();
    auto lines = block.Lines();
    const bool elides = m_elides && !block.FitsIn(rect.Size());
    // With line bottoms at 20, 40 and 60 and a height of 50, two lines stay and the second gets
    // the ellipsis. One line is kept however low the rectangle is.
    while (elides && lines.size() > 1 && lines.back().bottom > rect.height)
        lines = lines.first(lines.size() - 1);

    rect = ShiftedToCaret(rect);
    for (const TextBlock::Line& line : lines) {
        // The height of the lines that are left is used, so that dropped lines do not push the
        // rest off their alignment.
        Vector2 pen = PenOf(line, rect, lines.back().bottom);
        const bool isCut =
            elides && (line.width > rect.width || (&line == &lines.back() && lines.size() < block.Lines().size()));
        // A centred line of 300 in a width of 200 would start 50 outside; a cut line starts at the
        // left edge instead.
        if (isCut)
            pen.x = std::max(pen.x, rect.x);
        PaintLine(painter, line, pen, isCut ? std::optional(rect.XMax() - pen.x) : std::nullopt);
    }
    if (m_caret)
        painter.Quad(CaretBox(rect), GetColor());
}

void Label::Invalidate()
{
    m_marked.reset();
    // The settings do not include the text, so a block of the old text would pass for current if
    // they were kept.
    m_unwrapped.setting = m_wrapped.setting = m_shrunk.setting = std::nullopt;
    m_shrunkFor.reset();
    MarkLayoutDirty();
}

void Label::MarkLayoutDirty()
{
    if (RectTransform* rect = RectTransform::Find(GetSceneObject()))
        Layouts::MarkDirty(*rect);
}

const MarkedText& Label::Marked() const
{
    if (!m_marked)
        m_marked = Mark(m_text);
    return *m_marked;
}

const TextBlock& Label::SetInto(CachedBlock& cache, float fontSize, float width) const
{
    const TextSetting setting{fontSize, m_lineSpacing, m_wraps && width > 0 ? width : Math::INFINITE, m_isBold};
    // The returned block is overwritten when the same cache is set for something else, so a
    // reference to it is only good until then.
    if (cache.setting != setting) {
        cache.block.Set(Marked(), setting);
        cache.setting = setting;
    }
    return cache.block;
}

const TextBlock& Label::Shown() const
{
    const Vector2 room = OwnRect().Size();
    const bool shrinksToFit = m_minFontSize > 0 && m_minFontSize < m_fontSize;
    // A word longer than the line, such as a text's id, shrinks to be read whole rather than break within itself.
    const auto settles = [&](const TextBlock& block) {
        return !block.CutsWords() && (!shrinksToFit || block.FitsIn(room));
    };
    const TextBlock& full = SetInto(m_wrapped, m_fontSize, room.x);
    if (settles(full))
        return full;
    const float smallest = shrinksToFit ? m_minFontSize : m_fontSize * WHOLE_WORD_SHRINK;
    // From 20 with a minimum of 15 the sizes tried are about 18.8, 17.7, 16.6, 15.6 and 15. The
    // smallest is accepted even if it does not settle, which ends the loop. Remembering the room
    // skips the search until the room changes or Invalidate runs.
    for (float size = m_fontSize; m_shrunkFor != room;) {
        size = std::max(size * SHRINK_STEP, smallest);
        if (settles(SetInto(m_shrunk, size, room.x)) || size == smallest)
            m_shrunkFor = room;
    }
    return m_shrunk.block;
}

Vector2 Label::PenOf(const TextBlock::Line& line, Rect rect, float blockHeight) const
{
    return {rect.x + (rect.width - line.width) * Along(m_alignment, Axis::Horizontal),
            rect.YMax() - (rect.height - blockHeight) * Along(m_alignment, Axis::Vertical) - line.baseline};
}

Rect Label::CaretBox(Rect rect) const
{
    const TextBlock& block = Shown();
    const size_t index = std::min(*m_caret, block.Places().size());
    // The last line is left out of the search and serves as the fallback, so an index at the very
    // end of the text lands there.
    const auto& line = *std::find_if(block.Lines().begin(), block.Lines().end() - 1,
                                     [&](const TextBlock::Line& each) { return index < each.end; });
    const float x = index == line.first ? 0 : block.Places()[index - 1].x + block.Places()[index - 1].advance;
    const Vector2 pen = PenOf(line, rect, block.Size().y);
    return {pen.x + x, pen.y + line.baseline - line.bottom, CARET_WIDTH, line.bottom - line.top};
}

Rect Label::ShiftedToCaret(Rect rect) const
{
    if (!m_caret)
        return rect;
    const Rect caret = CaretBox(rect);
    // The shift is just enough to bring the caret in: with a right edge at 200 and a caret
    // reaching 232, the text moves left by 32.
    Vector2 shift = Max(rect.Min() - caret.Min(), Vector2()) + Min(rect.Max() - caret.Max(), Vector2());
    // A caret taller than the rectangle would be pushed from both edges, so the text keeps its
    // height.
    if (caret.height > rect.height)
        shift.y = 0;
    return Placed(rect, shift, 1);
}

void Label::PaintLine(Painter& painter, const TextBlock::Line& line, Vector2 pen, std::optional<float> elideAt) const
{
    const auto places = Shown().Places();
    TextBlock::Place ellipsis{.size = line.first < line.end ? places[line.first].size : m_fontSize};
    ellipsis.advance = ellipsis.size * Fonts::Advance(ELLIPSIS, m_isBold);
    for (size_t i = line.first; i < line.end; ++i) {
        // Room for the ellipsis is held back at each character: with 100 to fill and an ellipsis
        // of 12, one ending at 88 is drawn and one ending at 90 is not.
        if (elideAt && places[i].x + places[i].advance + ellipsis.advance > *elideAt)
            break;
        PaintCharacter(painter, Marked().characters[i], places[i], pen);
        ellipsis.x = std::min(places[i].x + places[i].advance, line.width);
    }
    if (elideAt)
        PaintCharacter(painter, {ELLIPSIS}, ellipsis, pen);
}

void Label::PaintCharacter(Painter& painter, const MarkedCharacter& character, const TextBlock::Place& place,
                           Vector2 pen) const
{
    pen.x += place.x;
    if (character.sprite >= 0) {
        const auto sprite = m_sprites ? m_sprites->GetSprite(At(Marked().names, character.sprite)) : nullptr;
        // Sprites keep their own colours and take only the label's alpha. The place was already
        // set aside, so drawing nothing leaves the gap.
        if (const auto texture = sprite ? sprite->GetTexture() : nullptr)
            painter.Quad(Placed(SPRITE_BOX, pen, place.size), Color::White().WithAlpha(Alpha()), texture.Get(),
                         sprite->UvRect());
        return;
    }
    const Color color = character.color ? character.color->WithAlpha(character.color->a * Alpha()) : GetColor();
    // In monospaced text each glyph stands in the middle of its cell, so that a column of them lines up.
    const bool isBold = m_isBold || character.isBold;
    Vector2 glyphPen = pen;
    // In a cell of 20, a glyph that advances 8 moves 6 to the right. The rules below use the
    // unmoved pen and span the whole cell, so they join up between characters.
    if (character.cellWidth > 0)
        glyphPen.x += (place.advance - place.size * Fonts::Advance(character.code, isBold)) / 2;
    PaintGlyph(painter, character.code, isBold, character.isItalic ? ITALIC_SLANT : 0, place.size, glyphPen, color);
    for (const auto& [isRuled, height] :
         {std::pair(character.isUnderlined, UNDERLINE_HEIGHT), {character.isStruck, STRIKE_HEIGHT}}) {
        if (isRuled)
            painter.Quad({pen.x, pen.y + height * place.size, place.advance, RULE_THICKNESS * place.size}, color);
    }
}

} // namespace Engine
