#pragma once

#include "engine/ui/draw/Image.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

/// Counts down to a moment on the server's clock, with an optional ring and an alert look for the last seconds.
class TimerView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<TimerView>& type);

    void Configure(DateTime endTime) { Configure(std::nullopt, endTime); }
    /// The ring is full at the start, which is now unless given.
    void Configure(std::optional<DateTime> startTime, DateTime endTime);

    Color ProgressColor() const { return m_progressImage->GetColor(); }
    void SetProgressColor(Color color) { m_progressImage->SetColor(color); }
    Color BackgroundColor() const { return m_backgroundImage->GetColor(); }
    void SetBackgroundColor(Color color) { m_backgroundImage->SetColor(color); }
    Color TextColor() const { return m_timerTextView->GetColor(); }
    void SetTextColor(Color color) { m_timerTextView->SetColor(color); }

    DateTime EndTime;

private:
    void OnUpdate() override;
    void ShowAlertLook();

    Ref<Nerin::UITextView> m_timerTextView;
    Ref<Image> m_progressImage;
    Ref<Image> m_backgroundImage;
    Color m_backgroundImageColor = Color::White();
    bool m_invertFillProgress = false;
    std::string m_timeFormat = R"(mm\:ss)";
    Ref<Sprite> m_alertOverrideSprite;
    Color m_backgroundImageAlertColor = Color::Red();
    float m_alertTimeSeconds = 10;
    bool m_simplifyTimer = false; ///< From the threshold on, show whole days.
    float m_simplifiedTimerThresholdSeconds = 86400;
    std::string m_simplifiedTimerFormat = "ID_BEACON_TIMER_DAYS_FORMATTER";
    Duration m_duration;
    int64_t m_shownSeconds = -1; ///< The whole seconds that the text shows; -1 before it shows any.
};

} // namespace Tavro
