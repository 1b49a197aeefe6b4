/*
 * Fills a bar whose image and text look come from the state that matches a colour. ApplyState
 * picks the image that SetProgress then fills, so a change of colour also redirects a running
 * tween. Tweens take turns through m_runningTween: a new one waits until the one before has ended,
 * then starts from the fill it finds.
 */
#include "ui/progress/UIProgressBarView_V2.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace Tavro {

void UIProgressBarStates::Describe(TypeBuilder<UIProgressBarStates>& type)
{
    type.Field<&UIProgressBarStates::State>()
        .Field<&UIProgressBarStates::ProgressBar>(Optional)
        .Field<&UIProgressBarStates::UseTextObjects>()
        .Field<&UIProgressBarStates::CurrentProgressTextColor>();
}

void UIProgressBarView_V2::Describe(TypeBuilder<UIProgressBarView_V2>& type)
{
    using Self = UIProgressBarView_V2;
    type.Field<&Self::m_currentProgressText>(Optional)
        .Field<&Self::m_maxProgressText>(Optional)
        .Field<&Self::m_progressBar>()
        .Field<&Self::m_previewBar>(Optional)
        .Field<&Self::m_textObjects>(Optional)
        .Field<&Self::m_states>()
        .Field<&Self::m_progressBarColor>();
}

void UIProgressBarView_V2::OnAwake()
{
    // If SetProgressBarColor has applied the colour before waking, there is nothing to repeat.
    if (m_progressBarColor != m_previousProgressState)
        ApplyState();
}

void UIProgressBarView_V2::SetProgressBarColor(UIProgressBarColor color)
{
    if (std::exchange(m_progressBarColor, color) != color)
        ApplyState();
}

void UIProgressBarView_V2::ApplyState()
{
    const auto state = std::ranges::find(m_states, m_progressBarColor, &UIProgressBarStates::State);
    // A colour without an authored state leaves the bar as it looks now.
    if (state == m_states.end())
        return;
    // Hidden before the new one is shown, because both may be the same image.
    if (m_progressBar)
        m_progressBar->GetSceneObject().SetActive(false);
    if (state->ProgressBar) {
        m_progressBar = state->ProgressBar;
        m_progressBar->GetSceneObject().SetActive(true);
    }
    if (m_textObjects)
        m_textObjects->SetActive(state->UseTextObjects);
    if (m_textObjects && state->UseTextObjects && m_currentProgressText)
        m_currentProgressText->SetColor(state->CurrentProgressTextColor);
    m_previousProgressState = m_progressBarColor;
}

void UIProgressBarView_V2::SetProgress(float amount)
{
    if (m_progressBar)
        m_progressBar->SetFillAmount(amount);
}

void UIProgressBarView_V2::SetPreviewProgress(float amount)
{
    if (!m_previewBar)
        return;
    m_previewBar->GetSceneObject().SetActive(true);
    m_previewBar->SetFillAmount(amount);
}

void UIProgressBarView_V2::SetText(std::string min, std::string max)
{
    if (m_currentProgressText)
        m_currentProgressText->SetText(std::move(min));
    if (m_maxProgressText)
        m_maxProgressText->SetText(std::move(max));
}

void UIProgressBarView_V2::AddToProgressFillBar(float endValue, float duration, bool animate, Callback<> callback)
{
    if (animate && GetSceneObject().IsActiveInHierarchy()) {
        StartRoutine(Tween(endValue, duration, std::move(callback)));
        return;
    }
    SetProgress(endValue);
    callback();
}

Routine UIProgressBarView_V2::Tween(float endValue, float duration, Callback<> callback)
{
    if (!m_progressBar)
        co_return;
    while (!m_runningTween.expired())
        co_await NextFrame();
    // This local pointer is the turn's only owner, so the turn is also freed if the routine's
    // frame is destroyed half-way.
    auto turn = std::make_shared<bool>();
    m_runningTween = turn;

    // Read after the wait, so that a queued tween goes on from where the last one ended.
    const float start = FillAmount();
    for (float time = 0; time < duration; co_await NextFrame()) {
        // From 0.2 to 0.6 over 2 seconds, a time of 0.5 gives 0.3. A duration of 0 skips the loop,
        // so it is never divided by.
        SetProgress(Math::Lerp(start, endValue, time / duration));
        time += Time::DeltaTime();
    }
    SetProgress(endValue);
    // Freed before the callback, so that a tween started from there need not wait for this one.
    turn.reset();
    callback();
}

} // namespace Tavro
