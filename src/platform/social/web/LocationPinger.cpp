/*
 * Reports the device position to the web application's backend on a repeating timer. The pinger
 * waits one interval, asks the gate and then the account cache, takes the position from the
 * provider, and sends it as query arguments of a web request. The text of the reply then picks the
 * slow or the fast interval, and a change of interval starts the timer loop anew. The provider
 * subscribes to the device manager only when first asked to, and keeps just the latest position.
 */
#include "platform/social/web/LocationPinger.h"

#include "engine/runtime/Time.h"
#include "platform/social/web/WebAddress.h"

namespace Veltrix::Platform::SocialWebview {

using namespace Promises;
using namespace Internal;
namespace Log = SocialWebviewLog;

void NativeLocationProvider::Describe(TypeBuilder<NativeLocationProvider>&)
{
    RegisterType<NativeLocationProvider>(); // It has no fields that would do so.
}

// A null device manager leaves the provider uninitialized, so a later call with a real one still
// takes effect.
void NativeLocationProvider::LazyInitialize(Ref<Quarnix::IDeviceManager> deviceManager)
{
    if (m_hasInitialized || !deviceManager)
        return;
    m_deviceManager = std::move(deviceManager);
    m_hasInitialized = true;
    m_deviceManager->LocationUpdate() += {this, &NativeLocationProvider::OnLocationUpdate};
    // Seeds the position, so that it need not stay unset until the first update event.
    m_location = m_deviceManager->CurrentLocation();
}

void NativeLocationProvider::OnDestroy()
{
    if (m_deviceManager)
        m_deviceManager->LocationUpdate() -= {this, &NativeLocationProvider::OnLocationUpdate};
}

// Both accuracy bounds are exclusive: 999.9 m passes, while 0 and 1000 m do not.
bool NativeLocationProvider::IsValid(const Quarnix::Location& location)
{
    return location.ProviderStatus == Quarnix::ProviderStatus::Running
           && location.LocationType != Quarnix::LocationType::Undefined && location.AccuracyM > 0
           && location.AccuracyM < ActionableLocationThresholdM;
}

SocialLatLng NativeLocationProvider::Location() const
{
    if (!HasValidLocation())
        return {0, 0};
    return {m_location.LatitudeDeg, m_location.LongitudeDeg};
}

// An inactive component starts no routine; its caller gets a future that has already failed as
// cancelled.
Future<> NativeLocationProvider::GetValidLocation(std::optional<int64_t> timeoutMs)
{
    Future<> future;
    const auto promise = Promise<>::Create(future);
    if (!IsActiveAndEnabled()) {
        promise.CompleteFailed(PromiseCancelledException());
        return future;
    }
    StartRoutine(WaitForValidLocation(timeoutMs.value_or(LocationTimeoutMs), promise));
    return future;
}

Routine NativeLocationProvider::WaitForValidLocation(int64_t timeoutMs, Promise<> promise)
{
    // Lives in the coroutine's frame, so it also acts when the routine is dropped in mid-wait,
    // where nothing below would complete the promise.
    const CancelUnlessCompleted<Promise<>> cancel{promise};
    const double start = Time::PreciseUnscaledNow();
    while (!HasValidLocation()) {
        // The clock is in seconds and the limit in milliseconds: a start at 5.0 and a now of 15.1
        // make 10100, which is past a limit of 10000. A position that is valid at the start
        // succeeds whatever the limit, since the loop is never entered.
        if ((Time::PreciseUnscaledNow() - start) * 1000 > static_cast<double>(timeoutMs)) {
            if (!HasValidLocation())
                promise.CompleteFailed(Error("Timeout when attempting to retrieve valid location from Quarnix"));
            else
                promise.CompleteSucceeded();
            co_return;
        }
        co_await NextFrame();
    }
    promise.CompleteSucceeded();
}

void LocationPinger::Describe(TypeBuilder<LocationPinger>&)
{
    RegisterType<LocationPinger>(); // It has no fields that would do so.
}

// The backend address is put directly before a path that starts with a slash, so it should not end
// in one. An empty callback for the gate means that pings are not restricted.
void LocationPinger::Initialize(Ref<Quarnix::IDeviceManager> deviceManager,
                                Ref<NativeLocationProvider> nativeLocationProvider,
                                Ref<WebRequestService> webRequestService,
                                Ref<TollakAccountManager> tollakAccountManager,
                                Ref<ClientSettingsService> clientSettingsService, std::string tollakBackendUrl,
                                Callback<bool()> locationUpdateAllowed)
{
    m_deviceManager = std::move(deviceManager);
    m_nativeLocationProvider = std::move(nativeLocationProvider);
    m_webRequestService = std::move(webRequestService);
    m_tollakAccountManager = std::move(tollakAccountManager);
    m_clientSettingsService = std::move(clientSettingsService);
    m_customBackendUrl = std::move(tollakBackendUrl);
    m_locationUpdateAllowed = std::move(locationUpdateAllowed);
    // Comes after the fields are stored, because both calls read them. The explicit ping is needed
    // because the loop waits a full interval before its first one.
    SetUpdateRateToDefault();
    UpdateLocationIfAllowed();
}

// The flag changes at once, but the interval only when the settings future completes; until then a
// running loop keeps its old pace. Without a settings service, or when the settings fail, the
// built-in slow interval applies.
void LocationPinger::SetUpdateRateToDefault()
{
    m_hasIncreasedUpdateRate = false;
    if (!m_clientSettingsService)
        return SetUpdateRateMs(ClientSettingsService::DefaultSlowLocationUpdateIntervalMs);
    m_clientSettingsService->GetClientSettings()
        .OnSucceeded(
            {this, [this](const ClientSettings& settings) { SetUpdateRateMs(settings.SlowLocationUpdateIntervalMs); }})
        .OnFailed(
            {this,
             [this](const Failure&) { SetUpdateRateMs(ClientSettingsService::DefaultSlowLocationUpdateIntervalMs); }})
        .Dispose();
}

// Mirrors SetUpdateRateToDefault, with the fast interval and its built-in fallback.
void LocationPinger::SetUpdateRateToIncreased()
{
    m_hasIncreasedUpdateRate = true;
    if (!m_clientSettingsService)
        return SetUpdateRateMs(ClientSettingsService::DefaultFastLocationUpdateIntervalMs);
    m_clientSettingsService->GetClientSettings()
        .OnSucceeded(
            {this, [this](const ClientSettings& settings) { SetUpdateRateMs(settings.FastLocationUpdateIntervalMs); }})
        .OnFailed(
            {this,
             [this](const Failure&) { SetUpdateRateMs(ClientSettingsService::DefaultFastLocationUpdateIntervalMs); }})
        .Dispose();
}

void LocationPinger::SetUpdateRateMs(int64_t updateRateMs)
{
    m_updateRateMs = updateRateMs;
    RestartLoop();
}

// Stops the old loop first, so that two never ping side by side. On an inactive component the rate
// is only remembered and no loop starts.
void LocationPinger::RestartLoop()
{
    m_pingLoop.Stop();
    if (IsActiveAndEnabled())
        m_pingLoop = StartRoutine(PingLoop(m_updateRateMs));
}

// The interval is a copy fixed at the start, which is why a new rate needs a new loop. 1500 ms
// becomes a wait of 1.5 s.
Routine LocationPinger::PingLoop(int64_t updateRateMs)
{
    while (true) {
        co_await WaitSeconds(static_cast<float>(updateRateMs) / 1000);
        UpdateLocationIfAllowed();
    }
}

void LocationPinger::UpdateLocationIfAllowed()
{
    if (m_locationUpdateAllowed && !m_locationUpdateAllowed())
        return;
    // Without an account manager nobody can tell whether the player has an account, so nothing is
    // sent.
    if (!m_tollakAccountManager)
        return Log::Error("Failed to get whether user has tollak account");
    m_tollakAccountManager->CachedHasTollakAccount()
        .OnSucceeded({this,
                      [this](bool hasAccount) {
                          if (!hasAccount)
                              return Log::Verbose("User does not have tollak account, skipping location ping");
                          StartLocationUpdate();
                      }})
        .OnFailed(Unowned([](const Failure& failure) {
            // A cancelled lookup is an ordinary end, not worth an error in the log.
            if (!failure.As<PromiseCancelledException>())
                Log::Error("Failed to get whether user has tollak account");
        }))
        .Dispose();
}

void LocationPinger::StartLocationUpdate()
{
    if (m_isSendingLocation)
        return Log::Warn("Ignoring new request to update location as request already in progress");
    if (!m_nativeLocationProvider || !m_webRequestService)
        return;
    // Called on each ping, as repeated calls do nothing. The pinger thus asks for device updates
    // only once a ping has passed the gate and the account check.
    m_nativeLocationProvider->LazyInitialize(m_deviceManager);
    // Without this check Location would give 0 and 0, which the backend could not tell from a real
    // place.
    if (!m_nativeLocationProvider->HasValidLocation())
        return Log::Verbose("Invalid location, skipping GPS update");
    // Set after the early returns, which would otherwise leave it set, and before the request, so
    // that a reply arriving at once still clears it last.
    m_isSendingLocation = true;
    const SocialLatLng location = m_nativeLocationProvider->Location();
    m_webRequestService
        ->SendWebRequest(m_customBackendUrl + "/embed/update_location?latitude=" + JsScript::Number(location.Latitude)
                             + "&longitude=" + JsScript::Number(location.Longitude),
                         true)
        .OnSucceeded({this, &LocationPinger::OnLocationUpdateSuccess})
        .OnCompleted({this, [this] { m_isSendingLocation = false; }})
        .Dispose();
}

// Acts only on a change, so repeated replies of one kind do not restart the loop. Starting slow,
// the replies empty, "x", "x", empty give: no change, fast, no change, slow.
void LocationPinger::OnLocationUpdateSuccess(const std::string& body)
{
    if (m_hasIncreasedUpdateRate && body.empty())
        SetUpdateRateToDefault();
    else if (!m_hasIncreasedUpdateRate && !body.empty())
        SetUpdateRateToIncreased();
}

} // namespace Veltrix::Platform::SocialWebview
