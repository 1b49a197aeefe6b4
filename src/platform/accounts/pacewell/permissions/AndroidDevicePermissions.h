#pragma once

#include "platform/accounts/pacewell/permissions/AndroidPermissionStateService.h"
#include "platform/accounts/pacewell/permissions/BackgroundDevicePermission.h"
#include "platform/accounts/pacewell/permissions/DeepLinkService.h"

// Android's rules for each permission. The system can't tell "never asked" from "denied for good", so a latch in the
// preferences remembers that a group has been asked for.

namespace Veltrix::Platform::Pacewell::DevicePermissions {

class AndroidFitnessDevicePermission final : public BackgroundDevicePermission, public IFitnessDevicePermission {
public:
    using BackgroundDevicePermission::BackgroundDevicePermission;

    BgPermission Permission() const override { return BgPermission::Fitness; }
    bool Granted() const override { return HasAtLeast(PermissionStatus::GrantedAlways); }
    bool ShouldRequestManually() const override { return false; }
    Future<> ManuallyRequest() override { throw InvalidOperationError("Should not be manually requested"); }
};

/// A permission that can be granted on the application's settings page.
class SettingsPageDevicePermission : public BackgroundDevicePermission {
public:
    SettingsPageDevicePermission(Ref<Services::IDeepLinkService> deepLinks, Ref<IPermissionHandler> handler,
                                 Ref<IBackgroundApiService> api);

    Future<> ManuallyRequest() override { return m_deepLinks->ToAppSettings(); }

private:
    const Ref<Services::IDeepLinkService> m_deepLinks;
};

using BaseLocationDevicePermission = SettingsPageDevicePermission;

class AndroidActivityDevicePermission final : public SettingsPageDevicePermission, public IActivityDevicePermission {
public:
    using SettingsPageDevicePermission::SettingsPageDevicePermission;

    BgPermission Permission() const override { return BgPermission::Activity; }
    bool Granted() const override { return HasAtLeast(PermissionStatus::GrantedAlways); }
    bool ShouldRequestManually() const override;
    Future<bool> RequestFromOs() override;

private:
    const Services::AndroidPermissionStateService m_state;
};

class AndroidInUseLocationDevicePermission final : public BaseLocationDevicePermission,
                                                   public IInUseLocationDevicePermission {
public:
    using SettingsPageDevicePermission::SettingsPageDevicePermission;

    BgPermission Permission() const override { return BgPermission::Location; }
    bool Granted() const override { return HasAtLeast(PermissionStatus::GrantedInUse); }
    bool ShouldRequestManually() const override;
    Future<bool> RequestFromOs() override;

private:
    const Services::AndroidPermissionStateService m_state;
};

/// Location in the background.
class AndroidLocationDevicePermission final : public BaseLocationDevicePermission, public ILocationDevicePermission {
public:
    using SettingsPageDevicePermission::SettingsPageDevicePermission;

    BgPermission Permission() const override { return BgPermission::BackgroundLocation; }
    bool Granted() const override;
    bool ShouldRequestManually() const override;
    Future<bool> RequestFromOs() override;
    Future<> ManuallyRequest() override;

private:
    Task<> ShowSystemDialog();

    const Services::AndroidPermissionStateService m_state;
};

class AndroidPreciseLocationDevicePermission final : public BaseLocationDevicePermission,
                                                     public IPreciseLocationDevicePermission {
public:
    using SettingsPageDevicePermission::SettingsPageDevicePermission;

    BgPermission Permission() const override { return BgPermission::PreciseLocation; }
    bool Granted() const override;
    bool ShouldRequestManually() const override;
};

} // namespace Veltrix::Platform::Pacewell::DevicePermissions
