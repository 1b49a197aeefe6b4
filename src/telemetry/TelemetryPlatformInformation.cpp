/*
 * Reads the app id, operating system and device model once, on construction, and keeps them
 * together with the platform's device manager.
 */
#include "telemetry/TelemetryPlatformInformation.h"

#include "core/api/plugin/PluginSingleton.h"
#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/plugin/IQuarnixPlugin.h"

namespace Tavro {

void TelemetryPlatformInformation::Describe(TypeBuilder<TelemetryPlatformInformation>& type)
{
    type.NoMembers();
}

TelemetryPlatformInformation::TelemetryPlatformInformation()
{
    const SystemInfo& system = SystemInfo::Current();
    // The platform plugin must be available before this object is constructed, as its device
    // manager is fetched here.
    const Ref<Quarnix::IDeviceManager> deviceManager = PluginSingleton::Get()->DeviceManager();
    m_platformInformation = {system.appId, system.operatingSystem, system.deviceModel, "", deviceManager.Get()};
}

} // namespace Tavro
