#pragma once

#include "engine/base/DateTime.h"
#include "engine/routine/Task.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "foundation/tarrow/easing/Ease.h"

namespace Tavro {

/// Moves a scroll rect over time: `m_scrollable.To(300).Delay(pause).Scroll()`. A scroll ends with this object.
class UIScrollable final : public virtual Object {
public:
    explicit UIScrollable(Ref<ScrollRect> scrollRect)
        : m_scrollRect(std::move(scrollRect))
    {
    }

    const Ref<ScrollRect>& GetScrollRect() const { return m_scrollRect; }

    /// A distance along the content.
    UIScrollable& To(float destination);
    /// A normalized position.
    UIScrollable& To(Vector2 destination);
    /// Delays add up.
    UIScrollable& Delay(Duration span);

    /// An animated scroll uses up the destination and the delay.
    Task<> Scroll(bool animates = true, float duration = 0.25f,
                  Tarrow::EaseType easeType = Tarrow::EaseType::CubicInOut);

private:
    Ref<ScrollRect> m_scrollRect;
    std::optional<Vector2> m_destination;
    std::optional<Duration> m_delay;
};

} // namespace Tavro
