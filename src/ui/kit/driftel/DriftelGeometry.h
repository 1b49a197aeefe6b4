#pragma once

#include "ui/kit/driftel/DriftelScrollRectCell.h"

namespace Nerin {

/// The measures of a list of equal cells. The scroller counts from the first item to the last; the view counts
/// cells from the head of the list to the head of the viewport.
struct DriftelGeometry {
    float CellInterval() const;
    float ScrollOffset() const { return CellInterval() * (reuseMarginCount + 1); }
    DriftelScrollSize ScrollSize() const;

    // In cells.
    float ViewportLength() const;
    float PaddingHeadLength() const;
    float ContentLength() const;
    float MaxScrollPosition() const { return ContentLength() - ViewportLength(); }
    bool IsScrollable() const { return MaxScrollPosition() > 0; }

    float ToScrollViewPosition(float scrollerPosition) const;
    /// 0 for a list that fits its viewport.
    float ToScrollerPosition(float viewPosition) const;
    /// Where the scroller shows the item at the viewport's head (0), middle (0.5) or tail (1).
    float ToScrollerPosition(float item, float alignment) const;

    int itemCount = 0;
    float reuseMarginCount = 0;
    // In the viewport's units.
    float viewportSize = 0;
    float cellSize = 0;
    float spacing = 0;
    float paddingHead = 0;
    float paddingTail = 0;

private:
    float Pitch() const;
    float ScrollerRange() const { return static_cast<float>(std::max(itemCount - 1, 1)); }
};

} // namespace Nerin
