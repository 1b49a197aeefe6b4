#pragma once

#include "engine/graphics/SpriteAtlas.h"
#include "engine/ui/draw/Drawable.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/text/TextBlock.h"

namespace Engine {

/// A text, with the tags that MarkedText reads. Unlike other drawables it lets pointers pass by default.
class Label : public Drawable, public IMeasurable {
public:
    static void Describe(TypeBuilder<Label>& type);

    Label() { SetBlocksInput(false); }

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { Change(m_text, std::move(text)); }
    /// As the player reads it, without tags.
    std::string PlainText() const { return Marked().PlainText(); }

    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { Change(m_fontSize, size); }
    /// Above 0, the text shrinks as far as this to fit its rectangle. Either way a word too long for its line shrinks a
    /// little to stay whole.
    void SetMinFontSize(float size) { Change(m_minFontSize, size); }
    bool IsBold() const { return m_isBold; }
    void SetBold(bool isBold) { Change(m_isBold, isBold); }
    Alignment GetAlignment() const { return m_alignment; }
    void SetAlignment(Alignment alignment) { m_alignment = alignment; }
    bool Wraps() const { return m_wraps; }
    void SetWraps(bool wraps) { Change(m_wraps, wraps); }
    /// The step from one line's top to the next, in line heights. Below 0 the lines stack upwards.
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float lineSpacing) { Change(m_lineSpacing, lineSpacing); }
    void SetReadsMarkup(bool readsMarkup) { Change(m_readsMarkup, readsMarkup); }
    /// Whether what does not fit is left out, with an ellipsis. Otherwise it spills over the rectangle.
    void SetElides(bool elides) { m_elides = elides; }

    /// Where inline sprites are looked up. One that is missing leaves a gap.
    const Ref<SpriteAtlas>& Sprites() const { return m_sprites; }
    void SetSprites(Ref<SpriteAtlas> sprites) { m_sprites = std::move(sprites); }

    /// Without wrapping.
    float PreferredWidth() const;
    /// At its present width.
    float PreferredHeight() const;
    int LineCount() const { return static_cast<int>(Shown().Lines().size()); }
    /// Sets another text as this label would, at its font size, wrapped at that width (none: not wrapped), without
    /// changing the label.
    TextBlock LayOut(std::string_view text, std::optional<float> width) const;
    /// The characters that a text comes to in this label, one for each place of its block.
    MarkedText Mark(std::string_view text) const;
    /// Whether all of the text lies within the rectangle.
    bool Fits() const { return Shown().FitsIn(OwnRect().Size()); }
    /// Whether a word of the text, too long for the width, was broken within itself.
    bool CutsWords() const { return Shown().CutsWords(); }
    bool Elides() const { return m_elides; }
    /// Around the text as it is set, in the object's own space.
    Rect TextBounds() const;

    /// The id of the link at a point of the screen.
    std::optional<std::string> LinkAt(Vector2 screenPoint) const;
    /// For editing: the gap between characters that is nearest to a point of the screen.
    size_t CaretIndexAt(Vector2 screenPoint) const;
    /// Draws a caret before that character, and shifts the text to keep it in view.
    void SetCaret(std::optional<size_t> index) { m_caret = index; }

    SizeRequest Measure(Axis axis) override;
    void Paint(Painter& painter, Rect rect) override;

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }

private:
    /// A block, and what it was last set for.
    struct CachedBlock {
        TextBlock block;
        std::optional<TextSetting> setting;
    };

    template <class T>
    void Change(T& field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        Invalidate();
    }

    void Invalidate();
    void MarkLayoutDirty();
    Rect OwnRect() const { return RectTransform::RectOf(&GetSceneObject()); }
    const MarkedText& Marked() const;
    const TextBlock& SetInto(CachedBlock& cache, float fontSize, float width) const;
    const TextBlock& Shown() const;
    /// Where the baseline of a line of the shown block starts, in the object's own space.
    Vector2 PenOf(const TextBlock::Line& line, Rect rect, float blockHeight) const;
    Rect CaretBox(Rect rect) const;
    Rect ShiftedToCaret(Rect rect) const;
    void PaintLine(Painter& painter, const TextBlock::Line& line, Vector2 pen, std::optional<float> elideAt) const;
    void PaintCharacter(Painter& painter, const MarkedCharacter& character, const TextBlock::Place& place,
                        Vector2 pen) const;

    std::string m_text;
    float m_fontSize = 20;
    float m_minFontSize = 0;
    float m_lineSpacing = 1;
    Alignment m_alignment = Alignment::Center;
    Ref<SpriteAtlas> m_sprites;
    bool m_isBold = false;
    bool m_wraps = true;
    bool m_readsMarkup = true;
    bool m_elides = false;

    std::optional<size_t> m_caret;
    mutable std::optional<MarkedText> m_marked;
    mutable CachedBlock m_unwrapped;
    mutable CachedBlock m_wrapped;
    mutable CachedBlock m_shrunk;
    mutable std::optional<Vector2> m_shrunkFor;
};

} // namespace Engine
