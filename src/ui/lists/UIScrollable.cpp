/*
 * Collects a destination and a delay in chained calls, which Scroll then carries out, waiting
 * first and moving the rect once per frame. Without a destination, an animated scroll still waits
 * out its delay and duration but leaves the rect where it is.
 */
#include "ui/lists/UIScrollable.h"

#include "foundation/tarrow/Timer.h"

namespace Tavro {

UIScrollable& UIScrollable::To(float destination)
{
    const Vector2 content = m_scrollRect->Content().Size();
    // A distance of 300 along a content 1200 long becomes |1 - 0.25| = 0.75. A content without
    // length gives 1, which avoids dividing by zero.
    const auto normalized = [&](float length) { return length > 0 ? std::abs(1 - destination / length) : 1; };
    if (m_scrollRect->Scrolls(Axis::Horizontal))
        m_destination = {normalized(content.x), 0};
    else if (m_scrollRect->Scrolls(Axis::Vertical))
        m_destination = {0, normalized(content.y)};
    return *this;
}

UIScrollable& UIScrollable::To(Vector2 destination)
{
    const bool isHorizontal = m_scrollRect->Scrolls(Axis::Horizontal);
    const bool isVertical = m_scrollRect->Scrolls(Axis::Vertical);
    if (isHorizontal || isVertical)
        m_destination = {isHorizontal ? destination.x : 0, isVertical ? destination.y : 0};
    return *this;
}

UIScrollable& UIScrollable::Delay(Duration span)
{
    m_delay = m_delay.value_or(Duration()) + span;
    return *this;
}

Task<> UIScrollable::Scroll(bool animates, float duration, Tarrow::EaseType easeType)
{
    // This path neither waits for the delay nor uses it up, and the destination stays set as well.
    if (!animates || duration <= 0) {
        if (m_destination)
            m_scrollRect->SetNormalizedPosition(*m_destination);
        co_return;
    }
    if (m_delay)
        co_await WaitRealSeconds(static_cast<float>(m_delay->TotalSeconds()));

    const Tarrow::Ease ease(easeType);
    // Read after the delay, so the motion starts from wherever the rect is by then.
    const Vector2 start = m_scrollRect->NormalizedPosition();
    Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
    for (timer.Start(); !timer.HasElapsed(duration); co_await NextFrame()) {
        // Checked and read anew each frame, so a call of To during the scroll changes where it is
        // heading.
        if (m_destination)
            m_scrollRect->SetNormalizedPosition(
                ease.Interpolate(start, *m_destination, timer.GetElapsedPercent(duration)));
    }
    m_destination.reset();
    m_delay.reset();
}

} // namespace Tavro
