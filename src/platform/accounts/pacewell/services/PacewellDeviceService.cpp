#include "platform/accounts/pacewell/services/PacewellDeviceService.h"

#include "platform/accounts/pacewell/IPacewellProvider.h"
#include "platform/accounts/pacewell/permissions/BackgroundApiTypeExtensions.h"
#include "platform/accounts/pacewell/util/AsLog.h"

namespace Veltrix::Platform::Pacewell::DeviceServices {

namespace {

bool CheckPermissions(const IDeviceService& kind)
{
    return std::ranges::all_of(kind.PermissionsRequired(), [&](const Ref<IDevicePermission>& permission) {
        AsLog::Info("Checking {0} permission {1}, status {2}", Text::ToLower(kind.ToString()), *permission,
                    permission->Status());
        return permission->Granted();
    });
}

} // namespace

PacewellDeviceService::PacewellDeviceService(Ref<IPacewellProvider> provider)
    : m_provider(std::move(provider))
{
    Debugging::Assert::That(static_cast<bool>(m_provider), "PacewellProvider must not be null");
    for (const Ref<IDeviceService>& kind : AllKinds())
        m_supportedServices |= kind->Service();
}

std::string PacewellDeviceService::ToString() const
{
    const bool hasEither =
        Provider().AwarenessDeviceService()->Available() || Provider().FitnessDeviceService()->Available();
    return hasEither ? "AwarenessAndFitness" : "Sensor";
}

bool PacewellDeviceService::Enabled() const
{
    return HasAny(Provider().ApiService()->ConfiguredServices(), m_supportedServices);
}

Future<bool> PacewellDeviceService::Enable(bool enabled)
{
    AsLog::Info("Calling PacewellDeviceService.Enable {0}", enabled);
    const Ref<IBackgroundApiService> api = Provider().ApiService();
    if (!enabled)
        return api->ConfigureServices(api->ConfiguredServices() & ~m_supportedServices, true);
    const Future<bool> future = EnableAllPermitted();
    api->GetAndUpdateBackgroundToken();
    return future;
}

std::vector<Ref<IDevicePermission>> PacewellDeviceService::PermissionsRequired() const
{
    BgPermission required = BgPermission::Unset;
    for (const Ref<IDeviceService>& kind : OfferedKinds())
        required |= Provider().ApiService()->PermissionsRequired(kind->Service());
    return BackgroundApiTypeExtensions::LookupInstances(required);
}

Future<bool> PacewellDeviceService::EnableAllPermitted()
{
    BgService permitted = BgService::Unset;
    for (const Ref<IDeviceService>& kind : OfferedKinds()) {
        AsLog::Info("{0} configured and available", *kind);
        if (CheckPermissions(*kind)) {
            AsLog::Info("{0} permitted", *kind);
            permitted |= kind->Service();
        }
    }
    return Provider().ApiService()->ConfigureServices(permitted, true);
}

IPacewellProvider& PacewellDeviceService::Provider() const
{
    if (!m_provider)
        throw InvalidOperationError("Provider has been deleted. Object name: 'PacewellProvider'.");
    return *m_provider;
}

std::vector<Ref<IDeviceService>> PacewellDeviceService::AllKinds() const
{
    return {Provider().AwarenessDeviceService(), Provider().FitnessDeviceService(), Provider().SensorDeviceService()};
}

std::vector<Ref<IDeviceService>> PacewellDeviceService::OfferedKinds() const
{
    auto kinds = AllKinds();
    std::erase_if(kinds, [this](const auto& kind) {
        return !HasAny(m_supportedServices, kind->Service()) || !kind->Available();
    });
    return kinds;
}

} // namespace Veltrix::Platform::Pacewell::DeviceServices
