#pragma once

#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

enum class UIProgressBarColor : int32_t { None, Green, Blue, Orange, Red, Gold };

/// How a bar looks in one colour state.
struct UIProgressBarStates {
    static void Describe(TypeBuilder<UIProgressBarStates>& type);

    UIProgressBarColor State = UIProgressBarColor::None;
    Ref<Image> ProgressBar;
    bool UseTextObjects = false;
    Color CurrentProgressTextColor = Color::White();
};

/// A bar with an image for each colour state, a preview fill, two texts, and fills that run one after another.
class UIProgressBarView_V2 : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<UIProgressBarView_V2>& type);

    UIProgressBarColor ProgressBarColor() const { return m_progressBarColor; }
    void SetProgressBarColor(UIProgressBarColor color);

    float FillAmount() const { return m_progressBar->FillAmount(); }
    void SetProgress(float amount);
    void SetPreviewProgress(float amount);
    void SetText(std::string min, std::string max);
    /// An inactive view does not animate.
    void AddToProgressFillBar(float endValue, float duration = 0, bool animate = false, Callback<> callback = {});

protected:
    void OnAwake() override;

private:
    void ApplyState();
    Routine Tween(float endValue, float duration, Callback<> callback);

    Ref<Nerin::UITextView> m_currentProgressText;
    Ref<Nerin::UITextView> m_maxProgressText;
    Ref<Image> m_progressBar;
    Ref<Image> m_previewBar;
    Ref<SceneObject> m_textObjects;
    std::vector<UIProgressBarStates> m_states;
    UIProgressBarColor m_progressBarColor = UIProgressBarColor::None;
    UIProgressBarColor m_previousProgressState = UIProgressBarColor::None;
    std::weak_ptr<void> m_runningTween; ///< Expires however the tween ends, also by deactivation.
};

} // namespace Tavro
