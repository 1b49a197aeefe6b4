#include "ui/views/TimerView.h"

#include "core/rpc/ServerTime.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void TimerView::Describe(TypeBuilder<TimerView>& type)
{
    type.Field("m_timerTextView", &TimerView::m_timerTextView)
        .Field("m_progressImage", &TimerView::m_progressImage, Optional)
        .Field("m_backgroundImage", &TimerView::m_backgroundImage, Optional)
        .Field("m_backgroundImageColor", &TimerView::m_backgroundImageColor)
        .Field("m_invertFillProgress", &TimerView::m_invertFillProgress)
        .Field("m_timeFormat", &TimerView::m_timeFormat)
        .Field("m_alertOverrideSprite", &TimerView::m_alertOverrideSprite, Optional)
        .Field("m_backgroundImageAlertColor", &TimerView::m_backgroundImageAlertColor)
        .Field("m_alertTimeSeconds", &TimerView::m_alertTimeSeconds)
        .Field("m_simplifyTimer", &TimerView::m_simplifyTimer)
        .Field("m_simplifiedTimerThresholdSeconds", &TimerView::m_simplifiedTimerThresholdSeconds)
        .Field("m_simplifiedTimerFormat", &TimerView::m_simplifiedTimerFormat);
}

void TimerView::Configure(std::optional<DateTime> startTime, DateTime endTime)
{
    EndTime = endTime;
    m_duration = endTime - startTime.value_or(ServerTime::UTCNow());
    if (!m_backgroundImage)
        return;
    m_backgroundImage->SetColor(m_backgroundImageColor);
    if (m_duration.TotalSeconds() <= m_alertTimeSeconds)
        ShowAlertLook();
}

void TimerView::OnUpdate()
{
    const Duration remaining = std::max(EndTime - ServerTime::UTCNow(), Duration::Zero());
    const double seconds = remaining.TotalSeconds();
    if (m_simplifyTimer && seconds >= m_simplifiedTimerThresholdSeconds)
        m_timerTextView->SetText(m_simplifiedTimerFormat, remaining.Days());
    else
        m_timerTextView->SetText(remaining.ToString(m_timeFormat));

    if (m_progressImage) {
        const auto left = static_cast<float>(m_duration > Duration::Zero() ? seconds / m_duration.TotalSeconds() : 0);
        m_progressImage->SetFillAmount(m_invertFillProgress ? 1 - left : left);
    }
    if (m_backgroundImage && seconds < m_alertTimeSeconds) {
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
