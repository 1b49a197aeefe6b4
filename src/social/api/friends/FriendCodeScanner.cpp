/*
 * Requests the camera permission if needed and presents the scan screen from the callback for a
 * grant; the other callback is empty, so a refusal shows nothing here.
 */
#include "social/api/friends/FriendCodeScanner.h"

#include "core/api/permissions/Permission.h"
#include "social/api/friends/IProfileQRScanScreen.h"
#include "ui/permissions/PermissionsManager.h"
#include "ui/screens/UIViewController.h"

namespace Tavro::FriendCodeActions {

void OpenScanner(UIViewController& presenter, PermissionsManager& permissions)
{
    permissions.RequestPermissionIfNeeded(
        Permission::Camera, {&presenter, [&presenter] { presenter.Present<IProfileQRScanScreen>(true); }}, {});
}

} // namespace Tavro::FriendCodeActions
