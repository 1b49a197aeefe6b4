#include "platform/accounts/pacewell/configuration/AutomaticConfigurationManager.h"

#include "platform/accounts/pacewell/IPacewellProvider.h"
#include "platform/accounts/pacewell/configuration/ManualPermissionHandler.h"
#include "platform/accounts/util/LastingObject.h"

namespace Veltrix::Platform::Pacewell::Configuration {

namespace Assert = Debugging::Assert;
using DeviceServices::IDeviceService;

AutomaticConfigurationManager::AutomaticConfigurationManager(
    Ref<IPacewellProvider> provider, Ref<IAutomaticPermissionRequestService> requests,
    Ref<DevicePermissions::IManualPermissionHandler> manualHandler)
    : m_provider(std::move(provider))
    , m_requests(std::move(requests))
    , m_manualHandler(std::move(manualHandler))
{
    Assert::That(m_provider != nullptr, "IPacewellProvider must not be null.");
    Assert::That(m_requests != nullptr, "IAutomaticPermissionRequestService must not be null.");
    Assert::That(m_manualHandler != nullptr, "IManualPermissionHandler must not be null.");
}

Future<bool> AutomaticConfigurationManager::Enable(BgService services)
{
    const BgService usable = UsableServices();
    if (services == usable)
        return PromiseUtil::GetSucceededFuture(true);
    return HasAll(usable, services) ? ToFuture(TurnOff(services)) : TurnOn(services);
}

BgService AutomaticConfigurationManager::UsableServices() const
{
    const Ref<IDeviceService> kinds[] = {m_provider->FitnessDeviceService(), m_provider->AwarenessDeviceService(),
                                         m_provider->SensorDeviceService()};
    BgService usable = BgService::Unset;
    for (const Ref<IDeviceService>& kind : kinds) {
        if (IsUsable(*kind))
            usable |= kind->Service();
    }
    return usable;
}

Future<bool> AutomaticConfigurationManager::TurnOn(BgService services)
{
    const auto combined = m_provider->PacewellDeviceService();
    AsLog::Info("Calling StartPermissionRequestFlow for {0}, {1}, Services: {2}", *combined, combined->Service(),
                services);
    m_provider->SetManualPermissionHandler(m_manualHandler);
    combined->SetSupportedServices(services);
    return m_requests->StartPermissionRequestFlow(combined);
}

Task<bool> AutomaticConfigurationManager::TurnOff(BgService remaining)
{
    if (co_await Consume(m_requests->ShowDisablePrompt()) != DialogResult::Canceled)
        co_return true;
    m_provider->PacewellDeviceService()->SetSupportedServices(remaining);
    co_return co_await Consume(m_provider->ApiService()->ConfigureServices(remaining, true));
}

AutomaticConfigurationManagerFactory::AutomaticConfigurationManagerFactory(Ref<IPacewellProvider> provider)
    : m_provider(std::move(provider))
    , m_sceneObject(CreateLastingObject("Automatic Configuration Manager"))
{
    Assert::That(m_provider != nullptr, "IPacewellProvider must not be null");
}

Ref<IAutomaticConfigurationManager> AutomaticConfigurationManagerFactory::ConfigurationManager()
{
    if (m_manager)
        return m_manager.get();
    const Ref<IPermissionDialogService> dialogs = m_sceneObject->AddComponent<NativePermissionDialogService>();
    dialogs->Initialize();
    m_requests = std::make_unique<AutomaticPermissionRequestService>(dialogs);
    m_manualHandler = std::make_unique<ManualPermissionHandler>(dialogs);
    m_provider->SetManualPermissionHandler(m_manualHandler.get());
    m_manager = std::make_unique<AutomaticConfigurationManager>(m_provider, m_requests.get(), m_manualHandler.get());
    return m_manager.get();
}

} // namespace Veltrix::Platform::Pacewell::Configuration
