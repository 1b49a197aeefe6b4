#include "platform/accounts/pacewell/services/IDeviceService.h"
#include "platform/accounts/pacewell/util/Futures.h"

namespace Veltrix::Platform::Pacewell::DeviceServices {

namespace {

Task<bool> RequestInTurn(std::vector<Ref<IDevicePermission>> permissions, Callback<void(IDevicePermission&)> postAction)
{
    bool gotAll = true;
    for (const Ref<IDevicePermission>& permission : permissions) {
        if (permission->Granted()) {
            AsLog::Info("Skipping {0} already granted", *permission);
            continue;
        }
        AsLog::Info("Requesting {0}", *permission);
        gotAll &= co_await Consume(permission->Request());
        AsLog::Info("Result for {0} granted: {1}", *permission, permission->Granted());
        postAction(*permission);
    }
    co_return gotAll;
}

} // namespace

bool IsPermitted(const IDeviceService& service)
{
    return std::ranges::all_of(service.PermissionsRequired(), [](const auto& required) { return required->Granted(); });
}

bool IsUsable(const IDeviceService& service)
{
    return service.Available() && service.Enabled() && IsPermitted(service);
}

Future<bool> RequestAllPermissions(const IDeviceService& service, Callback<void(IDevicePermission&)> postAction)
{
    const auto permissions = service.PermissionsRequired();
    AsLog::Info("Requesting permissions for {0}, number of permissions: {1}", service, permissions.size());
    for (const Ref<IDevicePermission>& permission : permissions)
        AsLog::Info("Requesting permission for: {0}", *permission);
    return ToFuture(RequestInTurn(permissions, std::move(postAction)));
}

} // namespace Veltrix::Platform::Pacewell::DeviceServices
