#pragma once

#include "platform/accounts/pacewell/permissions/IDevicePermission.h"

namespace Veltrix::Platform::Pacewell::DeviceServices {

using DevicePermissions::IDevicePermission;

/// Shows and switches a background service. Nothing is cached: every answer comes from the native library.
class IDeviceService : public virtual Object {
public:
    virtual std::string ToString() const = 0;
    virtual BgService Service() const = 0;
    /// Whether this device can run it.
    virtual bool Available() const = 0;
    virtual bool Enabled() const = 0;
    virtual Future<bool> Enable(bool enabled) = 0;
    virtual std::vector<Ref<IDevicePermission>> PermissionsRequired() const = 0;
};

class IAwarenessDeviceService : public virtual IDeviceService {};
class IFitnessDeviceService : public virtual IDeviceService {};
class ISensorDeviceService : public virtual IDeviceService {};

/// Several kinds of service, switched together.
class IPacewellDeviceService : public virtual IDeviceService {
public:
    virtual void SetSupportedServices(BgService services) = 0;
};

inline namespace Breadcrumb {

/// A time during which the library records the player's way.
class IBreadcrumbDeviceService : public virtual IDeviceService {
public:
    virtual const std::string& Context() const = 0;
};

class IBreadcrumbDeviceServiceFactory : public virtual Object {
public:
    /// Replaces an older session of this context; gives none while that one is still running.
    virtual std::shared_ptr<IBreadcrumbDeviceService>
    CreateSession(const std::optional<std::string>& context, int64_t durationS, int32_t minUpdateIntervalS,
                  const std::optional<std::string>& notificationMessage) = 0;
    virtual std::shared_ptr<IBreadcrumbDeviceService> GetSession(const std::string& context) const = 0;
};

} // namespace Breadcrumb

/// Whether every permission that it needs is granted.
bool IsPermitted(const IDeviceService& service);
/// Available, enabled and permitted: what a player calls "on".
bool IsUsable(const IDeviceService& service);
/// Asks for the missing permissions one at a time, going on after a refusal. True if all were given.
Future<bool> RequestAllPermissions(const IDeviceService& service, Callback<void(IDevicePermission&)> postAction = {});

} // namespace Veltrix::Platform::Pacewell::DeviceServices
