#pragma once

#include "platform/accounts/pacewell/api/IBackgroundApiService.h"
#include "platform/accounts/pacewell/services/IDeviceService.h"

namespace Veltrix::Platform::Pacewell {

namespace Configuration {
class IAutomaticConfigurationManager;
}

struct InitializationParameters {
    std::string ServerHostPort;
    int32_t IntVersion = 0;
    std::string ProductName;
    std::string Version;
    std::string TokenIdentifier; ///< "pace_well" if empty.
    Ref<Quarnix::IQuarnixPlugin> Plugin;
};

/// Starts the background sync, and leads to everything in it.
class IPacewellProvider : public virtual Object {
public:
    /// Problems are logged, and give false. Only the first call that gets past the checks counts.
    virtual bool Initialize(const InitializationParameters& parameters) = 0;
    virtual Ref<IBackgroundApiService> ApiService() const = 0;
    /// Empty before Initialize.
    virtual Ref<Configuration::IAutomaticConfigurationManager> AutomaticConfigurationManager() const = 0;
    virtual void SetManualPermissionHandler(Ref<DevicePermissions::IManualPermissionHandler> handler) = 0;

    virtual Ref<DeviceServices::IAwarenessDeviceService> AwarenessDeviceService() = 0;
    virtual Ref<DeviceServices::IFitnessDeviceService> FitnessDeviceService() = 0;
    virtual Ref<DeviceServices::IBreadcrumbDeviceServiceFactory> BreadcrumbServiceFactory() = 0;
    virtual Ref<DeviceServices::IPacewellDeviceService> PacewellDeviceService() = 0;
    virtual Ref<DeviceServices::ISensorDeviceService> SensorDeviceService() = 0;
};

} // namespace Veltrix::Platform::Pacewell
