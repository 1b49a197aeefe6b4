#pragma once

#include "platform/accounts/pacewell/configuration/AutomaticPermissionRequestService.h"

namespace Veltrix::Platform::Pacewell::Configuration {

/// Turns "run exactly these services" into the dialogs and permission requests that it takes.
class IAutomaticConfigurationManager : public virtual Object {
public:
    virtual void Configure(const AutomaticConfigurationParameters& parameters) = 0;
    virtual Future<bool> Enable(BgService services) = 0;
};

/// Takes the turn-off flow for a set that only removes services, and the turn-on flow for any other change.
class AutomaticConfigurationManager final : public IAutomaticConfigurationManager {
public:
    AutomaticConfigurationManager(Ref<IPacewellProvider> provider, Ref<IAutomaticPermissionRequestService> requests,
                                  Ref<DevicePermissions::IManualPermissionHandler> manualHandler);

    void Configure(const AutomaticConfigurationParameters& parameters) override { m_requests->Configure(parameters); }
    Future<bool> Enable(BgService services) override;

private:
    BgService UsableServices() const;
    Future<bool> TurnOn(BgService services);
    Task<bool> TurnOff(BgService remaining);

    const Ref<IPacewellProvider> m_provider;
    const Ref<IAutomaticPermissionRequestService> m_requests;
    const Ref<DevicePermissions::IManualPermissionHandler> m_manualHandler;
};

/// Builds the manager on first use, and owns it with all that it needs.
class AutomaticConfigurationManagerFactory {
public:
    explicit AutomaticConfigurationManagerFactory(Ref<IPacewellProvider> provider);

    Ref<IAutomaticConfigurationManager> ConfigurationManager();

private:
    const Ref<IPacewellProvider> m_provider;
    const Ref<SceneObject> m_sceneObject;
    std::unique_ptr<IAutomaticPermissionRequestService> m_requests;
    std::unique_ptr<DevicePermissions::IManualPermissionHandler> m_manualHandler;
    std::unique_ptr<IAutomaticConfigurationManager> m_manager;
};

} // namespace Veltrix::Platform::Pacewell::Configuration
