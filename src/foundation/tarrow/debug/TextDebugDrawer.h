#pragma once

#include "foundation/tarrow/debug/DebugDrawers.h"

#include <string>
#include <vector>

namespace Tarrow {

/// The point of a block of text that lies on the origin.
enum class AnchorPosition { TopLeft = 1, TopRight, BottomLeft, BottomRight, Center };

/// Text in a 14-segment font. Blank lines vanish.
class TextDebugDrawer final : public PrimitiveDebugDrawer {
public:
    TextDebugDrawer(std::string_view text, Color color, float fontSize,
                    AnchorPosition anchor = AnchorPosition::TopLeft);
    void Draw() override;

private:
    float GetHorizontalAnchorOffset(AnchorPosition anchor) const;
    float GetVerticalAnchorOffset(AnchorPosition anchor) const;
    void DrawCharacter(char16_t character, Vector2 topLeft) const;

    std::vector<std::u16string> m_textLines;
    float m_fontSize;
    Vector2 m_anchorPosition;
};

} // namespace Tarrow
