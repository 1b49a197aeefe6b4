#pragma once

#include "platform/accounts/pacewell/configuration/NativePermissionDialogService.h"
#include "platform/accounts/pacewell/services/IDeviceService.h"

namespace Veltrix::Platform::Pacewell::Configuration {

/// The dialogs' texts, and which of them the caller shows itself.
struct AutomaticConfigurationParameters {
    bool ValidInitialDialogParams() const
    {
        return WillProvideCustomInitialDialog || (!InitialDialogTitle.empty() && !InitialDialogMessage.empty());
    }

    bool ValidDisableDialogParams() const
    {
        return WillProvideCustomDisableDialog || (!DisableDialogTitle.empty() && !DisableDialogMessage.empty());
    }

    bool WillProvideCustomInitialDialog = false;
    bool WillProvideCustomFinalDialog = false;
    bool WillProvideCustomDisableDialog = false;
    std::string InitialDialogTitle;
    std::string InitialDialogMessage;
    std::string DisableDialogTitle;
    std::string DisableDialogMessage;
};

class IAutomaticPermissionRequestService : public virtual Object {
public:
    virtual void Configure(const AutomaticConfigurationParameters& parameters) = 0;
    virtual Future<bool> StartPermissionRequestFlow(Ref<DeviceServices::IDeviceService> deviceService) = 0;
    /// Canceled is the answer that means "turn it off".
    virtual Future<DialogResult> ShowDisablePrompt() = 0;
};

/// The way from the opt-in dialog, through the permissions, to an enabled service and the closing dialog.
class AutomaticPermissionRequestService final : public IAutomaticPermissionRequestService {
public:
    explicit AutomaticPermissionRequestService(Ref<IPermissionDialogService> dialogs);

    void Configure(const AutomaticConfigurationParameters& parameters) override { m_parameters = parameters; }
    Future<bool> StartPermissionRequestFlow(Ref<DeviceServices::IDeviceService> deviceService) override;
    Future<DialogResult> ShowDisablePrompt() override;

private:
    Task<bool> RunFlow(Ref<DeviceServices::IDeviceService> service);
    Future<DialogResult> ShowInitialPrompt();
    Task<bool> RequestPermissionsAndEnable(Ref<DeviceServices::IDeviceService> service);
    Task<> ShowFinalPrompt(bool success);

    const Ref<IPermissionDialogService> m_dialogs;
    AutomaticConfigurationParameters m_parameters;
};

} // namespace Veltrix::Platform::Pacewell::Configuration
