#include "platform/accounts/pacewell/configuration/AutomaticPermissionRequestService.h"

#include "platform/accounts/pacewell/util/Futures.h"

namespace Veltrix::Platform::Pacewell::Configuration {

using DeviceServices::IDeviceService;

AutomaticPermissionRequestService::AutomaticPermissionRequestService(Ref<IPermissionDialogService> dialogs)
    : m_dialogs(std::move(dialogs))
{
}

Future<bool> AutomaticPermissionRequestService::StartPermissionRequestFlow(Ref<IDeviceService> deviceService)
{
    AsLog::Info("StartPermissionsRequestFlow for {0} services {1}", *deviceService, deviceService->Service());
    if (!m_parameters.ValidInitialDialogParams())
        return Refuse<bool>("Must call Configure with valid parameters before requesting permissions.");
    return ToFuture(RunFlow(deviceService));
}

Future<DialogResult> AutomaticPermissionRequestService::ShowDisablePrompt()
{
    AsLog::Info("ShowDisablePrompt");
    if (!m_parameters.ValidDisableDialogParams())
        return Refuse<DialogResult>("Must call Configure with valid parameters before showing disable prompt.");
    if (m_parameters.WillProvideCustomDisableDialog)
        return PromiseUtil::GetSucceededFuture(DialogResult::Canceled);
    return m_dialogs->ShowDisableDialog(m_parameters.DisableDialogTitle, m_parameters.DisableDialogMessage);
}

Task<bool> AutomaticPermissionRequestService::RunFlow(Ref<IDeviceService> service)
{
    if (co_await Consume(ShowInitialPrompt()) != DialogResult::OK) {
        co_await ShowFinalPrompt(IsUsable(*service));
        co_return false;
    }
    const bool success = co_await RequestPermissionsAndEnable(service);
    AsLog::Info("Permission flow completed success = {0}", success);
    co_await ShowFinalPrompt(success);
    co_return success;
}

Future<DialogResult> AutomaticPermissionRequestService::ShowInitialPrompt()
{
    if (m_parameters.WillProvideCustomInitialDialog)
        return PromiseUtil::GetSucceededFuture(DialogResult::OK);
    return m_dialogs->ShowInitialPermissionDialog(m_parameters.InitialDialogTitle, m_parameters.InitialDialogMessage);
}

Task<bool> AutomaticPermissionRequestService::RequestPermissionsAndEnable(Ref<IDeviceService> service)
{
    bool gotAll = false;
    try {
        gotAll = co_await Consume(RequestAllPermissions(*service));
    } catch (const CancelledError&) {
        throw;
    } catch (const Error& error) {
        AsLog::Error("Error requesting permissions: {0}", error.what());
    }
    if (!gotAll) {
        AsLog::Info("request permissions failed.");
        co_return IsUsable(*service);
    }

    AsLog::Info("Calling Enable for {0}", *service);
    const bool worked = co_await Consume(service->Enable(true));
    const bool isUsable = IsUsable(*service);
    AsLog::Info("Request permissions succeeded usable {0} worked {1}", isUsable, worked);
    co_return worked&& isUsable;
}

Task<> AutomaticPermissionRequestService::ShowFinalPrompt(bool success)
{
    if (!m_parameters.WillProvideCustomFinalDialog)
        co_await Consume(m_dialogs->ShowFinalPermissionDialog(success));
}

} // namespace Veltrix::Platform::Pacewell::Configuration
