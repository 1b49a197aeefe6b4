#pragma once

#include "di/Installer.h"

namespace Tavro {

class PreLoginTelemetryService;
class TelemetryManager;
class TelemetryRecorders;
class TelemetrySettings;
class VXTelemetryService;

/// Binds the game's telemetry: its settings, the sentry, the service, the manager, the recorders, the device's
/// description, the pre-login telemetry and its transport.
class TelemetrySystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<TelemetrySystemInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<VXTelemetryService> m_telemetryServiceTemplate;
    Ref<TelemetryManager> m_telemetryManagerTemplate;
    Ref<TelemetryRecorders> m_telemetryRecordersTemplate;
    Ref<PreLoginTelemetryService> m_preLoginTelemetryServiceTemplate;
    Ref<TelemetrySettings> m_telemetrySettings;
};

} // namespace Tavro
