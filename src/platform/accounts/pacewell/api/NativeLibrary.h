#pragma once

#include "engine/base/Namespaces.h"

#include <cstdint>

/// The C interface of the library "pacewell". Texts are NUL-terminated UTF-8, which the library copies. A function
/// that takes a callback and gives 0 calls it exactly once, on any thread; after another result, never.
namespace Veltrix::Platform::Pacewell::Native {

inline constexpr const char* LIBRARY_NAME = "pacewell";
inline constexpr const char* ENTRY_CLASS = "com.veltrixlabs.background.ClientKt";

struct CoreConfiguration {
    const char* hostPort;
    int32_t appVersion;
    const char* productName;
    const char* productVersion;
};

struct BreadcrumbSessionInfoInternal {
    const char* context;
    int64_t durationS;
    int32_t minUpdateIntervalS;
    const char* notificationMessage;
};

struct BreadcrumbSessionStateInternal {
    int64_t remainingDurationS;
    int32_t sessionActive;
};

using ResultCallback = void (*)(uint64_t);
using SuccessCallback = void (*)(bool);

/// Looks the function up on first use. Throws NotSupportedError if the library lacks it.
void* Resolve(const char* name);

template <class Signature>
struct Entry {
    template <class... Args>
    auto operator()(Args... arguments) const
    {
        return reinterpret_cast<Signature*>(Resolve(Name))(arguments...);
    }

    const char* Name;
};

// clang-format off
inline constexpr Entry<int32_t(CoreConfiguration)> BGCoreConfigure{"BGCoreConfigure"};
inline constexpr Entry<int32_t(uint64_t services)> BGConfigure{"BGConfigure"};
inline constexpr Entry<uint64_t()> BGConfiguredServices{"BGConfiguredServices"};
inline constexpr Entry<int32_t()> BGServicesAvailable{"BGServicesAvailable"};
inline constexpr Entry<uint64_t(uint64_t service)> BGPermissionsRequired{"BGPermissionsRequired"};
inline constexpr Entry<uint64_t(uint64_t permission)> BGPermissionStatus{"BGPermissionStatus"};
inline constexpr Entry<int32_t(uint64_t permission, ResultCallback)> BGRequestPermission{"BGRequestPermission"};
inline constexpr Entry<int32_t(const uint8_t* token, int32_t length)> BGUpdateBackgroundToken{"BGUpdateBackgroundToken"};
inline constexpr Entry<int32_t(const BreadcrumbSessionInfoInternal*)> BGCreateBreadcrumbSession{"BGCreateBreadcrumbSession"};
inline constexpr Entry<int32_t(const char* id, bool enable, SuccessCallback)> BGEnableBreadcrumbSession{"BGEnableBreadcrumbSession"};
inline constexpr Entry<int32_t(const char* id, BreadcrumbSessionStateInternal*)> BGQueryBreadcrumbSession{"BGQueryBreadcrumbSession"};
inline constexpr Entry<int32_t()> BackgroundShutdownClient{"BackgroundShutdownClient"};
inline constexpr Entry<bool()> BGIsLocationDataAvailableInBackground{"BGIsLocationDataAvailableInBackground"};
inline constexpr Entry<bool()> BGHasPreciseLocationAccess{"BGHasPreciseLocationAccess"};

inline constexpr Entry<int32_t(const char* title, const char* message, ResultCallback)> BGShowInitialDialog{"BGShowInitialDialog"};
inline constexpr Entry<int32_t(uint64_t permission, ResultCallback)> BGShowManualPermissionDialog{"BGShowManualPermissionDialog"};
inline constexpr Entry<int32_t(bool succeeded, ResultCallback)> BGShowFinalDialog{"BGShowFinalDialog"};
inline constexpr Entry<int32_t(const char* title, const char* message, ResultCallback)> BGShowDisableDialog{"BGShowDisableDialog"};
inline constexpr Entry<int32_t()> BGAndroidDeepLinkToSettings{"BGAndroidDeepLinkToSettings"};

// The library has these too. The client calls none of them.
inline constexpr Entry<int32_t()> BackgroundInitClient{"BackgroundInitClient"};
inline constexpr Entry<int32_t()> BGInitializeBackgroundService{"BGInitializeBackgroundService"};
inline constexpr Entry<uint64_t()> BGDebugInitializeClient{"BGDebugInitializeClient"};
inline constexpr Entry<uint64_t()> BGDebugGetEventRecordsLength{"BGDebugGetEventRecordsLength"};
inline constexpr Entry<uint64_t()> BGDebugGetEventRecordTimestamp{"BGDebugGetEventRecordTimestamp"};
inline constexpr Entry<uint64_t()> BGDebugClearEventRecords{"BGDebugClearEventRecords"};
inline constexpr Entry<uint64_t()> BGDebugGetEnclosingGeofenceLength{"BGDebugGetEnclosingGeofenceLength"};
inline constexpr Entry<uint64_t()> BGDebugGetGeofenceClusterLength{"BGDebugGetGeofenceClusterLength"};
inline constexpr Entry<uint64_t()> BGDebugGetGeofenceUpdateTimestamp{"BGDebugGetGeofenceUpdateTimestamp"};
inline constexpr Entry<uint64_t()> BGDebugRequestGeofenceUpdate{"BGDebugRequestGeofenceUpdate"};
inline constexpr Entry<uint64_t(char* text, uint64_t length)> BGDebugGetEventRecords{"BGDebugGetEventRecords"};
inline constexpr Entry<uint64_t(char* text, uint64_t length)> BGDebugGetEnclosingGeofence{"BGDebugGetEnclosingGeofence"};
inline constexpr Entry<uint64_t(char* text, uint64_t length)> BGDebugGetGeofenceCluster{"BGDebugGetGeofenceCluster"};
inline constexpr Entry<uint64_t(bool)> BGDebugEnableNotifications{"BGDebugEnableNotifications"};
inline constexpr Entry<bool()> BGDebugGetNotifications{"BGDebugGetNotifications"};
// clang-format on

} // namespace Veltrix::Platform::Pacewell::Native
