#pragma once

#include "ui/kit/UIView.h"

namespace Tavro {

class SegmentedProgressBarUIView;

/// One unit of a segmented bar. A derived class gives it its look.
class ProgressBarSegmentBase : public Component {
public:
    static void Describe(TypeBuilder<ProgressBarSegmentBase>& type);

    void Initialize(SegmentedProgressBarUIView& bar);
    const Ref<SegmentedProgressBarUIView>& ProgressBar() const { return m_progressBar; }
    bool IsActive() const { return m_isActive; }
    void SetActive(bool isActive);

protected:
    void OnAwake() override { OnActiveChanged(m_isActive); }

    virtual void OnActiveChanged(bool /*isActive*/) {}

private:
    bool m_isActive = false;
    Ref<SegmentedProgressBarUIView> m_progressBar;
};

/// A bar with a segment for each unit, of which the first ones are active.
class SegmentedProgressBarUIView : public Nerin::UIView {
public:
    enum class FillDirection { LeftToRight, RightToLeft };

    /// The most segments a bar shows, whatever maximum it is given.
    static constexpr int MOST_SEGMENTS = 30;

    static void Describe(TypeBuilder<SegmentedProgressBarUIView>& type);

    int CurrentValue() const { return m_currentValue; }
    int MaxValue() const { return m_maxValue; }
    float NormalizedValue() const;
    void Set(int currentValue, int maxValue);

    /// With the current value, after every Set.
    Event<int> OnUpdated;

protected:
    void OnAwake() override;

private:
    void AddSegment();

    Ref<ProgressBarSegmentBase> m_segmentPrefab;
    Ref<Transform> m_segmentParentTransform;
    FillDirection m_fillDirection = FillDirection::LeftToRight;

    int m_currentValue = 0;
    int m_maxValue = 0;
    std::vector<Ref<ProgressBarSegmentBase>> m_segments;
};

} // namespace Tavro
