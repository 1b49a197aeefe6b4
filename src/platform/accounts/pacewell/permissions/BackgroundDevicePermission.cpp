#include "platform/accounts/pacewell/permissions/BackgroundDevicePermission.h"

#include "platform/accounts/pacewell/permissions/BackgroundApiTypeExtensions.h"
#include "platform/accounts/pacewell/util/Futures.h"

namespace Veltrix::Platform::Pacewell::DevicePermissions {

bool LessPermissiveThan(PermissionStatus a, PermissionStatus b)
{
    using enum PermissionStatus;
    static constexpr PermissionStatus STATUS_RESTRICTION_PRIORITY[] = {Unknown, Denied, Requested, GrantedInUse,
                                                                       GrantedAlways};
    return std::ranges::find(STATUS_RESTRICTION_PRIORITY, a) < std::ranges::find(STATUS_RESTRICTION_PRIORITY, b);
}

BackgroundDevicePermission::BackgroundDevicePermission(Ref<IPermissionHandler> handler, Ref<IBackgroundApiService> api)
    : BaseDevicePermission(std::move(handler))
    , m_api(std::move(api))
{
}

PermissionStatus BackgroundDevicePermission::Status() const
{
    return BackgroundApiTypeExtensions::ToPermissionStatus(m_api->PermissionStatus(Permission()));
}

Future<bool> BackgroundDevicePermission::RequestFromOs()
{
    AsLog::Info("Calling RequestFromOs for {0}", *this);
    return ToFuture(AskSystem());
}

Task<bool> BackgroundDevicePermission::AskSystem()
{
    try {
        co_await Consume(m_api->RequestPermission(Permission()));
    } catch (const PacewellException& error) {
        AsLog::Info("Permission request failed for {0}: {1}", *this, error.what());
        throw;
    }
    co_return Granted();
}

} // namespace Veltrix::Platform::Pacewell::DevicePermissions
