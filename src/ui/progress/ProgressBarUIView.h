#pragma once

#include "engine/ui/draw/Image.h"
#include "foundation/tarrow/easing/Ease.h"
#include "ui/kit/UITextView.h"

namespace Engine {
class ListLayout;
}

namespace Tarrow {
class MemberAttributes;
}

namespace Tavro {

/// An animated bar for a value out of a maximum, with an optional text and markers. With a pending image, that one
/// runs ahead of a rise and behind a fall.
class ProgressBarUIView : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<ProgressBarUIView>& type);
    static Tarrow::MemberAttributes Attributes();

    float Value() const { return m_curValue; }
    void SetValue(float value) { Set(value); }
    float MaxValue() const { return m_maxValue; }
    /// Changes the text and the markers; the fill follows at the next Set.
    void SetMaxValue(float maxValue);
    /// The fraction that the bar is heading for; not clamped.
    float ProgressPct() const { return m_progressPct; }
    Color GetColor() const { return m_progressImage->GetColor(); }
    void SetColor(Color color) { m_progressImage->SetColor(color); }

    // A new value interrupts a running animation, whose callback is then never called.
    void Set(float value, bool shouldAnimate = true, bool forceSet = false, Callback<> onFinished = {});
    void Set(float value, float maxValue, bool shouldAnimate = true, Callback<> onFinished = {});
    void Set(int value, int maxValue, bool shouldAnimate = true, Callback<> onFinished = {});

    const std::vector<Ref<Nerin::UIView>>& Markers() const { return m_markers; }
    /// From now on markers stand at these values, not between all units.
    void SetManualMarkers(std::vector<int> values);
    /// Takes effect when the markers are next made.
    void SetMarkerVisibility(bool isVisible) { m_shouldShowMarkers = isVisible; }

protected:
    void OnAwake() override;

private:
    void Animate(float from, float duration, Callback<> onFinished);
    Routine RunFill(Ref<Image> image, float from, float duration, Callback<> onFinished);
    void UpdateText();
    void RegenerateMarkers();
    void PlaceManualMarkers();
    Nerin::UIView& AddMarker();

    bool m_useManualMarkers = false;
    Ref<ListLayout> m_horizontalLayoutGroup;
    Tarrow::Ease m_pendingRingEase;
    bool m_shouldShowMarkers = true;
    Ref<RectTransform> m_markerParentTransform;
    Ref<Nerin::UIView> m_markerPrefab;
    Ref<Image> m_progressImage;
    Ref<Nerin::UITextView> m_progressText;
    Ref<Image> m_pendingProgressImage;
    float m_animationDuration = 0.1f;

    std::vector<int> m_manualMarkerValues;
    std::vector<Ref<Nerin::UIView>> m_markers;
    RoutineHandle m_animationCoroutine;
    float m_progressPct = 0;
    float m_maxValue = 0;
    float m_curValue = 0;
};

} // namespace Tavro
