#pragma once

#include "platform/accounts/pacewell/permissions/IDevicePermission.h"

/// From the native library's numbers to the client's objects. One with no match throws InvalidOperationError.
namespace Veltrix::Platform::Pacewell::inline BackgroundApiService::BackgroundApiTypeExtensions {

DevicePermissions::PermissionStatus ToPermissionStatus(BgPermissionStatus status);
Ref<DevicePermissions::IDevicePermission> LookupInstance(BgPermission permission);
/// One for each known bit of the set, lowest first.
std::vector<Ref<DevicePermissions::IDevicePermission>> LookupInstances(BgPermission permissions);

} // namespace Veltrix::Platform::Pacewell::inline BackgroundApiService::BackgroundApiTypeExtensions
