#include "platform/accounts/pacewell/permissions/PromptlessPermissionHandler.h"

#include "engine/base/ProcessWide.h"
#include "platform/accounts/pacewell/util/Futures.h"

namespace Veltrix::Platform::Pacewell::DevicePermissions {

namespace {
ProcessWide<std::unique_ptr<PromptlessPermissionHandler>> s_handler;
}

Future<bool> PromptlessPermissionHandler::PresentFlow(Ref<IDevicePermission> permission)
{
    AsLog::Info("PresentFlow for {0}", *permission);
    if (permission->ShouldRequestManually())
        return ToFuture(PresentManualFlow(permission));
    AsLog::Info("Requesting permission from OS");
    return permission->RequestFromOs();
}

Task<bool> PromptlessPermissionHandler::PresentManualFlow(Ref<IDevicePermission> permission)
{
    AsLog::Info("Calling manualPermissionHandler.PresentFlow for {0}", *permission);
    if (!ManualPermissionHandler)
        throw PacewellException("ManualPermissionHandler must be set before using.");
    co_await Consume(ManualPermissionHandler->PresentFlow(permission));
    co_return permission->Granted();
}

Ref<IPermissionHandler> PermissionHandlerFactory::Make(Ref<IManualPermissionHandler> manualHandler)
{
    if (!*s_handler)
        *s_handler = std::make_unique<PromptlessPermissionHandler>();
    (*s_handler)->ManualPermissionHandler = std::move(manualHandler);
    return Instance();
}

Ref<IPermissionHandler> PermissionHandlerFactory::Instance()
{
    if (!*s_handler)
        throw InvalidOperationError("Must call Make() before retrieving instance");
    return s_handler->get();
}

} // namespace Veltrix::Platform::Pacewell::DevicePermissions
