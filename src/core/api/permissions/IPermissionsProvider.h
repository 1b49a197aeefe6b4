/*
 * Declares what a platform must answer about permissions: the current state at once, and the
 * outcome of a request through a callback.
 */
#pragma once

#include "core/api/permissions/Permission.h"
#include "engine/object/Callback.h"

namespace Tavro {

using PermissionCallback = Callback<void(PermissionStatus)>;

/// The platform's side of permissions.
class IPermissionsProvider : public virtual Object {
public:
    virtual bool IsAuthorized(Permission permission) const = 0;
    // Unlike IsAuthorized, this separates a plain refusal from UnauthorizedForever.
    virtual PermissionStatus GetPermissionStatus(Permission permission) const = 0;
    virtual void RequestPermission(Permission permission, PermissionCallback onRequestFinished) = 0;
};

} // namespace Tavro
