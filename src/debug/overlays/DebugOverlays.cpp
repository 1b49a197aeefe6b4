/*
 * Drives the texts laid over the game: frame rate, recent log lines, time since the server's last
 * reply, environment name and watermark. The first three take their starting state from the
 * options and later follow setting signals through the same method that applied it. Log lines
 * arrive through a sink under a lock, and the console's update turns them into text. The endpoint
 * address decides the environment name, whether the watermark appears after a login, and whether
 * the console may start open.
 */
#include "debug/overlays/DebugOverlays.h"

#include "account/api/player/IPlayerManager.h"
#include "core/api/rpc/IRPCManager.h"
#include "core/api/rpc/ServerTime.h"
#include "core/options/GameOptions.h"
#include "core/rpc/EndpointURL.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"

#include <fmt/format.h>

namespace Tavro {

namespace {

// Compares whole strings, so a difference in case or a trailing slash is no match, and an empty
// list matches nothing.
bool IsOneOf(const std::vector<std::string>& addresses, const std::string& address)
{
    return std::ranges::find(addresses, address) != addresses.end();
}

} // namespace

// The frame rate.

void FrameRateMonitor::Describe(TypeBuilder<FrameRateMonitor>& type)
{
    type.Field<&FrameRateMonitor::m_text>().Field<&FrameRateMonitor::m_sampleSeconds>(Optional);
}

void FrameRateMonitor::OnEnable()
{
    // Starts a fresh sample, so that frames counted before the monitor was disabled don't distort
    // the first reading.
    m_elapsed = 0;
    m_frames = 0;
}

void FrameRateMonitor::OnUpdate()
{
    ++m_frames;
    m_elapsed += Time::UnscaledDeltaTime();
    if (m_elapsed < m_sampleSeconds)
        return;
    // Divides by the time that really passed, not by the sample length, as the last frame usually
    // overshoots it: 31 frames in 0.52 s read "60 FPS", where 0.5 s would give 62.
    m_text->SetText(fmt::format("{:.0f} FPS", m_frames / m_elapsed));
    m_elapsed = 0;
    m_frames = 0;
}

void StatsMonitor::Describe(TypeBuilder<StatsMonitor>& type)
{
    type.Field<&StatsMonitor::m_monitor>().Inject(&StatsMonitor::m_options);
}

void StatsMonitor::OnStart()
{
    SetMonitorEnabled(m_options->CurrentOptions().StatsMonitorEnabled);
}

void StatsMonitor::SetMonitorEnabled(bool isEnabled)
{
    if (isEnabled)
        m_monitor->GetSceneObject().SetActive(true);
    m_monitor->SetEnabled(isEnabled);
    m_monitor->GetSceneObject().SetActive(isEnabled);
}

// The log console.

void LogConsole::Describe(TypeBuilder<LogConsole>& type)
{
    type.Field<&LogConsole::m_text>().Field<&LogConsole::m_lineCount>(Optional);
}

void LogConsole::StartListening()
{
    // Both DebugConsole's OnAwake and this console's OnEnable come here, and whichever is first
    // makes the sink.
    if (m_sink)
        return;
    // The callback uses the mutex and the lines of this object. m_sink is declared after them and
    // so is destroyed before them; keep that order.
    m_sink = std::make_unique<LogSink>(
        [this](LogLevel, std::string_view message) {
            const std::scoped_lock lock(m_mutex);
            // Stores the first line of a message only: "Load failed\nat step 3" becomes "Load
            // failed". Without a line break, find returns npos and the whole message stays.
            m_lines.emplace_back(message.substr(0, message.find('\n')));
            // At the default of 12, a thirteenth line pushes out the oldest. The lower bound of 1
            // keeps the newest line even if the field is zero or negative.
            while (m_lines.size() > static_cast<size_t>(std::max(m_lineCount, 1)))
                m_lines.pop_front();
            m_hasChanged = true;
        },
        LogSink::Role::Observer);
}

void LogConsole::OnEnable()
{
    StartListening();
}

void LogConsole::OnUpdate()
{
    std::string text;
    {
        const std::scoped_lock lock(m_mutex);
        // The flag is read and cleared under the lock that guards the lines, so a line logged
        // afterwards sets it again and shows on a later update.
        if (!std::exchange(m_hasChanged, false))
            return;
        for (const std::string& line : m_lines)
            text += line + "\n";
    }
    // Outside the lock, so that writers don't wait for the label and a message logged during the
    // call can't lock the same mutex twice on one thread.
    m_text->SetText(std::move(text));
}

void DebugConsole::Describe(TypeBuilder<DebugConsole>& type)
{
    type.Field<&DebugConsole::m_environmentsToDefaultConsoleOff>(Optional)
        .Field<&DebugConsole::m_console>()
        .Inject(&DebugConsole::m_options)
        .Inject(&DebugConsole::m_endpointUrl);
}

// The console listens while it is hidden too: opened, it shows what was logged before, not an empty panel.
void DebugConsole::OnAwake()
{
    m_console->StartListening();
}

void DebugConsole::OnStart()
{
    // A listed server keeps the console closed at start even with the option on. A later setting
    // signal goes straight to SetConsoleEnabled, without this check.
    SetConsoleEnabled(!IsOneOf(m_environmentsToDefaultConsoleOff, m_endpointUrl->URL())
                      && m_options->CurrentOptions().DebugConsoleEnabled);
}

void DebugConsole::SetConsoleEnabled(bool isEnabled)
{
    m_console->GetSceneObject().SetActive(isEnabled);
}

// How long ago the server answered.

void DebugServerTimestampViewController::Describe(TypeBuilder<DebugServerTimestampViewController>& type)
{
    using Self = DebugServerTimestampViewController;
    type.Field<&Self::m_rootView>()
        .Field<&Self::m_timeText>()
        .Field<&Self::m_updateInterval>(Optional)
        .Field<&Self::m_stringFormatter>(Optional)
        .Inject(&Self::m_options)
        .Inject(&Self::m_rpcManager);
}

// The limits are strict and tested from the largest down: 3 hours read "3 hr ago", exactly one
// minute "60s ago", and exactly 10 seconds "a few seconds ago". A reply later than `now` gives a
// negative span and also ends at the last text.
std::string DebugServerTimestampViewController::Ago(std::optional<DateTime> lastReply, DateTime now)
{
    if (!lastReply)
        return "No last server timestamp";
    const Duration since = now - *lastReply;
    if (since > Duration::FromHours(1))
        return Text::Format("{0:N0} hr ago", since.TotalHours());
    if (since > Duration::FromMinutes(1))
        return Text::Format("{0:N0} min ago", since.TotalMinutes());
    if (since > Duration::FromSeconds(10))
        return Text::Format("{0:N0}s ago", since.TotalSeconds());
    return "a few seconds ago";
}

void DebugServerTimestampViewController::ConfigureViews()
{
    SetShown(m_options->CurrentOptions().DebugServerTimestampEnabled);
}

void DebugServerTimestampViewController::SetShown(bool isShown)
{
    m_rootView->SetActive(isShown);
    // Stopped before any new start, so that being shown twice doesn't leave two loops writing the
    // same text.
    m_refresh.Stop();
    if (isShown && GetSceneObject().IsActiveInHierarchy())
        m_refresh = StartRoutine(Refresh());
}

Routine DebugServerTimestampViewController::Refresh()
{
    // Has no end of its own and runs until SetShown stops it. The text is written before the first
    // wait, so it is current as soon as the view appears.
    while (true) {
        if (IsEnabled())
            m_timeText->SetText(
                Text::Format(m_stringFormatter, Ago(m_rpcManager->LastServerResponseTime(), ServerTime::UTCNow())));
        co_await WaitSeconds(m_updateInterval);
    }
}

// The environment's name.

void EnvironmentText::Describe(TypeBuilder<EnvironmentText>& type)
{
    type.Field<&EnvironmentText::m_text>()
        .Field<&EnvironmentText::c_domain>(Optional)
        .Field<&EnvironmentText::m_hideOnRel>(Optional)
        .Inject(&EnvironmentText::m_endpointUrl);
}

void EnvironmentText::OnStart()
{
    const std::string& url = m_endpointUrl->URL();
    // Keeps what stands before the first occurrence of the domain; an address without it is shown
    // whole, since find then returns npos.
    m_text->SetText(m_hideOnRel ? std::string() : url.substr(0, url.find(c_domain)));
}

// The watermark.

void UsernameWatermarkViewController::Describe(TypeBuilder<UsernameWatermarkViewController>& type)
{
    using Self = UsernameWatermarkViewController;
    type.Field<&Self::m_watermarkText>()
        .Field<&Self::m_environmentsToWatermark>(Optional)
        .Field<&Self::m_watermarkStampCount>(Optional)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_endpointUrl);
}

void UsernameWatermarkViewController::OnSignalFired(const LoginDidSucceedSignal&)
{
    if (!IsOneOf(m_environmentsToWatermark, m_endpointUrl->URL()))
        return;
    LogInfo("Activating Security Watermark");
    const std::string stamp = m_playerManager->HashedUserID() + "\r\nConfidential\r\n";
    std::string text;
    // Repeats the stamp to cover the label, 25 times by default; a count of zero or less yields an
    // empty text.
    for (int i = 0; i < m_watermarkStampCount; ++i)
        text += stamp;
    m_watermarkText->SetText(std::move(text));
}

} // namespace Tavro
