/*
 * Converts between viewport units, cell counts and scroller positions, with the pitch, a cell plus
 * its spacing, as the common measure.
 */
#include "ui/kit/driftel/DriftelGeometry.h"

namespace Nerin {

namespace {

constexpr float MIN_PITCH = 0.001f;
constexpr float MIN_INTERVAL = 0.01f;

} // namespace

float DriftelGeometry::Pitch() const
{
    return std::max(cellSize + spacing, MIN_PITCH);
}

DriftelScrollSize DriftelGeometry::ScrollSize() const
{
    return {viewportSize + Pitch() * (1 + 2 * reuseMarginCount), Pitch() * reuseMarginCount};
}

float DriftelGeometry::CellInterval() const
{
    return Pitch() / ScrollSize().ScrollSize;
}

float DriftelGeometry::ViewportLength() const
{
    // Comes to viewport size over pitch. A viewport of 400, cells of 90, spacing 10 and no margin
    // give an interval of 100 / 500 = 0.2, hence 5 - 1 = 4 cells.
    return 1 / std::max(CellInterval(), MIN_INTERVAL) - 1 - 2 * reuseMarginCount;
}

float DriftelGeometry::PaddingHeadLength() const
{
    return (paddingHead - spacing / 2) / Pitch();
}

float DriftelGeometry::ContentLength() const
{
    // Ten cells have nine gaps, so one spacing is taken off: at pitch 100 and spacing 10, 10 - 0.1
    // = 9.9.
    return static_cast<float>(itemCount) + (paddingHead + paddingTail - spacing) / Pitch();
}

float DriftelGeometry::ToScrollViewPosition(float scrollerPosition) const
{
    return scrollerPosition / ScrollerRange() * MaxScrollPosition() - PaddingHeadLength();
}

float DriftelGeometry::ToScrollerPosition(float viewPosition) const
{
    // The check also keeps a zero or negative scroll range out of the division.
    return IsScrollable() ? (viewPosition + PaddingHeadLength()) / MaxScrollPosition() * ScrollerRange() : 0;
}

float DriftelGeometry::ToScrollerPosition(float item, float alignment) const
{
    // With a viewport of 4 cells, alignment 0.5 gives an offset of 1.5, so item 5 is centred at
    // view position 3.5.
    const float offset = alignment * (ViewportLength() - 1) + (0.5f - alignment) * spacing / Pitch();
    return ToScrollerPosition(Math::Clamp(item - offset, 0, MaxScrollPosition()));
}

} // namespace Nerin
