/*
 * Declares the provider that ties the sync's parts together. The device services sit in slots that
 * stay empty until their getter is called, while the configuration pair is filled by Initialize.
 * The API service is shared and lives outside the provider.
 */
#pragma once

#include "platform/accounts/pacewell/IPacewellProvider.h"

namespace Veltrix::Platform::Pacewell {

namespace Configuration {
class AutomaticConfigurationManagerFactory;
}

/// Owns the sync's services, each made on first use.
class PacewellProvider final : public IPacewellProvider {
public:
    PacewellProvider();
    ~PacewellProvider() override;

    bool Initialize(const InitializationParameters& parameters) override;
    // Does the actual start without checking its arguments; the overload above validates them
    // first.
    bool Initialize(const std::string& host, int32_t intVersion, const std::string& productName,
                    const std::string& version, const std::string& tokenIdentifier,
                    Ref<Quarnix::IQuarnixPlugin> plugin);

    // Looked up on each call, so the provider holds no reference of its own.
    Ref<IBackgroundApiService> ApiService() const override { return BackgroundApiServiceFactory::Instance(); }
    Ref<Configuration::IAutomaticConfigurationManager> AutomaticConfigurationManager() const override;
    void SetManualPermissionHandler(Ref<DevicePermissions::IManualPermissionHandler> handler) override;

    Ref<DeviceServices::IAwarenessDeviceService> AwarenessDeviceService() override;
    Ref<DeviceServices::IFitnessDeviceService> FitnessDeviceService() override;
    Ref<DeviceServices::IBreadcrumbDeviceServiceFactory> BreadcrumbServiceFactory() override;
    Ref<DeviceServices::IPacewellDeviceService> PacewellDeviceService() override;
    Ref<DeviceServices::ISensorDeviceService> SensorDeviceService() override;

private:
    std::unique_ptr<Configuration::AutomaticConfigurationManagerFactory> m_configurationFactory;
    // Obtained from the factory above. Members are destroyed in reverse order, so this reference
    // goes before the factory does.
    Ref<Configuration::IAutomaticConfigurationManager> m_configurationManager;
    // Set once the longer Initialize has run through, whether or not the native client started.
    bool m_initialized = false;

    std::unique_ptr<DeviceServices::IAwarenessDeviceService> m_awareness;
    std::unique_ptr<DeviceServices::IFitnessDeviceService> m_fitness;
    std::unique_ptr<DeviceServices::ISensorDeviceService> m_sensor;
    std::unique_ptr<DeviceServices::IBreadcrumbDeviceServiceFactory> m_breadcrumbFactory;
    // Declared last and so destroyed first, while the services it can reach through the provider
    // still exist.
    std::unique_ptr<DeviceServices::IPacewellDeviceService> m_combined;
};

} // namespace Veltrix::Platform::Pacewell
