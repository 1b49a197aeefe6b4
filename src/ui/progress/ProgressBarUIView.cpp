/*
 * Shows a value out of a maximum as a fill, with optional text and markers. Set turns the value
 * into a fraction and Animate brings the images there: with a pending image, one of the two jumps
 * to the new fraction while the other runs to it in a coroutine, or is set at once if there is
 * nothing to animate. The maximum drives the text and the markers, and regenerating destroys the
 * old markers before it makes new ones.
 */
#include "ui/progress/ProgressBarUIView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/ListLayout.h"
#include "foundation/tarrow/Timer.h"
#include "foundation/tarrow/editor/Attributes.h"

namespace Tavro {

void ProgressBarUIView::Describe(TypeBuilder<ProgressBarUIView>& type)
{
    using Self = ProgressBarUIView;
    type.Field<&Self::m_useManualMarkers>()
        .Field<&Self::m_horizontalLayoutGroup>(Optional)
        .Field<&Self::m_pendingRingEase>()
        .Field<&Self::m_shouldShowMarkers>()
        .Field<&Self::m_markerParentTransform>(Optional)
        .Field<&Self::m_markerPrefab>(Optional)
        .Field<&Self::m_progressImage>()
        .Field<&Self::m_progressText>(Optional)
        .Field<&Self::m_pendingProgressImage>(Optional)
        .Field<&Self::m_animationDuration>();
}

Tarrow::MemberAttributes ProgressBarUIView::Attributes()
{
    return Tarrow::MemberAttributes().Add("m_animationDuration", Tarrow::MinValueAttribute{0});
}

void ProgressBarUIView::OnAwake()
{
    RegenerateMarkers();
    // Forced, because the stored value equals itself and Set would return without drawing.
    Set(m_curValue, false, true);
}

void ProgressBarUIView::SetMaxValue(float maxValue)
{
    if (std::exchange(m_maxValue, maxValue) == maxValue)
        return;
    UpdateText();
    RegenerateMarkers();
}

void ProgressBarUIView::Set(float value, bool shouldAnimate, bool forceSet, Callback<> onFinished)
{
    if (!forceSet && value == m_curValue)
        return onFinished();
    m_curValue = value;
    UpdateText();
    // A maximum of 0 or less gives an empty bar and avoids a division by zero. The exchange
    // returns the old target as the start: going from 4 to 7 of 10, from is 0.4 and m_progressPct
    // 0.7.
    const float from = std::exchange(m_progressPct, m_maxValue > 0 ? value / m_maxValue : 0);
    Animate(from, shouldAnimate ? m_animationDuration : 0, std::move(onFinished));
}

void ProgressBarUIView::Set(float value, float maxValue, bool shouldAnimate, Callback<> onFinished)
{
    // Compared before SetMaxValue overwrites the old maximum. It forces the update, since 5 of 10
    // and 5 of 20 share a value but fill 0.5 and 0.25.
    const bool isNewMaximum = maxValue != m_maxValue;
    SetMaxValue(maxValue);
    Set(value, shouldAnimate, isNewMaximum, std::move(onFinished));
}

void ProgressBarUIView::Set(int value, int maxValue, bool shouldAnimate, Callback<> onFinished)
{
    Set(static_cast<float>(value), static_cast<float>(maxValue), shouldAnimate, std::move(onFinished));
}

void ProgressBarUIView::Animate(float from, float duration, Callback<> onFinished)
{
    m_animationCoroutine.Stop();
    Ref<Image> running = m_progressImage;
    Ref<Image> jumping = m_pendingProgressImage;
    // On a fall from 0.7 to 0.4 the main image jumps to 0.4 and the pending one runs down to it;
    // on a rise the pending image jumps and the main one follows.
    if (from > m_progressPct && m_pendingProgressImage)
        std::swap(running, jumping);
    if (jumping)
        jumping->SetFillAmount(m_progressPct);

    if (duration > 0 && GetSceneObject().IsActiveInHierarchy()) {
        m_animationCoroutine = StartRoutine(RunFill(running, from, duration, std::move(onFinished)));
        return;
    }
    running->SetFillAmount(m_progressPct);
    onFinished();
}

Routine ProgressBarUIView::RunFill(Ref<Image> image, float from, float duration, Callback<> onFinished)
{
    Tarrow::Timer timer;
    for (timer.Start(); !timer.HasElapsed(duration); co_await NextFrame())
        image->SetFillAmount(Math::Lerp(from, m_progressPct, m_pendingRingEase.Evaluate(timer.Elapsed(), duration)));
    // The loop ends once the duration has passed, so its last step may fall short of the target.
    image->SetFillAmount(m_progressPct);
    // Cleared first, so that a callback that calls Set does not stop this routine from inside, and
    // the handle of the new one is not wiped afterwards.
    m_animationCoroutine = nullptr;
    onFinished();
}

void ProgressBarUIView::UpdateText()
{
    if (m_progressText)
        m_progressText->SetText("{0} / {1}", m_curValue, m_maxValue);
}

void ProgressBarUIView::SetManualMarkers(std::vector<int> values)
{
    m_useManualMarkers = true;
    m_manualMarkerValues = std::move(values);
    RegenerateMarkers();
}

void ProgressBarUIView::RegenerateMarkers()
{
    if (!m_markerParentTransform)
        return;
    // By their own flag: a bar that is inactive as a whole must lose its old markers too.
    for (const Ref<Nerin::UIView>& view : m_markerParentTransform->GetComponentsInChildren<Nerin::UIView>(true)) {
        if (SceneObject& object = view->GetSceneObject();
            object.IsActiveSelf() && &object != &m_markerParentTransform->GetSceneObject())
            Destroy(object);
    }
    m_markers.clear();
    if (!m_shouldShowMarkers)
        return;
    if (m_useManualMarkers)
        return PlaceManualMarkers();
    // Markers stand between units: a maximum of 5 gets 4 of them, a maximum of 1 gets none.
    for (int count = Math::FloorToInt(m_maxValue - 1); count > 0; --count)
        AddMarker();
}

void ProgressBarUIView::PlaceManualMarkers()
{
    if (m_maxValue <= 0)
        return;
    if (m_horizontalLayoutGroup)
        m_horizontalLayoutGroup->SetEnabled(false);
    for (const int value : m_manualMarkerValues) {
        RectTransform& rect = AddMarker().GetRectTransform();
        // A marker at 3 of 10 gets 0.3 as both its horizontal anchors.
        const float fraction = static_cast<float>(value) / m_maxValue;
        rect.SetAnchors({fraction, rect.AnchorMin().y}, {fraction, rect.AnchorMax().y});
        rect.SetSize(Axis::Vertical, m_markerParentTransform->Height());
    }
}

Nerin::UIView& ProgressBarUIView::AddMarker()
{
    return *m_markers.emplace_back(Instantiate(m_markerPrefab, Ref(&m_markerParentTransform->GetTransform())));
}

} // namespace Tavro
