#pragma once

#include "platform/accounts/pacewell/permissions/IDevicePermission.h"

namespace Veltrix::Platform::Pacewell::DevicePermissions {

/// Asks the system with no prompt of its own, or hands over to the manual handler.
class PromptlessPermissionHandler final : public IPermissionHandler {
public:
    Future<bool> PresentFlow(Ref<IDevicePermission> permission) override;

    Ref<IManualPermissionHandler> ManualPermissionHandler;

private:
    Task<bool> PresentManualFlow(Ref<IDevicePermission> permission);
};

/// Holds the process's one handler.
namespace PermissionHandlerFactory {

/// Later calls only replace the manual handler.
Ref<IPermissionHandler> Make(Ref<IManualPermissionHandler> manualHandler);
/// Throws before Make.
Ref<IPermissionHandler> Instance();

} // namespace PermissionHandlerFactory

} // namespace Veltrix::Platform::Pacewell::DevicePermissions
