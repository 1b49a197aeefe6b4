#include "platform/accounts/pacewell/configuration/NativePermissionDialogService.h"

#include "platform/accounts/pacewell/api/NativeLibrary.h"
#include "platform/accounts/pacewell/util/Futures.h"

namespace Veltrix::Platform::Pacewell::Configuration {

namespace {
LiveInstance<NativePermissionDialogService> s_instance;
}

void NativePermissionDialogService::OnAwake()
{
    s_instance.Set(this);
    AsLog::Info("NativePermissionDialogService instance set");
}

void NativePermissionDialogService::OnDestroy()
{
    s_instance.Withdraw(this);
}

template <class Entry, class... Args>
Future<DialogResult> NativePermissionDialogService::Show(const Entry& entry, Args... arguments)
{
    if (m_dialog.IsInProgress())
        return Refuse<DialogResult>("Dialog already being presented");
    const auto future = m_dialog.Begin();
    if (const int32_t code = entry(arguments..., &DialogCallback); code != 0) {
        AsLog::Error("Show Dialog function returned failure: {0}", code);
        m_dialog.End().CompleteSucceeded(DialogResult::Canceled);
    }
    return future;
}

Future<DialogResult> NativePermissionDialogService::ShowInitialPermissionDialog(const std::string& title,
                                                                                const std::string& message)
{
    AsLog::Info("ShowInitialPermissionDialog");
    return Show(Native::BGShowInitialDialog, title.c_str(), message.c_str());
}

Future<DialogResult> NativePermissionDialogService::ShowManualPermissionDialog(BgPermission permission)
{
    AsLog::Info("ShowManualPermissionDialog for {0}", permission);
    return Show(Native::BGShowManualPermissionDialog, static_cast<uint64_t>(permission));
}

Future<DialogResult> NativePermissionDialogService::ShowFinalPermissionDialog(bool succeeded)
{
    AsLog::Info("ShowFinalPermissionDialog result: {0}", succeeded);
    return Show(Native::BGShowFinalDialog, succeeded);
}

Future<DialogResult> NativePermissionDialogService::ShowDisableDialog(const std::string& title,
                                                                      const std::string& message)
{
    AsLog::Info("ShowDisablePermissionDialog");
    return Show(Native::BGShowDisableDialog, title.c_str(), message.c_str());
}

void NativePermissionDialogService::DialogCallback(uint64_t answer)
{
    const auto result = static_cast<DialogResult>(answer);
    AsLog::Info("DialogCallback result = {0}", result);
    const bool isLive = s_instance.Use([result](NativePermissionDialogService& self) {
        self.m_actions.Enqueue({&self, [&self, result] { self.StartRoutine(self.FinishDialogRequest(result)); }});
    });
    if (!isLive)
        AsLog::Error("DialogCallback: Call InitializeAPIService before using");
}

Routine NativePermissionDialogService::FinishDialogRequest(DialogResult result)
{
    co_await EndOfFrame();
    if (!m_dialog.IsInProgress()) {
        co_return AsLog::Error("NativePermissionsDialogService Bad usage of callback: promise {0} in progress {1}",
                               m_dialog.PromiseState(), false);
    }
    AsLog::Info("FinishDialogRequest: result {0} impl {1} promise {2}", result, ObjectName(), m_dialog.PromiseState());
    m_dialog.End().CompleteSucceeded(result);
    AsLog::Info("FinishDialogRequest complete: {0}", result);
}

} // namespace Veltrix::Platform::Pacewell::Configuration
