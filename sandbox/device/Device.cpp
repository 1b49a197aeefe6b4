/*
 * Builds the phone by supplying its parts as ports, then lets the registered extensions add
 * theirs. The order in the constructor matters: the folders come first because the storage probe
 * and the device id need them, the storage precedes the permissions that keep a reference to it,
 * and the extensions run last so that they find the Java classes and native libraries in place.
 */
#include "sandbox/device/Device.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/ports/Folders.h"
#include "engine/ports/HostSettings.h"
#include "engine/ports/Web.h"
#include "sandbox/device/NativeLibraries.h"

namespace Sandbox {

namespace {

constexpr const char* PROBE_FILE = ".writable";

struct Browser final : IUrlOpener {
    void Open(std::string_view url) override { opened.emplace_back(url); }

    std::vector<std::string> opened;
};

// A static inside a function is made at its first use. Extension objects in other source files may
// be constructed before this file's own globals, so a plain global list might not exist yet when
// they register.
std::vector<void (*)(Device&)>& Extensions()
{
    static std::vector<void (*)(Device&)> extensions;
    return extensions;
}

} // namespace

Device::Extension::Extension(void (*install)(Device&))
{
    Extensions().push_back(install);
}

Device::Device(Runtime& runtime, const Files::Path& dataFolder, const Files::Path& streamingAssets)
    : m_runtime(runtime)
{
    const Files::Path root = std::filesystem::absolute(dataFolder);
    const auto& folders = Add<HostFolders>(
        HostFolders{root / "files", root / "cache", streamingAssets.empty() ? root / "assets" : streamingAssets});
    ProbeStorage(folders);
    // The root is written into only when the device's own values change, which may not be this run.
    Files::RemoveDeadDrafts(root);
    HostSettings::Set(Web::HOLD_HEADER, HOLD_HEADER);

    Add<DeviceStorage>(root / "device.json");
    DescribeSystem();
    Add<Browser, IUrlOpener>();
    Add<DevicePermissions, IPermissions>(runtime, Storage());
    Add<DeviceLocation, ILocationService, ICompass>();
    Add<JavaClasses, IJavaBridge>();
    Add<NativeLibraries, INativeLibraries>();
    // The order among source files is unspecified, so an extension may rely on the parts added
    // above but not on those of another file's extension.
    for (const auto install : Extensions())
        install(*this);
}

/// A folder that cannot be written lets the game play on, with an error for every file it fails to keep; it is said
/// once, up front, what that means.
void Device::ProbeStorage(const HostFolders& folders)
{
    try {
        // The first folder that fails ends the probe, so one problem is recorded even if both are
        // unwritable.
        for (const Files::Path& folder : {folders.persistent, folders.cache}) {
            Files::WriteText(folder / PROBE_FILE, "");
            Files::Remove(folder / PROBE_FILE);
        }
    } catch (const IoError& error) {
        m_storageProblem = error.what();
        LogWarning("The phone's storage cannot be written, so nothing will be saved: {}", error.what());
    }
}

const std::vector<std::string>& Device::OpenedUrls() const
{
    return Get<Browser>().opened;
}

void Device::DescribeSystem()
{
    SystemInfo& system = Add<SystemInfo>();
    system.platform = HostPlatform::Android;
    system.operatingSystem = "Android OS 13 / API-33";
    system.deviceModel = "Sandbox Phone";
    system.deviceName = "Sandbox";
    // Derived from the path of the persistent folder and padded to 16 hex digits, so runs on the
    // same folder keep their id.
    system.deviceId = fmt::format("{:016x}", std::filesystem::hash_value(Folders::Persistent()));
    system.deviceType = "Handheld";
    system.graphicsDevice = "Software renderer";
    system.graphicsDeviceVendor = "Sandbox";
    system.graphicsDeviceType = "OpenGLES3";
    system.graphicsShaderLevel = 50;
    system.memoryMegabytes = 6144;
    system.processorCount = 8;
    system.batteryLevel = 0.8f;
    system.batteryStatus = BatteryStatus::Discharging;
    system.appId = "test.sandbox.corvane";
    system.appVersion = "1.0.0";
}

} // namespace Sandbox
