#pragma once

#include "engine/base/ProcessWide.h"
#include "platform/accounts/pacewell/permissions/AndroidDevicePermissions.h"
#include "platform/accounts/pacewell/permissions/PromptlessPermissionHandler.h"
#include "platform/accounts/util/LastingObject.h"

namespace Veltrix::Platform::Pacewell::DevicePermissions {

/// Holds the process's one object of a permission, made on first use. The provider must have been initialised.
template <class Permission>
class DevicePermissionFactory {
public:
    static Ref<IDevicePermission> Instance()
    {
        if (!*s_instance)
            *s_instance = Make(PermissionHandlerFactory::Instance(), BackgroundApiServiceFactory::Instance());
        return s_instance->get();
    }

private:
    static std::unique_ptr<Permission> Make(Ref<IPermissionHandler> handler, Ref<IBackgroundApiService> api)
    {
        if constexpr (std::same_as<Permission, AndroidPreciseLocationDevicePermission>)
            CreateLastingObject("PreciseLocationDevicePermissionFactory");
        if constexpr (std::derived_from<Permission, SettingsPageDevicePermission>)
            return std::make_unique<Permission>(Services::DeepLinkServiceFactory::Instance(), handler, api);
        else
            return std::make_unique<Permission>(handler, api);
    }

    inline static ProcessWide<std::unique_ptr<Permission>> s_instance;
};

using ActivityDevicePermissionFactory = DevicePermissionFactory<AndroidActivityDevicePermission>;
using FitnessDevicePermissionFactory = DevicePermissionFactory<AndroidFitnessDevicePermission>;
using InUseLocationDevicePermissionFactory = DevicePermissionFactory<AndroidInUseLocationDevicePermission>;
using LocationDevicePermissionFactory = DevicePermissionFactory<AndroidLocationDevicePermission>;
using PreciseLocationDevicePermissionFactory = DevicePermissionFactory<AndroidPreciseLocationDevicePermission>;

} // namespace Veltrix::Platform::Pacewell::DevicePermissions
