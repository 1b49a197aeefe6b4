/*
 * Plays the native background fitness library inside the sandbox by exporting captureless
 * functions under its C names. A device extension creates one BackgroundLibrary, whose constructor
 * registers the functions by group, and each call that needs state finds the object again through
 * Self(). Permissions are read from and changed in the device's DevicePermissions, the configured
 * services live in DeviceStorage, and sessions, dialog history and token are members. Functions
 * that take a callback return a result code at once and, if they accept the call, deliver the
 * answer later through Workers::Run.
 */
#include "sandbox/device/accounts/BackgroundLibrary.h"

#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"
#include "sandbox/device/Device.h"
#include "sandbox/device/NativeLibraries.h"

namespace Sandbox {

namespace Native = Veltrix::Platform::Pacewell::Native;
using Veltrix::Platform::Pacewell::ApiError;
using Veltrix::Platform::Pacewell::BgPermission;
using Veltrix::Platform::Pacewell::BgPermissionStatus;
using Veltrix::Platform::Pacewell::BgService;

namespace {

constexpr std::string_view CONFIGURED = "pacewell.services";
constexpr auto OK = static_cast<int32_t>(ApiError::Success);
constexpr auto REFUSED = static_cast<int32_t>(ApiError::InvalidParamaters);

// Each service maps to a union of permission flags: Awareness asks for three at once. Look
// compares the key whole and does not split it into bits.
const std::map<BgService, BgPermission> REQUIRED{
    {BgService::Fitness, BgPermission::Activity | BgPermission::Fitness},
    {BgService::Awareness, BgPermission::Location | BgPermission::BackgroundLocation | BgPermission::PreciseLocation},
    {BgService::Breadcrumb, BgPermission::Location},
    {BgService::Sensor, BgPermission::Activity},
};

// Location and PreciseLocation share one Android permission, so granting or refusing it changes
// both.
const std::map<BgPermission, std::string_view> ANDROID_NAMES{
    {BgPermission::Location, DevicePermissions::FINE_LOCATION},
    {BgPermission::BackgroundLocation, "android.permission.ACCESS_BACKGROUND_LOCATION"},
    {BgPermission::Activity, "android.permission.ACTIVITY_RECOGNITION"},
    {BgPermission::PreciseLocation, DevicePermissions::FINE_LOCATION},
    {BgPermission::Fitness, "android.permission.health.READ_STEPS"},
};

/// The default value for what the table lacks.
template <class Key, class Value>
Value Look(const std::map<Key, Value>& table, uint64_t key)
{
    // The raw number comes straight from the native caller and may match no enumerator. The cast
    // is only used to compare keys, and a miss gives an empty name or a value of zero instead of
    // throwing.
    const auto found = table.find(static_cast<Key>(key));
    return found != table.end() ? found->second : Value();
}

// The exported functions are plain function pointers and cannot carry an object, so they look the
// library up at each call. It must be registered with the device before the first one is called.
BackgroundLibrary& Self()
{
    return Ports::Get<BackgroundLibrary>();
}

// std::type_identity_t keeps the function out of template deduction, so Signature comes from the
// entry alone and a lambda converts to that pointer type. A lambda with captures, or with
// parameters that don't fit the entry, does not compile.
template <class Signature>
void Export(NativeLibraries& libraries, Native::Entry<Signature> entry, std::type_identity_t<Signature>* function)
{
    libraries.Export(Native::LIBRARY_NAME, entry.Name, function);
}

// The library is added before the Java entry class is defined. Both Java methods share one answer:
// success for an activity, and a refusal for a null one.
const Device::Extension BACKGROUND([](Device& device) {
    device.Add<BackgroundLibrary>(device.Storage(), device.Permissions(), device.Get<NativeLibraries>());
    const auto start = [](const JavaObject& activity) { return activity ? OK : REFUSED; };
    device.Java()
        .Define(Native::ENTRY_CLASS)
        .Method("initializeClient", Unowned(start))
        .Method("initializeBackgroundService", Unowned(start));
});

} // namespace

// The exports refer to the object through Self(), not through this, and nothing calls them during
// construction. The reference to libraries is used here and not kept.
BackgroundLibrary::BackgroundLibrary(DeviceStorage& storage, DevicePermissions& permissions, NativeLibraries& libraries)
    : m_storage(storage)
    , m_permissions(permissions)
{
    ExportServices(libraries);
    ExportPermissions(libraries);
    ExportSessions(libraries);
    ExportDialogs(libraries);
}

// Reads storage each time and caches nothing, so a new library object sees what an earlier run
// configured. Unset stands for a key that has no stored value.
BgService BackgroundLibrary::Configured() const
{
    const Json stored = m_storage.Get(CONFIGURED);
    return stored.IsNull() ? BgService::Unset : static_cast<BgService>(stored.AsInteger());
}

void BackgroundLibrary::ExportServices(NativeLibraries& libraries)
{
    Export(libraries, Native::BGCoreConfigure, [](Native::CoreConfiguration configuration) {
        Self().host = configuration.hostPort;
        return OK;
    });
    // Replaces the whole stored set: configuring Sensor after Fitness leaves Sensor alone, not
    // both.
    Export(libraries, Native::BGConfigure, [](uint64_t services) {
        Self().m_storage.Set(CONFIGURED, services);
        return OK;
    });
    // Copies the bytes, so the caller may free its buffer afterwards. A length of 0 leaves the
    // token empty.
    Export(libraries, Native::BGUpdateBackgroundToken, [](const uint8_t* bytes, int32_t length) {
        Self().token.assign(bytes, bytes + length);
        return OK;
    });
    Export(libraries, Native::BGConfiguredServices, [] { return static_cast<uint64_t>(Self().Configured()); });
    Export(libraries, Native::BGServicesAvailable, [] { return static_cast<int32_t>(Self().available); });
    // Answers success and clears nothing: host, token, sessions and the configured set stay.
    Export(libraries, Native::BackgroundShutdownClient, [] { return OK; });
}

void BackgroundLibrary::ExportPermissions(NativeLibraries& libraries)
{
    Export(libraries, Native::BGPermissionsRequired,
           [](uint64_t service) { return static_cast<uint64_t>(Look(REQUIRED, service)); });
    Export(libraries, Native::BGPermissionStatus, [](uint64_t permission) { return Self().StatusOf(permission); });
    Export(libraries, Native::BGRequestPermission, [](uint64_t permission, ResultCallback callback) {
        // A permission without an Android name is refused here, before any request is made, and
        // then the callback is not called.
        const std::string_view name = Look(ANDROID_NAMES, permission);
        if (name.empty())
            return REFUSED;
        // The yes or no of the request is dropped and the status is read again once the player has
        // answered, because the callback expects a status value such as GrantedInUse. It runs on a
        // worker, not inside the permission request.
        const auto report = [=](bool) { Workers::Run(std::bind_front(callback, Self().StatusOf(permission))); };
        Self().m_permissions.Request(name, {&Self(), report});
        return OK;
    });
    Export(libraries, Native::BGIsLocationDataAvailableInBackground,
           [] { return Self().m_permissions.IsGranted(ANDROID_NAMES.at(BgPermission::BackgroundLocation)); });
    Export(libraries, Native::BGHasPreciseLocationAccess,
           [] { return Self().m_permissions.IsGranted(DevicePermissions::FINE_LOCATION); });
    // Stands for the player's visit to the settings page. With an explained permission of 0 no
    // manual dialog has named one, so nothing is granted. After a manual dialog for Activity, the
    // visit grants ACTIVITY_RECOGNITION, and BGPermissionStatus then answers GrantedAlways.
    Export(libraries, Native::BGAndroidDeepLinkToSettings, [] {
        Self().shown.emplace_back("settings");
        if (Self().grantsInSettings && Self().m_explainedPermission != 0)
            Self().m_permissions.SetGranted(Look(ANDROID_NAMES, Self().m_explainedPermission), true);
        return OK;
    });
}

void BackgroundLibrary::ExportSessions(NativeLibraries& libraries)
{
    Export(libraries, Native::BGCreateBreadcrumbSession, [](const Native::BreadcrumbSessionInfoInternal* info) {
        // Stores the length but no end, so a new session is not running until it is enabled.
        // Creating one again under the same context replaces it and stops it.
        Self().m_sessions[info->context] = {Duration::FromSeconds(static_cast<double>(info->durationS))};
        return OK;
    });
    Export(libraries, Native::BGEnableBreadcrumbSession,
           [](const char* id, bool enable, Native::SuccessCallback callback) {
               const auto found = Self().m_sessions.find(id);
               // An id that was never created is refused without a call to the callback.
               if (found == Self().m_sessions.end())
                   return REFUSED;
               // Enabling counts the full length from now, so enabling twice starts the time over.
               // Disabling sets the default DateTime, which the query below reads as no time left.
               found->second.end = enable ? Time::UtcNow() + found->second.length : DateTime();
               Workers::Run(std::bind_front(callback, true));
               return OK;
           });
    Export(libraries, Native::BGQueryBreadcrumbSession,
           [](const char* id, Native::BreadcrumbSessionStateInternal* state) {
               const auto found = Self().m_sessions.find(id);
               if (found == Self().m_sessions.end())
                   return REFUSED;
               // Clamped so that an ended or disabled session reports 0 and not a negative time. A
               // session of 3600 seconds enabled ten minutes ago gives 3000 and true; with half a
               // second left it gives 0 whole seconds but still true.
               const Duration left = std::max(found->second.end - Time::UtcNow(), Duration::Zero());
               *state = {left.Ticks() / Duration::TICKS_PER_SECOND, left > Duration::Zero()};
               return OK;
           });
}

void BackgroundLibrary::ExportDialogs(NativeLibraries& libraries)
{
    Export(libraries, Native::BGShowInitialDialog,
           [](const char*, const char*, ResultCallback callback) { return Self().ShowDialog("initial", callback); });
    Export(libraries, Native::BGShowDisableDialog,
           [](const char*, const char*, ResultCallback callback) { return Self().ShowDialog("disable", callback); });
    Export(libraries, Native::BGShowFinalDialog, [](bool succeeded, ResultCallback callback) {
        return Self().ShowDialog(fmt::format("final {}", succeeded), callback);
    });
    // The permission is remembered for BGAndroidDeepLinkToSettings, which may grant it later.
    Export(libraries, Native::BGShowManualPermissionDialog, [](uint64_t permission, ResultCallback callback) {
        Self().m_explainedPermission = permission;
        return Self().ShowDialog("manual " + EnumName(static_cast<BgPermission>(permission)), callback);
    });
}

// Location alone reports GrantedInUse when granted. PreciseLocation rests on the same Android
// permission yet reports GrantedAlways, so the answer depends on which flag was asked for.
uint64_t BackgroundLibrary::StatusOf(uint64_t permission) const
{
    using enum BgPermissionStatus;
    if (!m_permissions.IsGranted(Look(ANDROID_NAMES, permission)))
        return static_cast<uint64_t>(Denied);
    return static_cast<uint64_t>(static_cast<BgPermission>(permission) == BgPermission::Location ? GrantedInUse
                                                                                                 : GrantedAlways);
}

// A return of OK means that the dialog was shown, not that the player agreed; the answer goes to
// the callback. When dialogs can't be shown, nothing is recorded and the callback is not called.
int32_t BackgroundLibrary::ShowDialog(std::string name, ResultCallback callback)
{
    if (!canShowDialogs)
        return static_cast<int32_t>(ApiError::InternalError);
    shown.push_back(std::move(name));
    // The answer is copied now, so a later change of dialogAnswer affects the next dialog and not
    // this one.
    Workers::Run(std::bind_front(callback, static_cast<uint64_t>(dialogAnswer)));
    return OK;
}

} // namespace Sandbox
