#include "platform/accounts/pacewell/permissions/AndroidPermissionStateService.h"

#include "platform/accounts/pacewell/util/AsLog.h"

namespace Veltrix::Platform::Pacewell::Services {

AndroidPermissionStateService::AndroidPermissionStateService()
{
    try {
        m_contextCompat = JavaObject::Class("androidx.core.content.ContextCompat");
        m_activity = Java::Activity();
        m_permissionDenied = JavaObject::Class("android.content.pm.PackageManager").Get<int32_t>("PERMISSION_DENIED");
    } catch (const JavaError& error) {
        AsLog::Error("Failed to initialize {0}: {1}", "AndroidPermissionStateService", error.what());
        throw;
    }
}

bool AndroidPermissionStateService::IsAlwaysDenied(std::string_view androidPermissionName) const
{
    try {
        const auto permission =
            JavaObject::Class("android.Manifest$permission").Get<std::string>(androidPermissionName);
        return m_contextCompat.Call<int32_t>("checkSelfPermission", m_activity, permission) == m_permissionDenied
               && !m_activity.Call<bool>("shouldShowRequestPermissionRationale", permission);
    } catch (const JavaError& error) {
        AsLog::Error("Failed check if {0} is always denied: {1}", androidPermissionName, error.what());
        throw;
    }
}

} // namespace Veltrix::Platform::Pacewell::Services
