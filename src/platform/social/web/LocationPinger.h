#pragma once

#include "platform/social/web/WebClientSettings.h"

// The device position for the web application: a provider of the latest usable position, and the pinger that
// reports it to the backend while the web view is closed.

namespace Veltrix::Platform::SocialWebview {

struct SocialLatLng {
    SocialLatLng() = default;
    SocialLatLng(double latitude, double longitude)
        : Latitude(latitude)
        , Longitude(longitude)
    {
    }
    double Latitude = 0;
    double Longitude = 0;
};

namespace Internal {

/// Keeps the device manager's latest position, and says when it is good enough to report.
class NativeLocationProvider final : public Component {
public:
    static constexpr double ActionableLocationThresholdM = 1000.0;
    static constexpr int64_t LocationTimeoutMs = 10000;

    static void Describe(TypeBuilder<NativeLocationProvider>& type);

    /// Only the first call subscribes to the device manager.
    void LazyInitialize(Ref<Quarnix::IDeviceManager> deviceManager);
    bool HasValidLocation() const { return IsValid(m_location); }
    /// 0 and 0 while the position is not valid.
    SocialLatLng Location() const;
    /// Succeeds once a valid position is there; fails after the time-out (10000 ms when none is given).
    Promises::Future<> GetValidLocation(std::optional<int64_t> timeoutMs = std::nullopt);

    /// Running, of a known kind, and more accurate than 1000 m (but not 0).
    static bool IsValid(const Quarnix::Location& location);

private:
    void OnDestroy() override;
    void OnLocationUpdate(const Quarnix::Location& location) { m_location = location; }
    Routine WaitForValidLocation(int64_t timeoutMs, Promises::Promise<> promise);

    bool m_hasInitialized = false;
    Quarnix::Location m_location;
    Ref<Quarnix::IDeviceManager> m_deviceManager;
};

} // namespace Internal

/// Pings the player's position to the backend: slowly, and faster while the backend's replies say something.
class LocationPinger final : public Component {
public:
    static void Describe(TypeBuilder<LocationPinger>& type);

    void Initialize(Ref<Quarnix::IDeviceManager> deviceManager,
                    Ref<Internal::NativeLocationProvider> nativeLocationProvider,
                    Ref<Internal::WebRequestService> webRequestService,
                    Ref<Internal::TollakAccountManager> tollakAccountManager,
                    Ref<Internal::ClientSettingsService> clientSettingsService, std::string tollakBackendUrl,
                    Callback<bool()> locationUpdateAllowed);

    void SetUpdateRateToDefault();
    void SetUpdateRateToIncreased();
    void SetUpdateRateMs(int64_t updateRateMs);
    /// One ping now, if the gate allows and the player has an account.
    void UpdateLocationIfAllowed();

    bool HasIncreasedUpdateRate() const { return m_hasIncreasedUpdateRate; }
    int64_t UpdateRateMs() const { return m_updateRateMs; }
    /// A ping is on its way and its reply not yet handled.
    bool IsSendingLocation() const { return m_isSendingLocation; }

private:
    void RestartLoop();
    Routine PingLoop(int64_t updateRateMs);
    void StartLocationUpdate();
    void OnLocationUpdateSuccess(const std::string& body);

    std::string m_customBackendUrl;
    Ref<Internal::WebRequestService> m_webRequestService;
    Ref<Quarnix::IDeviceManager> m_deviceManager;
    Callback<bool()> m_locationUpdateAllowed;
    Ref<Internal::NativeLocationProvider> m_nativeLocationProvider;
    Ref<Internal::TollakAccountManager> m_tollakAccountManager;
    Ref<Internal::ClientSettingsService> m_clientSettingsService;
    bool m_hasIncreasedUpdateRate = false;
    int64_t m_updateRateMs = Internal::ClientSettingsService::DefaultSlowLocationUpdateIntervalMs;
    bool m_isSendingLocation = false;
    RoutineHandle m_pingLoop;
};

} // namespace Veltrix::Platform::SocialWebview
