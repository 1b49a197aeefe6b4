/*
 * Jumps a scroll view to one end, where y is 1 at the top and 0 at the bottom; x becomes 0 either
 * way.
 */
#pragma once

#include "engine/ui/widgets/ScrollRect.h"

namespace Tavro::ListScrollerExtensions {

inline void ScrollToTop(ScrollRect& scrollRect)
{
    scrollRect.SetNormalizedPosition({0, 1});
}

inline void ScrollToBottom(ScrollRect& scrollRect)
{
    scrollRect.SetNormalizedPosition({0, 0});
}

} // namespace Tavro::ListScrollerExtensions
