/*
 * Runs a toast's life as a set of routines that Preheat starts together: a relayout, the slide in,
 * a delayed slide out and a delayed destruction. A tap stops the two delayed ones and starts them
 * again without the long wait. The slides share the time counter and the end points.
 */
#include "ui/toasts/UIToastView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/layout/Layouts.h"

namespace Tavro {

void UIToastView::Describe(TypeBuilder<UIToastView>& type)
{
    type.Field<&UIToastView::m_ease>().Field<&UIToastView::m_burnDelay>().Field<&UIToastView::m_lerpTime>();
}

void UIToastView::OnAwake()
{
    UIButton::OnAwake();
    // Invisible until LerpToast has found its start position, so it never flashes at its resting
    // place.
    SetOpacity(0);
    OnTap() += {this, &UIToastView::OnDidTap};
}

void UIToastView::Preheat()
{
    if (!GetSceneObject().IsActiveInHierarchy())
        return;
    StartRoutine(RelayoutSoon());
    StartRoutine(LerpToast(true));
    // With the defaults this slide waits 5 - 0.215 = 4.785 seconds and so ends about when Burn
    // destroys the object.
    m_lerpCoroutine = StartRoutine(LerpToast(false));
    m_burnCoroutine = StartRoutine(Burn());
}

void UIToastView::OnDidTap()
{
    m_lerpCoroutine.Stop();
    m_burnCoroutine.Stop();
    // Must be set before the routines start, since both read it to choose their wait.
    m_isForcedToBurn = true;
    StartRoutine(LerpToast(false));
    StartRoutine(Burn());
}

Routine UIToastView::RelayoutSoon()
{
    co_await NextFrame();
    Layouts::RebuildNow(m_textView->GetRectTransform());
    Layouts::RebuildNow(RectTransform::Of(*GetButton()));
    Layouts::RebuildNow(GetRectTransform());
    Relayout();
}

Routine UIToastView::LerpToast(bool toLeft)
{
    if (toLeft)
        co_await NextFrame();
    else if (!m_isForcedToBurn)
        co_await WaitSeconds(m_burnDelay - m_lerpTime);

    RectTransform& rect = GetRectTransform();
    const Vector2 here = rect.AnchoredPosition();
    // One width to the right: a toast 300 wide resting at x = 0 slides between 300 and 0.
    const Vector2 outside = here + Vector2::Right() * rect.Width();
    m_startPosition = toLeft ? outside : here;
    m_finalPosition = toLeft ? here : outside;
    SetOpacity(1);
    while (m_currentTime <= m_lerpTime) {
        m_currentTime += Time::DeltaTime();
        // A zero slide time jumps straight to the end instead of dividing by zero.
        const float fraction = m_lerpTime > 0 ? m_currentTime / m_lerpTime : 1;
        rect.SetAnchoredPosition(m_ease.Interpolate(m_startPosition, m_finalPosition, fraction));
        co_await NextFrame();
    }
    // The next slide counts from zero with the same field.
    m_currentTime = 0;
}

Routine UIToastView::Burn()
{
    co_await WaitSeconds(m_isForcedToBurn ? m_lerpTime : m_burnDelay);
    Destroy(GetSceneObject());
}

} // namespace Tavro
