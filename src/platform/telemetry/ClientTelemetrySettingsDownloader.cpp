/*
 * Keeps the process's telemetry settings and refreshes them from the server. The worker timer
 * posts DownloadSettings to the main thread, SendDownload issues the request, and OnDownloadReply
 * hands the parsed reply to UpdateTelemetrySetting, which swaps the settings, rearms the timer and
 * then tells the listeners. The sampling, flush and upload queries answer from the same shared
 * state. Initialize must run before Pause or Resume have an effect, and from then on changes of
 * the auth connection start and stop the timer.
 */
#include "platform/telemetry/ClientTelemetrySettingsDownloader.h"

#include "engine/base/ProcessWide.h"
#include "engine/base/Random.h"
#include "engine/runtime/Workers.h"
#include "platform/accounts/auth/IAuthService.h"
#include "platform/plugin/rpc/IRpcManager.h"
#include "platform/telemetry/TelemetryLog.h"
#include "platform/telemetry/TimeUtil.h"
#include "protocol/platform/ClientTelemetrySettings.h"
#include "protocol/platform/PlatformGameAction.h"

#include <cmath>
#include <limits>
#include <shared_mutex>

namespace Veltrix::Platform::Analytics::Telemetry {

namespace Downloader = ClientTelemetrySettingsDownloader;
using Settings = ClientTelemetryClientSettingsProto;

namespace {

constexpr auto GET_CLIENT_TELEMETRY_SETTINGS = Platform::Protos::PlatformClientAction::GET_CLIENT_TELEMETRY_SETTINGS;
constexpr const char* COMMON_TELEMETRY_LOG_IN = "CommonTelemetryLogIn";
/// The timer takes no longer span than this, in milliseconds.
constexpr uint64_t LONGEST_TIMER_MS = 4294967294;

/// Seconds from the server in milliseconds, held at the ends of the range rather than wrapping around.
int64_t Milliseconds(int64_t seconds)
{
    int64_t milliseconds = 0;
    // 300 s gives 300000 ms. Above 9223372036854775 s the product no longer fits, and the largest
    // int64_t is returned instead.
    if (__builtin_mul_overflow(seconds, 1000, &milliseconds))
        return seconds < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return milliseconds;
}

/// Lives as long as the process's state; its callbacks end with it.
class State final : public Object {
public:
    void OnAuthConnectionChanged(bool isConnected);
    void DownloadSettings();
    void SendDownload();
    void OnDownloadReply(const Quarnix::ResponseFuture& future);

    /// Callers hold the write lock.
    void ResumeSettingsUpdateTimer(bool updateImmediately);
    void StopSettingsUpdateTimer();

    // Needs a connected adult player and a finished Initialize. Pausing is kept out of this test
    // and added by CanDownloadSettings.
    bool IsEnabled() const
    {
        return authService && authService->IsConnected() && !authService->IsMinor() && isInitialized;
    }
    bool CanDownloadSettings() const { return IsEnabled() && !isPaused; }

    // Not recursive: code that holds it must not call the public getters, which lock it again.
    std::shared_mutex settingsLock;
    Settings telemetrySettings = Downloader::CreateDefaultSettingsProto();
    // Drawn once per Initialize and kept, so that sampling can return to it when the server turns
    // player-based sampling off.
    double randomSessionValue = 0;
    // The number compared with the sampling probability: the server's player hash under
    // player-based sampling, otherwise randomSessionValue.
    double playerHashOrSessionValue = 0;
    Ref<Quarnix::IRpcManager> rpcManager;
    Ref<Auth::IAuthService> authService;
    WorkerTimer settingsUpdateTimer;
    InternalLogHandler settingsLogger{LogOptions::Settings};
    Random randomObject;
    std::set<std::string, std::less<>> alwaysSampledEventNames;
    std::set<std::string, std::less<>> alwaysFlushedEventNames;

    // Separate from settingsLock, and held only while the list is changed or copied, not while
    // listeners run.
    std::mutex listenersLock;
    std::vector<Downloader::SettingsUpdatedDelegate> listeners;

    // Time of the latest download attempt in milliseconds, successful or not; Initialize sets it
    // back to 0.
    std::atomic<int64_t> lastTimeSettingsUpdate{0};
    std::atomic<bool> isPaused{false};
    std::atomic<bool> isInitialized{false};
};

ProcessWide<State> s_state;

void State::OnAuthConnectionChanged(bool isConnected)
{
    const std::unique_lock lock(settingsLock);
    // A reconnect while paused does not restart the downloads, because ResumeSettingsUpdateTimer
    // refuses as long as isPaused is set.
    if (!isConnected || (authService && authService->IsMinor()))
        StopSettingsUpdateTimer();
    else
        ResumeSettingsUpdateTimer(false);
}

void State::ResumeSettingsUpdateTimer(bool updateImmediately)
{
    if (!CanDownloadSettings()) {
        settingsLogger.Warn("Cannot resume settings update.");
        return;
    }
    const int64_t period = Milliseconds(telemetrySettings.SettingsUpdateIntervalInSec);
    const int64_t since = TimeUtil::NowMs() - lastTimeSettingsUpdate.load();
    // Counts from the last attempt, so restarting the timer does not restart the wait. With a
    // period of 300000 ms and 120000 ms elapsed, the next download is due in 180000 ms; with
    // 400000 ms elapsed it is due at once.
    const int64_t dueTime = updateImmediately || since >= period ? 0 : period - since;
    settingsLogger.Info("Resuming settings update in {0} Ms and setting period to {1} Ms", dueTime, period);
    // The casts turn a negative span into a huge number, so one comparison rejects both negative
    // and overlong spans. A period of 5000000 s becomes 5000000000 ms, which is over the limit and
    // leaves the timer stopped.
    if (static_cast<uint64_t>(period) > LONGEST_TIMER_MS || static_cast<uint64_t>(dueTime) > LONGEST_TIMER_MS) {
        settingsLogger.Warn("Timer change too crazy, pausing timer dueTime: {0} Ms, period: {1} Ms", dueTime, period);
        settingsUpdateTimer.Stop();
        return;
    }
    // The job only hands over to the main thread, where the auth service and the transport live.
    const Callback<> send{this, &State::DownloadSettings};
    settingsUpdateTimer.Start([send] { MainThread::Post(send); }, Duration::FromMilliseconds(double(dueTime)),
                              Duration::FromMilliseconds(double(period)));
}

void State::StopSettingsUpdateTimer()
{
    settingsLogger.Info("Stopping settings update - disabling timer.");
    settingsUpdateTimer.Stop();
}

void State::DownloadSettings()
{
    const int64_t now = TimeUtil::NowMs();
    // Stamped before the attempt, so a skipped or failed download also counts when the next due
    // time is worked out.
    const int64_t previous = lastTimeSettingsUpdate.exchange(now);
    settingsLogger.Info("Called getting DownloadSettings. Elapsed period: {0} Ms", now - previous);
    // A failure is logged and goes no further; the timer is periodic, so the next tick tries
    // again.
    try {
        SendDownload();
    } catch (const std::exception& error) {
        settingsLogger.Error("DownloadSettings", error.what());
    }
}

void State::SendDownload()
{
    // Tested again here because the job was posted earlier: the player may have disconnected, or
    // Pause or Shutdown may have run, before the main thread reached it.
    if (!IsEnabled() || isPaused || !rpcManager) {
        settingsLogger.Info("Not scheduling DownloadSettings RPC");
        return;
    }
    auto request = rpcManager->CreateActionRequest<GET_CLIENT_TELEMETRY_SETTINGS>({}, {this, &State::OnDownloadReply});
    rpcManager->Send(std::move(request), rpcManager->DefaultTimeoutMs(), rpcManager->DefaultRetryDelayMs());
    settingsLogger.Info("Completed scheduling for DownloadSettings RPC");
}

void State::OnDownloadReply(const Quarnix::ResponseFuture& future)
{
    // Covers the listeners too, since UpdateTelemetrySetting calls them before it returns. If one
    // of them throws, the new settings are already in force.
    try {
        const Settings settings = Settings::Parse(future.Value().CodedInputStream());
        Downloader::UpdateTelemetrySetting(&settings);
        settingsLogger.Info("Completed downloading settings.");
    } catch (const std::exception& error) {
        settingsLogger.Error("DownloadSettings-Future", error.what());
    }
}

/// A NaN on either side samples nothing.
bool IsSampled(double value, double probability)
{
    // Equal values count as sampled. A value of 0.2 passes a probability of 0.25, and 0.3 does
    // not.
    return !std::isnan(value) && !std::isnan(probability) && value <= probability;
}

} // namespace

// The 30 s fetch interval is below MIN_SETTINGS_UPDATE_INTERVAL_SEC and is used as it stands: only
// received settings are raised to that floor.
Settings Downloader::CreateDefaultSettingsProto()
{
    return {
        .IsUploadEnabled = false,
        .MaxUploadSizeInBytes = 200000,
        .UpdateIntervalInSec = 500,
        .SettingsUpdateIntervalInSec = 30,
        .MaxEnvelopeQueueSize = 3,
        .SamplingProbability = 1,
        .UsePlayerBasedSampling = false,
        .DisablePandexSending = false,
    };
}

void Downloader::Initialize(Ref<Quarnix::IRpcManager> rpcManager, Ref<Auth::IAuthService> authService,
                            const std::set<std::string>* forceSampleEventNames,
                            const std::set<std::string>* forceFlushEventNames, bool initialIsUploadEnabled)
{
    State& state = *s_state;
    if (state.isInitialized)
        state.settingsLogger.Warn("Settings already initialized. Reinitializing.");
    state.rpcManager = std::move(rpcManager);
    // Must come before the service is replaced, as the old one could not be reached afterwards and
    // would go on calling the state.
    if (state.authService)
        state.authService->OnConnected -= {&state, &State::OnAuthConnectionChanged};
    state.authService = std::move(authService);
    {
        const std::unique_lock lock(state.settingsLock);
        state.telemetrySettings = CreateDefaultSettingsProto();
        state.telemetrySettings.IsUploadEnabled = initialIsUploadEnabled;
        // The login event is on both lists whatever the caller passes; a null list adds nothing to
        // it.
        state.alwaysSampledEventNames = {COMMON_TELEMETRY_LOG_IN};
        state.alwaysFlushedEventNames = {COMMON_TELEMETRY_LOG_IN};
        if (forceSampleEventNames)
            state.alwaysSampledEventNames.insert(forceSampleEventNames->begin(), forceSampleEventNames->end());
        if (forceFlushEventNames)
            state.alwaysFlushedEventNames.insert(forceFlushEventNames->begin(), forceFlushEventNames->end());
        state.randomSessionValue = state.randomObject.NextDouble();
        // Sampling goes by the session value until a received message asks for player-based
        // sampling.
        state.playerHashOrSessionValue = state.randomSessionValue;
    }
    {
        const std::lock_guard lock(state.listenersLock);
        state.listeners.clear();
    }
    if (state.authService) {
        // Removing before adding keeps a single subscription, so one connection change is handled
        // once.
        state.authService->OnConnected -= {&state, &State::OnAuthConnectionChanged};
        state.authService->OnConnected += {&state, &State::OnAuthConnectionChanged};
    }
    state.isPaused = false;
    state.lastTimeSettingsUpdate = 0;
    // Has to precede the test below, because CanDownloadSettings is false until this flag is set.
    state.isInitialized = true;
    // When this fails, nothing is lost: the subscription made above starts the timer once the
    // connection comes up.
    if (state.CanDownloadSettings()) {
        state.settingsLogger.Info("Setting up timer for calling update settings");
        const std::unique_lock lock(state.settingsLock);
        state.ResumeSettingsUpdateTimer(true);
    } else {
        state.settingsLogger.Warn(
            "Auth service not connected. Settings updates will enable when the service connects.");
    }
}

void Downloader::Pause()
{
    State& state = *s_state;
    if (!state.isInitialized)
        return;
    // Set before the timer is stopped, so a download already posted to the main thread is dropped
    // by SendDownload. A reply to a request already sent is still applied, but does not rearm the
    // timer.
    state.isPaused = true;
    const std::unique_lock lock(state.settingsLock);
    state.StopSettingsUpdateTimer();
}

void Downloader::Resume()
{
    State& state = *s_state;
    if (!state.isInitialized)
        return;
    state.isPaused = false;
    const std::unique_lock lock(state.settingsLock);
    // Keeps to the old schedule: the download is immediate only if a whole period has passed since
    // the last attempt.
    state.ResumeSettingsUpdateTimer(false);
}

// The settings themselves are left alone, so the getters keep answering with the last ones until
// the next Initialize.
void Downloader::Shutdown()
{
    State& state = *s_state;
    state.settingsUpdateTimer.Stop();
    if (state.authService)
        state.authService->OnConnected -= {&state, &State::OnAuthConnectionChanged};
    state.authService = {};
    state.rpcManager = {};
    state.isInitialized = false;
    const std::lock_guard lock(state.listenersLock);
    state.listeners.clear();
}

bool Downloader::IsInitialized()
{
    return s_state->isInitialized;
}

bool Downloader::IsPaused()
{
    return s_state->isPaused;
}

void Downloader::AddSettingsUpdated(SettingsUpdatedDelegate listener)
{
    const std::lock_guard lock(s_state->listenersLock);
    s_state->listeners.push_back(std::move(listener));
}

void Downloader::RemoveSettingsUpdated(const SettingsUpdatedDelegate& listener)
{
    const std::lock_guard lock(s_state->listenersLock);
    auto& listeners = s_state->listeners;
    // Searches from the back and removes only the latest match: taking A out of A, B, A leaves A,
    // B. The base of a reverse iterator lies one past its element, hence the step with std::next.
    // A listener that is not found changes nothing.
    if (const auto found = std::find(listeners.rbegin(), listeners.rend(), listener); found != listeners.rend())
        listeners.erase(std::next(found).base());
}

Downloader::SamplingResult Downloader::ShouldEventBeSampled(std::string_view typeName)
{
    State& state = *s_state;
    double value = 0;
    double probability = 0;
    {
        const std::shared_lock lock(state.settingsLock);
        value = state.playerHashOrSessionValue;
        const auto& special = state.telemetrySettings.SpecialSamplingProbabilityMap;
        // The server's entry for a type comes first and overrides even the always-sampled list;
        // next comes that list, then the general probability. An empty name goes straight to the
        // general probability.
        if (const auto found = typeName.empty() ? special.end() : special.find(std::string(typeName));
            found != special.end())
            probability = found->second;
        else if (!typeName.empty() && state.alwaysSampledEventNames.contains(typeName))
            return {true, 1};
        else
            probability = state.telemetrySettings.SamplingProbability;
    }
    // The value is the same for every event, so a type is wholly in or wholly out until the
    // settings change, rather than being thinned event by event.
    return {IsSampled(value, probability), probability};
}

bool Downloader::ShouldEventBeForceFlushed(std::string_view typeName)
{
    return !typeName.empty() && s_state->alwaysFlushedEventNames.contains(typeName);
}

bool Downloader::IsFlushConditionsMet(int64_t envelopeSize, int64_t timeSinceLastUpdateInMs)
{
    const std::shared_lock lock(s_state->settingsLock);
    const Settings& settings = s_state->telemetrySettings;
    // Both limits must be exceeded, not just reached: with the defaults, 200000 bytes do not flush
    // and 200001 do, and likewise 500000 ms and 500001 ms.
    return Milliseconds(settings.UpdateIntervalInSec) < timeSinceLastUpdateInMs
           || settings.MaxUploadSizeInBytes < envelopeSize;
}

bool Downloader::IsUploadEnabled()
{
    const std::shared_lock lock(s_state->settingsLock);
    return s_state->telemetrySettings.IsUploadEnabled;
}

double Downloader::PlayerHash()
{
    const std::shared_lock lock(s_state->settingsLock);
    return s_state->telemetrySettings.PlayerHash;
}

std::string Downloader::PlayerExternalUaId()
{
    const std::shared_lock lock(s_state->settingsLock);
    return s_state->telemetrySettings.PlayerExternalUaId;
}

bool Downloader::DisablePandexSending()
{
    const std::shared_lock lock(s_state->settingsLock);
    return s_state->telemetrySettings.DisablePandexSending;
}

// Returns a copy, so the caller can read it without holding the lock and sees one consistent set
// of values.
Settings Downloader::CurrentSettings()
{
    const std::shared_lock lock(s_state->settingsLock);
    return s_state->telemetrySettings;
}

void Downloader::UpdateTelemetrySetting(const Settings* received)
{
    State& state = *s_state;
    if (!received) {
        state.settingsLogger.Warn("New TelemetrySettings null. Ignoring.");
        return;
    }
    Settings update = *received;
    // A server cannot make the client poll more often than this.
    update.SettingsUpdateIntervalInSec = std::max(update.SettingsUpdateIntervalInSec, MIN_SETTINGS_UPDATE_INTERVAL_SEC);
    Settings old;
    {
        const std::unique_lock lock(state.settingsLock);
        // Compared after the interval was raised. A server that keeps sending 30 s matches the
        // stored 300 s here; comparing the raw message would report a change on every reply.
        if (update == state.telemetrySettings) {
            state.settingsLogger.Warn("New TelemetrySettings same as old. Ignoring.");
            return;
        }
        old = std::exchange(state.telemetrySettings, update);
        // Follows the swap, because the timer takes its period from the settings now in force. The
        // write lock it requires is already held.
        if (!state.isPaused && state.authService && state.authService->IsConnected())
            state.ResumeSettingsUpdateTimer(false);
        state.playerHashOrSessionValue = update.UsePlayerBasedSampling ? update.PlayerHash : state.randomSessionValue;
    }
    std::vector<SettingsUpdatedDelegate> listeners;
    {
        // Listeners run from a copy with no lock held, so they may query the settings or add and
        // remove listeners without deadlock. Such changes to the list count from the next update.
        const std::lock_guard lock(state.listenersLock);
        listeners = state.listeners;
    }
    for (const SettingsUpdatedDelegate& listener : listeners)
        listener(old, update);
    state.settingsLogger.Info("Completed updating settings.");
}

} // namespace Veltrix::Platform::Analytics::Telemetry
