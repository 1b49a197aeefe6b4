/*
 * Drives a flash by setting the view's opacity from a curve each frame, then hands over to
 * FadeOut; Configure cancels it and hides the view.
 */
#include "ar/vivur/hud/CombinerDealtDamageFeedbackView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombinerDealtDamageFeedbackView::Describe(TypeBuilder<CombinerDealtDamageFeedbackView>& type)
{
    using Self = CombinerDealtDamageFeedbackView;
    type.Field<&Self::m_flashCurve>(Optional).Field<&Self::m_duration>(Optional);
}

void CombinerDealtDamageFeedbackView::Configure()
{
    m_isFlashing = false;
    m_timer.Stop();
    SetHidden(true);
}

void CombinerDealtDamageFeedbackView::Flash()
{
    StopAllRoutines();
    SetHidden(false);
    m_timer.Start();
    m_isFlashing = true;
    SetOpacity(m_flashCurve.Evaluate(0));
}

void CombinerDealtDamageFeedbackView::OnUpdate()
{
    if (!m_isFlashing)
        return;
    const float elapsed = m_timer.Elapsed();
    // At the default duration of 0.5, 0.125 elapsed gives curve position 0.25 and opacity 0.75. A
    // duration of zero or less skips the division and fades out at once.
    if (m_duration > 0 && elapsed < m_duration) {
        SetOpacity(m_flashCurve.Evaluate(elapsed / m_duration));
        return;
    }
    m_isFlashing = false;
    m_timer.Stop();
    FadeOut();
}

} // namespace Tavro
