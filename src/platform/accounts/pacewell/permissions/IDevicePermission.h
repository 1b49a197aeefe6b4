#pragma once

#include "platform/accounts/pacewell/Pacewell.h"

namespace Veltrix::Platform::Pacewell::DevicePermissions {

enum class PermissionStatus : int32_t { Unknown, Requested, GrantedInUse, GrantedAlways, Denied };

/// From least to most: Unknown, Denied, Requested, GrantedInUse, GrantedAlways.
bool LessPermissiveThan(PermissionStatus a, PermissionStatus b);

/// A permission that a background service needs, and the ways to ask for it.
class IDevicePermission : public virtual Object {
public:
    std::string ToString() const { return EnumName(Permission()); }

    virtual BgPermission Permission() const = 0;
    virtual bool Granted() const = 0;
    virtual PermissionStatus Status() const = 0;
    /// Whether the system's own dialog will no longer do.
    virtual bool ShouldRequestManually() const = 0;

    /// Takes whichever way is open, and gives Granted.
    virtual Future<bool> Request() = 0;
    virtual Future<bool> RequestFromOs() = 0;
    /// Completes when the player is back.
    virtual Future<> ManuallyRequest() = 0;
};

class IActivityDevicePermission : public virtual IDevicePermission {};
class IFitnessDevicePermission : public virtual IDevicePermission {};
class IInUseLocationDevicePermission : public virtual IDevicePermission {};
class ILocationDevicePermission : public virtual IDevicePermission {};
class IPreciseLocationDevicePermission : public virtual IDevicePermission {};

/// Chooses how a permission is asked for.
class IPermissionHandler : public virtual Object {
public:
    virtual Future<bool> PresentFlow(Ref<IDevicePermission> permission) = 0;
};

/// Leads the player to where a permission is granted by hand.
class IManualPermissionHandler : public virtual Object {
public:
    virtual Future<> PresentFlow(Ref<IDevicePermission> permission) = 0;
};

} // namespace Veltrix::Platform::Pacewell::DevicePermissions
