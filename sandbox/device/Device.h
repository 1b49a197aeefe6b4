#pragma once

#include "engine/ports/Folders.h"
#include "engine/ports/Ports.h"
#include "engine/ports/SystemInfo.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/device/DevicePermissions.h"
#include "sandbox/device/DeviceStorage.h"
#include "sandbox/device/JavaClasses.h"

namespace Sandbox {

/// An Android phone whose storage is a folder. Making one supplies every device port of the running engine, which
/// then owns them; this is the handle by which a run steers them. Make a new one for each Runtime.
class Device {
public:
    /// A reply with this header arrives that many seconds of the engine's clock later.
    static constexpr const char* HOLD_HEADER = "X-Hold-Seconds";

    /// Lets a feature add its SDK or Java classes to every device, from its own file:
    ///
    ///     const Device::Extension HAPTICS([](Device& device) { device.Add<Haptics, IHaptics>(); });
    struct Extension {
        explicit Extension(void (*install)(Device&));
    };

    /// Without a folder of streaming assets, the application ships none.
    Device(Runtime& runtime, const std::filesystem::path& dataFolder,
           const std::filesystem::path& streamingAssets = {});

    /// Makes a part of the phone, and supplies it as itself and as each of the ports. Parts outlast this handle, so
    /// they keep other parts, never the Device.
    template <class Part, class... Interfaces, class... Args>
    Part& Add(Args&&... arguments)
    {
        const auto part = std::make_shared<Part>(std::forward<Args>(arguments)...);
        Ports::Provide<Part>(part);
        (Ports::Provide<Interfaces>(part), ...);
        return *part;
    }

    template <class Part>
    Part& Get() const
    {
        return Ports::Get<Part>();
    }

    Runtime& GetRuntime() const { return m_runtime; }
    SystemInfo& System() const { return Get<SystemInfo>(); }
    DeviceStorage& Storage() const { return Get<DeviceStorage>(); }
    DevicePermissions& Permissions() const { return Get<DevicePermissions>(); }
    DeviceLocation& Location() const { return Get<DeviceLocation>(); }
    JavaClasses& Java() const { return Get<JavaClasses>(); }
    /// The addresses handed to the browser, oldest first.
    const std::vector<std::string>& OpenedUrls() const;
    /// Why nothing that the client stores will be kept, when its folders cannot be written.
    const std::optional<std::string>& StorageProblem() const { return m_storageProblem; }

private:
    void DescribeSystem();
    void ProbeStorage(const HostFolders& folders);

    Runtime& m_runtime;
    std::optional<std::string> m_storageProblem;
};

} // namespace Sandbox
