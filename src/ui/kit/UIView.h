#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Nerin {

class UILayout;

/// The base of views: a rectangle of the UI that can be hidden and faded with all that is below it.
class UIView : public Component {
public:
    static constexpr float DEFAULT_FADE_SECONDS = 0.2f;

    static void Describe(TypeBuilder<UIView>& type);

    // Each is added to the object if it has none.
    CanvasGroup& GetCanvasGroup() const;
    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }
    UILayout& Layout() const;

    /// Transparent and deaf to input. The object stays active, and keeps its room in a layout.
    bool Hidden() const;
    void SetHidden(bool isHidden);
    float Opacity() const { return GetCanvasGroup().Alpha(); }
    void SetOpacity(float opacity) { GetCanvasGroup().SetAlpha(opacity); }
    bool BlocksRaycasts() const { return GetCanvasGroup().BlocksInput(); }
    void SetBlocksRaycasts(bool blocks) { GetCanvasGroup().SetBlocksInput(blocks); }
    void SetSize(Axis axis, float size) { GetRectTransform().SetSize(axis, size); }

    void FadeIn(float duration = DEFAULT_FADE_SECONDS, Callback<> onComplete = {});
    void FadeOut(float duration = DEFAULT_FADE_SECONDS, Callback<> onComplete = {});
    /// A timed fade ends fully hidden or fully shown. Interrupting one stops all of the view's routines.
    /// An inactive view does nothing, and does not call the completion.
    void FadeTo(float opacity, float duration, Callback<> onComplete = {});

protected:
    /// Lays the rectangle, or the view's own, out one frame after the routine is started.
    Routine RebuildLayout(Ref<RectTransform> rectTransform = nullptr);
    void Relayout();

private:
    Routine Fade(float opacity, float duration, Callback<> onComplete);

    mutable Ref<CanvasGroup> m_canvasGroup;
    mutable Ref<UILayout> m_layout;
    bool m_isFading = false;
};

} // namespace Nerin
