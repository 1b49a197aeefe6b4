#pragma once

#include "engine/base/Namespaces.h"

#include <atomic>
#include <string>
#include <string_view>

namespace Engine {

enum class HostPlatform { Linux, Android, IOS };
enum class Reachability { NotReachable, CarrierNetwork, LocalNetwork };
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

/// The port that describes the device and the installed application. The host keeps it up to date.
struct SystemInfo {
    /// The host's; a plain desktop if it supplies none.
    static const SystemInfo& Current();

    HostPlatform platform = HostPlatform::Linux;
    bool isEditor = false;                 ///< Run from an authoring tool, not as an installed application.
    std::string operatingSystem = "Linux"; ///< Name and version.
    std::string deviceModel;
    std::string deviceName;
    std::string deviceId;               ///< The same in every run on this device.
    std::string deviceType = "Desktop"; ///< "Handheld", "Console", "Desktop" or "Unknown".
    std::string graphicsDevice;
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceType; ///< The drawing interface, such as "Vulkan".
    int graphicsShaderLevel = 0;    ///< 30, 35, 45, 50, ...
    int memoryMegabytes = 4096;
    int processorCount = 1;
    float batteryLevel = -1; ///< 0 to 1; negative when unknown.
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    std::atomic<Reachability> reachability = Reachability::LocalNetwork; ///< Also read on worker threads.

    std::string language = "en"; ///< ISO 639-1.
    std::string country = "US";  ///< ISO 3166-1.
    /// The culture that the device's texts follow, such as "de-DE".
    std::string CultureName() const { return language + "-" + country; }

    std::string productName = "Corvane";
    std::string appId;
    std::string appVersion = "0";
};

/// The port that hands an address to the browser, or to the application registered for it.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void Open(std::string_view url) = 0;
};

namespace Application {
void OpenUrl(std::string_view url);
}

} // namespace Engine
