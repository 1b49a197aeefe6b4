/*
 * Asks for a permission in a routine that opens the system dialog, waits for the focus to return
 * and then reads the status anew. The platform is asked just whether a permission is granted, so a
 * stored count of requests decides if a refusal is for good. OnSignalFired ends the wait by
 * clearing a flag.
 */
#include "core/permissions/AndroidPermissionsProvider.h"

#include "core/scheduling/CoroutineRunner.h"
#include "engine/ports/IPermissions.h"
#include "engine/ports/Ports.h"
#include "engine/ports/Preferences.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace Tavro {

namespace {

constexpr int DIALOGS_UNTIL_FOREVER = 2;
/// A dialog takes the focus. If nothing has by then, the system has answered without one.
constexpr float DIALOG_DELAY_LIMIT_SECONDS = 3;

std::string_view PlatformName(Permission permission)
{
    switch (permission) {
    case Permission::FineLocation:
        return "android.permission.ACCESS_FINE_LOCATION";
    case Permission::Camera:
        return "android.permission.CAMERA";
    }
    // An empty name marks an unsupported permission, which the callers turn into
    // UnauthorizedForever without asking the system.
    LogError("Failed fetching permission string: {} is unsupported", permission);
    return {};
}

std::string CountKey(Permission permission)
{
    return fmt::format("Android.{}.RequestCount", permission);
}

} // namespace

void AndroidPermissionsProvider::Describe(TypeBuilder<AndroidPermissionsProvider>& type)
{
    type.Inject(&AndroidPermissionsProvider::m_coroutineRunner);
}

bool AndroidPermissionsProvider::IsAuthorized(Permission permission) const
{
    return GetPermissionStatus(permission) == PermissionStatus::Authorized;
}

PermissionStatus AndroidPermissionsProvider::GetPermissionStatus(Permission permission) const
{
    const std::string_view name = PlatformName(permission);
    if (name.empty())
        return PermissionStatus::UnauthorizedForever;
    // The grant is checked first, so a permission given later in the system settings counts
    // whatever the stored count is.
    if (Ports::Get<IPermissions>().IsGranted(name))
        return PermissionStatus::Authorized;
    return Preferences::GetInt(CountKey(permission)) < DIALOGS_UNTIL_FOREVER ? PermissionStatus::Unauthorized
                                                                             : PermissionStatus::UnauthorizedForever;
}

void AndroidPermissionsProvider::RequestPermission(Permission permission, PermissionCallback onRequestFinished)
{
    if (IsAuthorized(permission))
        onRequestFinished(PermissionStatus::Authorized);
    else
        m_coroutineRunner->StartRoutine(Request(permission, std::move(onRequestFinished)));
}

Routine AndroidPermissionsProvider::Request(Permission permission, PermissionCallback onRequestFinished)
{
    const std::string_view name = PlatformName(permission);
    if (name.empty()) {
        onRequestFinished(PermissionStatus::UnauthorizedForever);
        co_return;
    }

    const std::string key = CountKey(permission);
    m_isPlatformDialogShowing = true;
    // Counted before the wait, so the status read after it includes this request: a first refusal
    // leaves 1 and gives Unauthorized, a second leaves 2 and gives UnauthorizedForever.
    Preferences::SetInt(key, Preferences::GetInt(key) + 1);
    Ports::Get<IPermissions>().Request(name);
    co_await WaitForDialog();

    const PermissionStatus status = GetPermissionStatus(permission);
    // A grant clears the count, so a permission that is revoked later starts again from zero.
    if (status == PermissionStatus::Authorized)
        Preferences::DeleteKey(key);
    onRequestFinished(status);
}

Routine AndroidPermissionsProvider::WaitForDialog()
{
    const float limit = Time::UnscaledNow() + DIALOG_DELAY_LIMIT_SECONDS;
    // While a dialog holds the focus, the limit cannot end the wait, however long the player
    // takes. Unscaled time keeps the limit running when the game's time is stopped.
    co_await WaitUntil(
        [&] { return !m_isPlatformDialogShowing || (Application::HasFocus() && Time::UnscaledNow() > limit); });
}

void AndroidPermissionsProvider::OnSignalFired(const ApplicationFocusDidChangeSignal& signal)
{
    if (signal.IsFocused)
        m_isPlatformDialogShowing = false;
}

} // namespace Tavro
