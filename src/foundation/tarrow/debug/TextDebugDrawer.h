#pragma once

#include "foundation/tarrow/debug/DebugDrawers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarrow {

/// The point of a block of text that lies on the origin.
enum class AnchorPosition { TopLeft = 1, TopRight, BottomLeft, BottomRight, Center };

/// Text in a 14-segment font. Blank lines vanish.
class TextDebugDrawer final : public PrimitiveDebugDrawer {
public:
    /// The segments of a glyph cell, by their bits in a glyph's mask. The cell's nine points are numbered in
    /// rows from the top left; the mid bars and diagonals meet at its centre.
    enum class Location : int16_t {
        H_Top = 1 << 0,          ///< 0-2
        H_Bottom = 1 << 1,       ///< 6-8
        H_MidLeft = 1 << 2,      ///< 3-4
        H_MidRight = 1 << 3,     ///< 4-5
        V_TopLeft = 1 << 4,      ///< 0-3
        V_TopMid = 1 << 5,       ///< 1-4
        V_TopRight = 1 << 6,     ///< 2-5
        V_BottomLeft = 1 << 7,   ///< 3-6
        V_BottomMid = 1 << 8,    ///< 4-7
        V_BottomRight = 1 << 9,  ///< 5-8
        D_TopLeft = 1 << 10,     ///< 0-4
        D_TopRight = 1 << 11,    ///< 2-4
        D_BottomLeft = 1 << 12,  ///< 4-6
        D_BottomRight = 1 << 13, ///< 4-8
    };

    TextDebugDrawer(std::string_view text, Color color, float fontSize,
                    AnchorPosition anchor = AnchorPosition::TopLeft);
    void Draw() override;

private:
    float GetHorizontalAnchorOffset(AnchorPosition anchor) const;
    float GetVerticalAnchorOffset(AnchorPosition anchor) const;
    void DrawCharacter(char16_t character, Vector2 topLeft) const;
    void DrawSegment(int segment, Vector2 topLeft) const;

    std::vector<std::u16string> m_textLines;
    float m_fontSize;
    Vector2 m_anchorPosition;
};

} // namespace Tarrow
