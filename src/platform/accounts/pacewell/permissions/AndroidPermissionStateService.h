#pragma once

#include "engine/ports/Java.h"

namespace Veltrix::Platform::Pacewell::Services {

class IAndroidPermissionStateService {
public:
    virtual ~IAndroidPermissionStateService() = default;

    /// Whether the system denies it and no longer offers its dialog. The name is such as "ACCESS_FINE_LOCATION".
    virtual bool IsAlwaysDenied(std::string_view androidPermissionName) const = 0;
};

/// Asks Android. What the bridge throws is logged, and thrown on.
class AndroidPermissionStateService final : public IAndroidPermissionStateService {
public:
    AndroidPermissionStateService();

    bool IsAlwaysDenied(std::string_view androidPermissionName) const override;

private:
    JavaObject m_contextCompat;
    JavaObject m_activity;
    int32_t m_permissionDenied = 0;
};

} // namespace Veltrix::Platform::Pacewell::Services
