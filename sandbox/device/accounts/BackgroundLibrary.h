#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/DateTime.h"
#include "platform/accounts/pacewell/api/NativeLibrary.h"
#include "platform/accounts/pacewell/configuration/NativePermissionDialogService.h"

#include <map>

namespace Sandbox {

class DevicePermissions;
class DeviceStorage;
class NativeLibraries;

/// The background fitness library, behind its C functions, and the player who answers its dialogs. It counts no
/// steps. Its callbacks come from a worker thread, and the configured set lasts between runs.
class BackgroundLibrary final : public virtual Object {
public:
    using BgService = Veltrix::Platform::Pacewell::BgService;
    using DialogResult = Veltrix::Platform::Pacewell::Configuration::DialogResult;

    BackgroundLibrary(DeviceStorage& storage, DevicePermissions& permissions, NativeLibraries& libraries);

    BgService Configured() const;

    BgService available = BgService::Fitness | BgService::Awareness | BgService::Breadcrumb | BgService::Sensor;
    DialogResult dialogAnswer = DialogResult::OK;
    bool canShowDialogs = true;
    /// Whether a visit to the settings page grants the permission that the last dialog explained.
    bool grantsInSettings = true;

    /// What the player has seen: "initial", "manual Activity", "settings", "final true", "disable".
    std::vector<std::string> shown;
    std::string host;
    Bytes token;

private:
    using ResultCallback = Veltrix::Platform::Pacewell::Native::ResultCallback;

    struct Session {
        Duration length;
        DateTime end;
    };

    void ExportServices(NativeLibraries& libraries);
    void ExportPermissions(NativeLibraries& libraries);
    void ExportSessions(NativeLibraries& libraries);
    void ExportDialogs(NativeLibraries& libraries);

    uint64_t StatusOf(uint64_t permission) const;
    int32_t ShowDialog(std::string name, ResultCallback callback);

    DeviceStorage& m_storage;
    DevicePermissions& m_permissions;
    std::map<std::string, Session> m_sessions;
    uint64_t m_explainedPermission = 0;
};

} // namespace Sandbox
