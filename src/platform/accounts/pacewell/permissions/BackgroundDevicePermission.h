#pragma once

#include "platform/accounts/pacewell/api/IBackgroundApiService.h"
#include "platform/accounts/pacewell/permissions/IDevicePermission.h"

namespace Veltrix::Platform::Pacewell::DevicePermissions {

/// Leaves the way of asking to a handler.
class BaseDevicePermission : public virtual IDevicePermission {
public:
    explicit BaseDevicePermission(Ref<IPermissionHandler> handler)
        : m_handler(std::move(handler))
    {
    }

    Future<bool> Request() override { return m_handler->PresentFlow(this); }

private:
    const Ref<IPermissionHandler> m_handler;
};

/// A permission that the native library reads and requests.
class BackgroundDevicePermission : public BaseDevicePermission {
public:
    BackgroundDevicePermission(Ref<IPermissionHandler> handler, Ref<IBackgroundApiService> api);

    PermissionStatus Status() const override;
    Future<bool> RequestFromOs() override;

protected:
    bool HasAtLeast(PermissionStatus status) const { return !LessPermissiveThan(Status(), status); }

private:
    Task<bool> AskSystem();

    const Ref<IBackgroundApiService> m_api;
};

} // namespace Veltrix::Platform::Pacewell::DevicePermissions
