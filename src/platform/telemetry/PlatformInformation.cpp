/*
 * Gathers the strings that describe the application, its system and the device into one plain
 * value object. The constructor looks up the two locale codes and hands all six strings to
 * SetProperties, so both ways of filling the object end in the same assignments.
 */
#include "platform/telemetry/PlatformInformation.h"

#include "platform/plugin/IDeviceManager.h"

namespace Veltrix::Platform::Analytics::Telemetry {

PlatformInformation::PlatformInformation(std::string applicationIdentifier, std::string operatingSystemName,
                                         std::string deviceModel, std::string qualityLevel,
                                         const Quarnix::IDeviceManager* deviceManager)
{
    // The device manager may be null, so each lookup is guarded. The codes are read once here and
    // do not follow a later change of locale.
    SetProperties(std::move(applicationIdentifier), std::move(operatingSystemName), std::move(deviceModel),
                  deviceManager ? deviceManager->CountryCode() : std::string(),
                  deviceManager ? deviceManager->LanguageCode() : std::string(), std::move(qualityLevel));
}

void PlatformInformation::SetProperties(std::string applicationIdentifier, std::string operatingSystemName,
                                        std::string deviceModel, std::string localeCountryCode,
                                        std::string localeLanguageCode, std::string qualityLevel)
{
    ApplicationIdentifier = std::move(applicationIdentifier);
    OperatingSystemName = std::move(operatingSystemName);
    DeviceModel = std::move(deviceModel);
    LocaleCountryCode = std::move(localeCountryCode);
    LocaleLanguageCode = std::move(localeLanguageCode);
    QualityLevel = std::move(qualityLevel);
}

} // namespace Veltrix::Platform::Analytics::Telemetry
