#pragma once

#include "engine/scene/Component.h"
#include "platform/accounts/pacewell/util/NativeCalls.h"

namespace Veltrix::Platform::Pacewell::Configuration {

enum class DialogResult : int32_t { OK, Canceled };

/// The four dialogs of the sync, one at a time. One that can't be shown counts as cancelled.
class IPermissionDialogService : public virtual Object {
public:
    virtual void Initialize() = 0;
    virtual Future<DialogResult> ShowInitialPermissionDialog(const std::string& title, const std::string& message) = 0;
    virtual Future<DialogResult> ShowManualPermissionDialog(BgPermission permission) = 0;
    virtual Future<DialogResult> ShowFinalPermissionDialog(bool succeeded) = 0;
    virtual Future<DialogResult> ShowDisableDialog(const std::string& title, const std::string& message) = 0;
};

/// Has the native library show the dialogs.
class NativePermissionDialogService final : public Component, public IPermissionDialogService {
public:
    /// The library needs no set-up for its dialogs.
    void Initialize() override {}
    Future<DialogResult> ShowInitialPermissionDialog(const std::string& title, const std::string& message) override;
    Future<DialogResult> ShowManualPermissionDialog(BgPermission permission) override;
    Future<DialogResult> ShowFinalPermissionDialog(bool succeeded) override;
    Future<DialogResult> ShowDisableDialog(const std::string& title, const std::string& message) override;

private:
    void OnAwake() override;
    void OnUpdate() override { m_actions.RunOne(); }
    void OnDestroy() override;

    template <class Entry, class... Args>
    Future<DialogResult> Show(const Entry& entry, Args... arguments);
    static void DialogCallback(uint64_t answer);
    Routine FinishDialogRequest(DialogResult result);

    ActionQueue m_actions;
    PendingRequest<DialogResult> m_dialog;
};

} // namespace Veltrix::Platform::Pacewell::Configuration
