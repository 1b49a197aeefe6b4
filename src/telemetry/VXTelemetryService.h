#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"
#include "signals/DeviceSignals.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"
#include "telemetry/api/ITelemetryService.h"

#include <memory>

namespace Veltrix::Platform::Analytics::Telemetry {
class ClientTelemetryService;
namespace Logging {
class ILogHandler;
}
} // namespace Veltrix::Platform::Analytics::Telemetry

namespace Veltrix::Platform::Marketing::Ua {
class UAWrapper;
}

namespace Tavro {

class GameOptions;
class TelemetryPlatformInformation;
class TelemetrySettings;
class UAConfiguration;

/// The game's one client of the platform telemetry library: refuses events until the login, flushes at a fixed
/// period, follows the application's pause, and starts the marketing services once the push token is known.
class VXTelemetryService final : public Component,
                                 public ITelemetryService,
                                 public ISignalListener<LoginDidSucceedSignal>,
                                 public ISignalListener<PushTokenReceivedSignal> {
public:
    /// Where the approved-event list ships, below the streaming assets.
    static constexpr const char* PANDEX_VALIDATION_FILE = "Pandex/PandexValidation.xml";
    /// How long the start may wait for the shipped list.
    static constexpr double VALIDATION_READ_TIMEOUT_SECONDS = 5;

    static void Describe(TypeBuilder<VXTelemetryService>& type);

    VXTelemetryService();
    ~VXTelemetryService() override;

    void SetTelemetryEnabled(bool isEnabled) override;
    bool IsRecording() const override { return m_isRecording; }
    void RecordEvent(Protocol::MessageView value) override;
    void Flush() override;
    void OnPlayerAuthenticationDidSucceed() { m_isRecording = true; }

    void OnSignalFired(const LoginDidSucceedSignal& signal) override;
    void OnSignalFired(const PushTokenReceivedSignal& signal) override;

    /// Empty until the component has woken.
    Veltrix::Platform::Analytics::Telemetry::ClientTelemetryService* PlatformService() const
    {
        return m_clientTelemetryService.get();
    }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

    /// Builds the platform service, once, on its first need after the root's services have woken.
    void RegisterWithPlatform();
    std::string FindPandexValidationFile() const;
    Routine PeriodicFlush();
    void OnGameLogin(bool isLoggedIn, const std::string& pushToken);
    void OnLogout();
    void StartAttribution();

    Ref<UAConfiguration> m_devConfig;
    Ref<UAConfiguration> m_qaConfig;
    Ref<UAConfiguration> m_relConfig;
    Ref<UAConfiguration> m_currentConfig;
    bool m_isRecording = false;
    Ref<GameOptions> m_gameOptions;
    Ref<TelemetrySettings> m_telemetrySettings;
    Ref<TelemetryPlatformInformation> m_telemetryPlatformInformation;
    std::unique_ptr<Veltrix::Platform::Analytics::Telemetry::ClientTelemetryService> m_clientTelemetryService;
    std::shared_ptr<Veltrix::Platform::Analytics::Telemetry::Logging::ILogHandler> m_telemetryServiceLogger;
    std::unique_ptr<Veltrix::Platform::Marketing::Ua::UAWrapper> m_uaWrapper;
    Tarrow::Timer m_timer{Tarrow::TimeScale::Scaled};
};

} // namespace Tavro
