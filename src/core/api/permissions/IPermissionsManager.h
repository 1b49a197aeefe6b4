#pragma once

#include "core/api/permissions/IPermissionsProvider.h"

namespace Tavro {

/// The game's permission requests, worked off one at a time, each explained to the player before the system's dialog.
class IPermissionsManager : public virtual Object {
public:
    virtual bool IsAuthorized(Permission permission) const = 0;
    virtual void RequestPermission(Permission permission, PermissionCallback onRequestFinished) = 0;
};

} // namespace Tavro
