/*
 * Sets up telemetry for the container from authored templates and one settings object. Game code
 * reports through ITelemetryManager, which is open to every consumer, while the service beneath it
 * is reserved for the manager and a fixed list of recorders and screens. Telemetry from before the
 * login has its own service and RPC manager, bound apart from that path.
 */
#include "startup/TelemetrySystemInstaller.h"

#include "account/settings/SettingsViewController.h"
#include "core/rpc/PreLoginRpcManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "telemetry/TelemetryManager.h"
#include "telemetry/TelemetryPlatformInformation.h"
#include "telemetry/TelemetrySentry.h"
#include "telemetry/TelemetrySettings.h"
#include "telemetry/VXTelemetryService.h"
#include "telemetry/prelogin/PreLoginTelemetryService.h"
#include "telemetry/recorders/ChatChoiceTelemetryRecorders.h"
#include "telemetry/recorders/FTUETutorialTelemetryRecorders.h"
#include "telemetry/recorders/StartupMeasurementTelemetryRecorder.h"
#include "telemetry/recorders/StatusHeartbeatTelemetryRecorder.h"
#include "telemetry/recorders/TelemetryRecorders.h"

namespace Tavro {

// The four templates are copied under this installer's transform when bound; the settings object
// is bound as it stands.
void TelemetrySystemInstaller::Describe(TypeBuilder<TelemetrySystemInstaller>& type)
{
    type.Field<&TelemetrySystemInstaller::m_telemetryServiceTemplate>()
        .Field<&TelemetrySystemInstaller::m_telemetryManagerTemplate>()
        .Field<&TelemetrySystemInstaller::m_telemetryRecordersTemplate>()
        .Field<&TelemetrySystemInstaller::m_preLoginTelemetryServiceTemplate>()
        .Field<&TelemetrySystemInstaller::m_telemetrySettings>();
}

void TelemetrySystemInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_telemetrySettings).WithInterfaces().Queued();
    container.Bind<TelemetrySentry>().WithInterfaces().Eager();
    // A new class that injects ITelemetryService directly has to join this list, or this binding
    // does not serve it. Classes outside it can inject ITelemetryManager instead.
    container.BindCopyOf(m_telemetryServiceTemplate, GetTransform())
        .As<ITelemetryService>()
        .OnlyFor<TelemetryManager, ChatChoiceStartTelemetryRecorder, ChatChoiceEndTelemetryRecorder,
                 FTUETutorialStartTelemetryRecorder, FTUETutorialEndTelemetryRecorder,
                 FTUETutorialsInitializeTelemetryRecorder, FTUETutorialsCompleteTelemetryRecorder,
                 FTUETutorialPlayerActionTelemetryRecorder, StartupMeasurementTelemetryRecorder,
                 StatusHeartbeatTelemetryRecorder, SettingsViewController>()
        .Eager();
    container.BindCopyOf(m_telemetryManagerTemplate, GetTransform()).As<ITelemetryManager>().Eager();
    container.BindCopyOf(m_telemetryRecordersTemplate, GetTransform()).As<ITelemetryRecorders>().Eager();
    container.Bind<TelemetryPlatformInformation>().Eager();
    // Bound under both its class and its interface, so consumers can ask for either.
    container.BindCopyOf(m_preLoginTelemetryServiceTemplate, GetTransform())
        .As<PreLoginTelemetryService, IPreLoginTelemetryService>()
        .Eager();
    // Not Eager, unlike the pre-login service above: it is built when something first asks for it.
    container.Bind<PreLoginRpcManager>().As<IPreLoginRpcManager>();
}

} // namespace Tavro
