/*
 * Redraws one segment from the bar's current and maximum values and the segment's own active flag.
 * Start, a bar update and a change of the active flag all lead to UpdateSegment, which works
 * everything out afresh, so their order doesn't matter.
 */
#include "combat/views/CombatUltimateProgressSegment.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"

namespace Tavro {

void CombatUltimateProgressSegment::Describe(TypeBuilder<CombatUltimateProgressSegment>& type)
{
    using Self = CombatUltimateProgressSegment;
    type.Field<&Self::m_stateHandle>()
        .Field<&Self::m_animator>(Optional)
        .Field<&Self::m_filledBackgroundImage>()
        .Field<&Self::m_filledForegroundImage>()
        .Field<&Self::m_fillPaddingAmount>();
}

void CombatUltimateProgressSegment::OnStart()
{
    if (!ProgressBar())
        return;
    ProgressBar()->OnUpdated += {this, &CombatUltimateProgressSegment::OnBarUpdated};
    UpdateSegment();
}

void CombatUltimateProgressSegment::OnDestroy()
{
    if (ProgressBar())
        ProgressBar()->OnUpdated -= {this, &CombatUltimateProgressSegment::OnBarUpdated};
}

void CombatUltimateProgressSegment::OnActiveChanged(bool)
{
    UpdateSegment();
}

void CombatUltimateProgressSegment::OnBarUpdated(int)
{
    UpdateSegment();
}

void CombatUltimateProgressSegment::UpdateSegment()
{
    // OnActiveChanged can call this without a bar, so the test in OnStart is not enough.
    if (!ProgressBar())
        return;
    const int current = ProgressBar()->CurrentValue();
    const int max = ProgressBar()->MaxValue();
    if (m_animator) {
        // Zero stands for none of the named looks. With a maximum of 5 and a current value of 4,
        // active segments are Filled and an inactive one is NextToFill; at 5, active segments turn
        // Ready.
        int state = 0;
        if (IsActive())
            state = static_cast<int>(current == max ? SegmentState::Ready : SegmentState::Filled);
        else if (max == current + 1)
            state = static_cast<int>(SegmentState::NextToFill);
        SetInteger(*m_animator, m_stateHandle, state);
    }
    // Each segment covers an equal share less the gap: a maximum of 5 and a padding of 0.03 give
    // 0.2 - 0.03 = 0.17. A maximum of 0 would make the share infinite, so it gives 0.
    const float fill = max == 0 ? 0 : 1.f / static_cast<float>(max) - m_fillPaddingAmount;
    if (m_filledBackgroundImage)
        m_filledBackgroundImage->SetFillAmount(fill);
    if (m_filledForegroundImage)
        m_filledForegroundImage->SetFillAmount(IsActive() ? fill : 0);
}

} // namespace Tavro
