#include "platform/accounts/pacewell/services/BackgroundDeviceService.h"

#include "platform/accounts/pacewell/permissions/BackgroundApiTypeExtensions.h"
#include "platform/accounts/pacewell/util/AsLog.h"

namespace Veltrix::Platform::Pacewell::DeviceServices {

Future<bool> BackgroundDeviceService::Enable(bool enabled)
{
    AsLog::Info("Enable called: {0}", enabled);
    const BgService configured = m_api->ConfiguredServices();
    if (!enabled)
        return m_api->ConfigureServices(configured & ~Service(), true);
    return m_api->ConfigureServices(configured | Service(), true).OnSucceeded({m_api, [api = m_api](bool) {
                                                                                   api->GetAndUpdateBackgroundToken();
                                                                               }});
}

std::vector<Ref<IDevicePermission>> BackgroundDeviceService::PermissionsRequired() const
{
    return BackgroundApiTypeExtensions::LookupInstances(m_api->PermissionsRequired(Service()));
}

} // namespace Veltrix::Platform::Pacewell::DeviceServices
