#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/text/Markup.h"

#include <span>

namespace Engine {

/// How a text is to be set.
struct TextSetting {
    float fontSize = 20;
    float lineSpacing = 1;
    float maxWidth = Math::INFINITE;
    bool isBold = false;

    bool operator==(const TextSetting&) const = default;
};

/// A marked-up text broken into lines. Lengths count right and down from the block's top left corner.
class TextBlock {
public:
    /// One for each character of the text.
    struct Place {
        float x = 0; ///< From the start of its line.
        float advance = 0;
        float size = 0;
    };

    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0; ///< Without blanks at its end.
        float top = 0;
        float baseline = 0;
        float bottom = 0;
    };

    /// Lines break after blanks, hyphens and underscores and around ideographs; a word that fits no line is cut
    /// anywhere.
    void Set(const MarkedText& text, const TextSetting& setting);

    std::span<const Place> Places() const { return m_places; }
    /// At least one, once it is set.
    std::span<const Line> Lines() const { return m_lines; }
    Vector2 Size() const { return m_size; }
    /// Allows for rounding.
    bool FitsIn(Vector2 room) const;
    /// Whether a word was too long for a line and was cut within itself.
    bool CutsWords() const { return m_cutsWords; }

private:
    size_t FindLineEnd(const MarkedText& text, size_t first, float maxWidth);
    void AddLine(const MarkedText& text, size_t first, size_t end, const TextSetting& setting);

    std::vector<Place> m_places;
    std::vector<Line> m_lines;
    Vector2 m_size;
    bool m_cutsWords = false;
};

} // namespace Engine
