#include "ui/kit/UIView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "ui/kit/Relayout.h"
#include "ui/kit/layout/UILayout.h"

namespace Nerin {

void UIView::Describe(TypeBuilder<UIView>& type)
{
    type.NoMembers();
}

CanvasGroup& UIView::GetCanvasGroup() const
{
    if (!m_canvasGroup)
        m_canvasGroup = GetSceneObject().GetOrAddComponent<CanvasGroup>();
    return *m_canvasGroup;
}

UILayout& UIView::Layout() const
{
    if (!m_layout)
        m_layout = GetSceneObject().GetOrAddComponent<UILayout>();
    return *m_layout;
}

bool UIView::Hidden() const
{
    return Opacity() == 0 && !GetCanvasGroup().IsInteractable();
}

void UIView::SetHidden(bool isHidden)
{
    // A screen that unloads with its scene hides views that may never have needed a canvas group: one on its way
    // out is hidden already.
    if (GetSceneObject().IsBeingDestroyed())
        return;
    CanvasGroup& group = GetCanvasGroup();
    group.SetAlpha(isHidden ? 0 : 1);
    group.SetInteractable(!isHidden);
    group.SetBlocksInput(!isHidden);
}

void UIView::FadeIn(float duration, Callback<> onComplete)
{
    SetOpacity(0);
    FadeTo(1, duration, std::move(onComplete));
}

void UIView::FadeOut(float duration, Callback<> onComplete)
{
    SetOpacity(1);
    FadeTo(0, duration, std::move(onComplete));
}

void UIView::FadeTo(float opacity, float duration, Callback<> onComplete)
{
    if (!GetSceneObject().IsActiveInHierarchy())
        return;
    if (m_isFading)
        StopAllRoutines();
    if (duration > 0) {
        StartRoutine(Fade(opacity, duration, std::move(onComplete)));
        return;
    }
    SetOpacity(opacity);
    onComplete();
}

Routine UIView::Fade(float opacity, float duration, Callback<> onComplete)
{
    m_isFading = true;
    const float start = Opacity();
    for (float t = 0; t <= 1;) {
        t += Time::DeltaTime() / duration;
        SetOpacity(Math::LerpUnclamped(start, opacity, t));
        co_await NextFrame();
    }
    m_isFading = false;
    SetHidden(opacity <= 0);
    onComplete();
}

Routine UIView::RebuildLayout(Ref<RectTransform> rectTransform)
{
    return RebuildNextFrame(rectTransform ? rectTransform : GetRectTransform());
}

void UIView::Relayout()
{
    RebuildGroupsBelow(GetSceneObject());
}

} // namespace Nerin
