/*
 * Declares a component that remembers its original size and the last safe area it handled, and
 * resizes only when that area changes.
 */
#pragma once

#include "engine/ui/RectTransform.h"

namespace Tavro {

/// Grows its rectangle by the screen's unsafe insets on the chosen sides.
class AdjustWithSafeArea final : public Component {
public:
    enum class VerticalAdjustment { None, Top, Bottom, Both };
    enum class HorizontalAdjustment { None, Left, Right, Both };

    static void Describe(TypeBuilder<AdjustWithSafeArea>& type);

private:
    // Taken before the first OnUpdate, so the stored size contains no inset yet.
    void OnAwake() override { m_originalSize = RectTransform::Of(*this).SizeDelta(); }
    void OnUpdate() override;

    void Grow(Axis axis, bool atLowerEdge, bool atUpperEdge);

    // With None on an axis, that axis is never resized.
    HorizontalAdjustment m_horizontalAdjustment = HorizontalAdjustment::None;
    VerticalAdjustment m_verticalAdjustment = VerticalAdjustment::None;
    Vector2 m_originalSize;
    Rect m_lastSafeArea;
};

} // namespace Tavro
