/*
 * Keeps one segment object per unit of the maximum, up to a cap, and switches on the first ones up
 * to the current value. Set adds or removes segments at the end of the list, then updates their
 * states and last fires its event, so listeners find the bar complete. A segment tells its derived
 * class only of real changes.
 */
#include "ui/progress/SegmentedProgressBarUIView.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Tavro {

void ProgressBarSegmentBase::Describe(TypeBuilder<ProgressBarSegmentBase>& type)
{
    type.NoMembers();
}

void ProgressBarSegmentBase::Initialize(SegmentedProgressBarUIView& bar)
{
    m_progressBar = bar;
}

void ProgressBarSegmentBase::SetActive(bool isActive)
{
    if (std::exchange(m_isActive, isActive) != isActive)
        OnActiveChanged(isActive);
}

void SegmentedProgressBarUIView::Describe(TypeBuilder<SegmentedProgressBarUIView>& type)
{
    using Self = SegmentedProgressBarUIView;
    type.Field<&Self::m_segmentPrefab>().Field<&Self::m_segmentParentTransform>().Field<&Self::m_fillDirection>();
}

void SegmentedProgressBarUIView::OnAwake()
{
    if (!m_segmentParentTransform)
        return;
    for (const Ref<Transform>& child : m_segmentParentTransform->Children()) {
        // Clears out children that the bar did not make itself; segments from a Set before waking
        // are in the list and stay.
        if (std::ranges::count(m_segments, child->GetComponent<ProgressBarSegmentBase>()) == 0)
            Destroy(child->GetSceneObject());
    }
}

float SegmentedProgressBarUIView::NormalizedValue() const
{
    return m_maxValue == 0 ? 0 : static_cast<float>(m_currentValue) / static_cast<float>(m_maxValue);
}

void SegmentedProgressBarUIView::Set(int currentValue, int maxValue)
{
    m_currentValue = currentValue;
    // Stored uncapped, so that NormalizedValue keeps the real ratio: Set(10, 100) makes 30
    // segments but yields 0.1.
    m_maxValue = maxValue;
    // The maximum comes from the server's stats: a huge one must not make a segment object per unit.
    const int segmentCount = std::clamp(maxValue, 0, MOST_SEGMENTS);
    while (std::ssize(m_segments) < segmentCount)
        AddSegment();
    for (; std::ssize(m_segments) > segmentCount; m_segments.pop_back())
        Destroy(m_segments.back()->GetSceneObject());
    // Set(2, 4) leaves segments 0 and 1 of four active.
    for (int i = 0; i < std::ssize(m_segments); ++i)
        At(m_segments, i)->SetActive(i < currentValue);
    OnUpdated(currentValue);
}

void SegmentedProgressBarUIView::AddSegment()
{
    const Ref<ProgressBarSegmentBase> segment = Instantiate(m_segmentPrefab, m_segmentParentTransform);
    // Code that runs during Instantiate finds ProgressBar() still empty.
    segment->Initialize(*this);
    m_segments.push_back(segment);
    // Segment 0 thus ends up as the last sibling: three segments stand in the order 2, 1, 0.
    if (m_fillDirection == FillDirection::RightToLeft)
        segment->GetTransform().SetAsFirstSibling();
}

} // namespace Tavro
