/*
 * Builds the device message afresh on each call, from the current SystemInfo and the injected
 * build number. It keeps no copy, so a caller gets the values as they are at that moment.
 */
#include "core/device/ClientDeviceManager.h"

#include "core/options/BuildNumber.h"
#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/telemetry/CorvaneClientDevice.h"

namespace Tavro {

void ClientDeviceManager::Describe(TypeBuilder<ClientDeviceManager>& type)
{
    type.Inject(&ClientDeviceManager::m_buildNumber);
}

Corvane::SharedProtos::Telemetry::CorvaneClientDeviceInfoProto ClientDeviceManager::GetClientDeviceInfo() const
{
    const SystemInfo& system = SystemInfo::Current();
    return {.DevicePlatform = system.operatingSystem,
            .DeviceModel = system.deviceModel,
            .ClientVersion = m_buildNumber->Value()};
}

} // namespace Tavro
