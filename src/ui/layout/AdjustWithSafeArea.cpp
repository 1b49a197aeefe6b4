/*
 * Polls the safe area each frame and, when it changes, resizes the rectangle on both axes. Each
 * axis grows by the insets of its chosen sides, always counted from the size stored at awake.
 */
#include "ui/layout/AdjustWithSafeArea.h"

#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/layout/SafeArea.h"

namespace Tavro {

void AdjustWithSafeArea::Describe(TypeBuilder<AdjustWithSafeArea>& type)
{
    type.Field<&AdjustWithSafeArea::m_horizontalAdjustment>().Field<&AdjustWithSafeArea::m_verticalAdjustment>();
}

void AdjustWithSafeArea::OnUpdate()
{
    const Rect area = Nerin::SafeArea::GetSafeArea();
    // Stores the new area before Grow reads it from the member, and skips the resize while nothing
    // has changed.
    if (std::exchange(m_lastSafeArea, area) == area)
        return;
    // Generic over both enums, each of which must therefore have a value named Both.
    const auto covers = [](auto chosen, auto side) { return chosen == side || chosen == decltype(side)::Both; };
    Grow(Axis::Vertical, covers(m_verticalAdjustment, VerticalAdjustment::Bottom),
         covers(m_verticalAdjustment, VerticalAdjustment::Top));
    Grow(Axis::Horizontal, covers(m_horizontalAdjustment, HorizontalAdjustment::Left),
         covers(m_horizontalAdjustment, HorizontalAdjustment::Right));
}

void AdjustWithSafeArea::Grow(Axis axis, bool atLowerEdge, bool atUpperEdge)
{
    if (!atLowerEdge && !atUpperEdge)
        return;
    const Vector2 lower = atLowerEdge ? m_lastSafeArea.Min() : Vector2();
    // On a screen 2000 high with a safe area from 60 to 1900, the lower inset is 60 and the upper
    // 100, so an original height of 200 becomes 360.
    const Vector2 upper = atUpperEdge ? Screen::Size() - m_lastSafeArea.Max() : Vector2();
    // Starting from the original size keeps repeated changes from adding up.
    RectTransform::Of(*this).SetSize(axis, Along(m_originalSize + lower + upper, axis));
}

} // namespace Tavro
