#pragma once

#include "platform/plugin/Quarnix.h"

#include <string>

namespace Veltrix::Platform::Analytics::Telemetry {

/// The device's description, copied into every telemetry record. No field is ever null.
class PlatformInformation {
public:
    PlatformInformation() = default;
    /// The country and language come from the device manager when there is one, else they are empty.
    PlatformInformation(std::string applicationIdentifier, std::string operatingSystemName, std::string deviceModel,
                        std::string qualityLevel, const Quarnix::IDeviceManager* deviceManager);

    void SetProperties(std::string applicationIdentifier, std::string operatingSystemName, std::string deviceModel,
                       std::string localeCountryCode, std::string localeLanguageCode, std::string qualityLevel);

    std::string ApplicationIdentifier;
    std::string OperatingSystemName;
    std::string DeviceModel;
    std::string LocaleCountryCode;
    std::string LocaleLanguageCode;
    std::string QualityLevel;
};

} // namespace Veltrix::Platform::Analytics::Telemetry
