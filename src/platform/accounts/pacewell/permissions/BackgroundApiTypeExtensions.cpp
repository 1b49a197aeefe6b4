#include "platform/accounts/pacewell/permissions/BackgroundApiTypeExtensions.h"

#include "platform/accounts/pacewell/permissions/DevicePermissionFactories.h"

namespace Veltrix::Platform::Pacewell::inline BackgroundApiService {

using namespace DevicePermissions;

namespace {

constexpr std::pair<BgPermission, Ref<IDevicePermission> (*)()> PERMISSION_ENUM_TO_TYPE[] = {
    {BgPermission::Location, &InUseLocationDevicePermissionFactory::Instance},
    {BgPermission::BackgroundLocation, &LocationDevicePermissionFactory::Instance},
    {BgPermission::Activity, &ActivityDevicePermissionFactory::Instance},
    {BgPermission::PreciseLocation, &PreciseLocationDevicePermissionFactory::Instance},
    {BgPermission::Fitness, &FitnessDevicePermissionFactory::Instance},
};

} // namespace

PermissionStatus BackgroundApiTypeExtensions::ToPermissionStatus(BgPermissionStatus status)
{
    if (!IsDefined(status))
        throw InvalidOperationError("No matching PermissionStatus for {}", status);
    return static_cast<PermissionStatus>(status);
}

Ref<IDevicePermission> BackgroundApiTypeExtensions::LookupInstance(BgPermission permission)
{
    for (const auto& [known, instance] : PERMISSION_ENUM_TO_TYPE) {
        if (known == permission)
            return instance();
    }
    throw InvalidOperationError("No matching IDevicePermission for {}", permission);
}

std::vector<Ref<IDevicePermission>> BackgroundApiTypeExtensions::LookupInstances(BgPermission permissions)
{
    std::vector<Ref<IDevicePermission>> instances;
    for (const BgPermission permission : EnumValues<BgPermission>()) {
        if (HasAny(permissions, permission))
            instances.push_back(LookupInstance(permission));
    }
    return instances;
}

} // namespace Veltrix::Platform::Pacewell::inline BackgroundApiService
