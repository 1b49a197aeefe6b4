#include "platform/accounts/pacewell/permissions/AndroidDevicePermissions.h"

#include "platform/accounts/pacewell/util/DeviceInfo.h"
#include "platform/accounts/pacewell/util/DeviceLatchFlag.h"
#include "platform/accounts/pacewell/util/Futures.h"

namespace Veltrix::Platform::Pacewell::DevicePermissions {

using namespace Util::DeviceInfo;

namespace {

constexpr Util::DeviceLatchFlag ACTIVITY_LATCH{"70C8DA18-C774-46CA-BF61-F068FD55FDD3"};
constexpr Util::DeviceLatchFlag LOCATION_LATCH{"9D6E47EE-6A71-4ED5-91EA-8FA986EC8016"};

// The API levels from which background location is a permission of its own, is granted only in the system's settings,
// and from which a player may allow just an approximate location.
constexpr int BACKGROUND_LOCATION_LEVEL = 29;
constexpr int BACKGROUND_BY_HAND_LEVEL = 30;
constexpr int PRECISE_LOCATION_LEVEL = 31;

constexpr const char* BACKGROUND_LOCATION = "ACCESS_BACKGROUND_LOCATION";

bool IsBackgroundGrantedByHand()
{
    return AndroidApiLevel() >= BACKGROUND_BY_HAND_LEVEL && AndroidTargetSdkVersion() >= BACKGROUND_BY_HAND_LEVEL;
}

} // namespace

SettingsPageDevicePermission::SettingsPageDevicePermission(Ref<Services::IDeepLinkService> deepLinks,
                                                           Ref<IPermissionHandler> handler,
                                                           Ref<IBackgroundApiService> api)
    : BackgroundDevicePermission(std::move(handler), std::move(api))
    , m_deepLinks(std::move(deepLinks))
{
}

bool AndroidActivityDevicePermission::ShouldRequestManually() const
{
    return (Granted() || ACTIVITY_LATCH.Read()) && m_state.IsAlwaysDenied("ACTIVITY_RECOGNITION");
}

Future<bool> AndroidActivityDevicePermission::RequestFromOs()
{
    ACTIVITY_LATCH.Set();
    return BackgroundDevicePermission::RequestFromOs();
}

bool AndroidInUseLocationDevicePermission::ShouldRequestManually() const
{
    return (Granted() || LOCATION_LATCH.Read()) && m_state.IsAlwaysDenied("ACCESS_FINE_LOCATION");
}

Future<bool> AndroidInUseLocationDevicePermission::RequestFromOs()
{
    LOCATION_LATCH.Set();
    return BackgroundDevicePermission::RequestFromOs();
}

bool AndroidLocationDevicePermission::Granted() const
{
    return AndroidApiLevel() < BACKGROUND_LOCATION_LEVEL || HasAtLeast(PermissionStatus::GrantedAlways);
}

bool AndroidLocationDevicePermission::ShouldRequestManually() const
{
    if (IsBackgroundGrantedByHand())
        return true;
    return (Granted() || LOCATION_LATCH.Read()) && AndroidApiLevel() >= BACKGROUND_LOCATION_LEVEL
           && m_state.IsAlwaysDenied(BACKGROUND_LOCATION);
}

Future<bool> AndroidLocationDevicePermission::RequestFromOs()
{
    LOCATION_LATCH.Set();
    return BackgroundDevicePermission::RequestFromOs();
}

Future<> AndroidLocationDevicePermission::ManuallyRequest()
{
    AsLog::Info("AndroidLocationDevicePermission ManuallyRequest");
    if (m_state.IsAlwaysDenied(BACKGROUND_LOCATION) || !IsBackgroundGrantedByHand()) {
        AsLog::Info("Linking to application settings.");
        return SettingsPageDevicePermission::ManuallyRequest();
    }
    AsLog::Info("API 30 or higher device, directing to regular Android permission dialog.");
    return ToFuture(ShowSystemDialog());
}

Task<> AndroidLocationDevicePermission::ShowSystemDialog()
{
    co_await Consume(RequestFromOs());
}

bool AndroidPreciseLocationDevicePermission::Granted() const
{
    return AndroidApiLevel() < PRECISE_LOCATION_LEVEL || HasAtLeast(PermissionStatus::GrantedAlways);
}

bool AndroidPreciseLocationDevicePermission::ShouldRequestManually() const
{
    return AndroidApiLevel() >= PRECISE_LOCATION_LEVEL;
}

} // namespace Veltrix::Platform::Pacewell::DevicePermissions
