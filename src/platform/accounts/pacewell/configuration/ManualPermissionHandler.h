#pragma once

#include "platform/accounts/pacewell/configuration/NativePermissionDialogService.h"
#include "platform/accounts/pacewell/permissions/IDevicePermission.h"
#include "platform/accounts/pacewell/util/Futures.h"

namespace Veltrix::Platform::Pacewell::Configuration {

/// Explains a permission in a dialog, and if the player agrees, leads to where it is granted.
class ManualPermissionHandler final : public DevicePermissions::IManualPermissionHandler {
public:
    explicit ManualPermissionHandler(Ref<IPermissionDialogService> dialogs)
        : m_dialogs(std::move(dialogs))
    {
    }

    Future<> PresentFlow(Ref<DevicePermissions::IDevicePermission> permission) override
    {
        return ToFuture(RunFlow(std::move(permission)));
    }

private:
    Task<> RunFlow(Ref<DevicePermissions::IDevicePermission> permission)
    {
        if (co_await Consume(m_dialogs->ShowManualPermissionDialog(permission->Permission())) == DialogResult::OK)
            co_await Consume(permission->ManuallyRequest());
    }

    const Ref<IPermissionDialogService> m_dialogs;
};

} // namespace Veltrix::Platform::Pacewell::Configuration
