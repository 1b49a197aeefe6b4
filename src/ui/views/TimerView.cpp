/*
 * Recomputes the time left from the server clock on every update, so nothing drifts when frames
 * are skipped. Configure sets the end and the full duration, against which OnUpdate measures the
 * ring. The text, the ring and the alert look are then updated separately, and the last two are
 * skipped when their images are absent.
 */
#include "ui/views/TimerView.h"

#include "core/api/rpc/ServerTime.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void TimerView::Describe(TypeBuilder<TimerView>& type)
{
    type.Field<&TimerView::m_timerTextView>()
        .Field<&TimerView::m_progressImage>(Optional)
        .Field<&TimerView::m_backgroundImage>(Optional)
        .Field<&TimerView::m_backgroundImageColor>()
        .Field<&TimerView::m_invertFillProgress>()
        .Field<&TimerView::m_timeFormat>()
        .Field<&TimerView::m_alertOverrideSprite>(Optional)
        .Field<&TimerView::m_backgroundImageAlertColor>()
        .Field<&TimerView::m_alertTimeSeconds>()
        .Field<&TimerView::m_simplifyTimer>()
        .Field<&TimerView::m_simplifiedTimerThresholdSeconds>()
        .Field<&TimerView::m_simplifiedTimerFormat>();
}

void TimerView::Configure(std::optional<DateTime> startTime, DateTime endTime)
{
    EndTime = endTime;
    m_duration = endTime - startTime.value_or(ServerTime::UTCNow());
    // Time left is never negative, so -1 matches no second and forces the next update to write the
    // text.
    m_shownSeconds = -1;
    if (!m_backgroundImage)
        return;
    m_backgroundImage->SetColor(m_backgroundImageColor);
    // A countdown that is short as a whole wears the alert look from the start, before any update.
    if (m_duration.TotalSeconds() <= m_alertTimeSeconds)
        ShowAlertLook();
}

void TimerView::OnUpdate()
{
    const Duration remaining = std::max(EndTime - ServerTime::UTCNow(), Duration::Zero());
    const double seconds = remaining.TotalSeconds();
    // Writing the text allocates: without fractions of a second it changes once a second, not every frame.
    const bool showsFractions = m_timeFormat.find_first_of("fF") != std::string::npos;
    // Truncated: 61.9 and 61.2 seconds both give 61, so the text is written once for the two.
    const auto shownSeconds = static_cast<int64_t>(seconds);
    if (showsFractions || shownSeconds != m_shownSeconds) {
        m_shownSeconds = shownSeconds;
        if (m_simplifyTimer && seconds >= m_simplifiedTimerThresholdSeconds)
            m_timerTextView->SetText(m_simplifiedTimerFormat, remaining.Days());
        else
            m_timerTextView->SetText(remaining.ToString(m_timeFormat));
    }

    if (m_progressImage) {
        // With 15 of 60 seconds left this is 0.25, or 0.75 when inverted. A duration of zero or
        // less counts as run out.
        const auto left = static_cast<float>(m_duration > Duration::Zero() ? seconds / m_duration.TotalSeconds() : 0);
        m_progressImage->SetFillAmount(m_invertFillProgress ? 1 - left : left);
    }
    if (m_backgroundImage && seconds < m_alertTimeSeconds) {
        // Without an alert sprite the image falls back to its own sprite, and only the colour
        // marks the alert.
        m_backgroundImage->SetOverrideSprite(nullptr);
        ShowAlertLook();
    }
}

void TimerView::ShowAlertLook()
{
    if (m_alertOverrideSprite)
        m_backgroundImage->SetOverrideSprite(m_alertOverrideSprite);
    m_backgroundImage->SetColor(m_backgroundImageAlertColor);
}

} // namespace Tavro
