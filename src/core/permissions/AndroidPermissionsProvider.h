/*
 * Declares the provider with the state that its routine shares with the focus signal:
 * RequestPermission starts Request on the runner, which waits in WaitForDialog until the flag
 * drops or a time limit passes.
 */
#pragma once

#include "core/api/permissions/IPermissionsProvider.h"
#include "engine/routine/Routine.h"
#include "signals/DeviceSignals.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class CoroutineRunner;

/// Shows Android's permission dialog. It counts the dialogs shown, to tell a refusal from one for good.
class AndroidPermissionsProvider final : public IPermissionsProvider,
                                         public ISignalListener<ApplicationFocusDidChangeSignal> {
public:
    static void Describe(TypeBuilder<AndroidPermissionsProvider>& type);

    bool IsAuthorized(Permission permission) const override;
    PermissionStatus GetPermissionStatus(Permission permission) const override;
    void RequestPermission(Permission permission, PermissionCallback onRequestFinished) override;

    void OnSignalFired(const ApplicationFocusDidChangeSignal& signal) override;

private:
    Routine Request(Permission permission, PermissionCallback onRequestFinished);
    Routine WaitForDialog();

    Ref<CoroutineRunner> m_coroutineRunner;
    // Set before the system is asked and cleared when focus is gained; the time limit does not
    // clear it.
    bool m_isPlatformDialogShowing = false;
};

} // namespace Tavro
