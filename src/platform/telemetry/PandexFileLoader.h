#pragma once

#include "platform/telemetry/TelemetryLog.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Veltrix::Platform::Analytics::Telemetry {

/// For each approved event type, the property paths below it, in file order; a path may be empty.
using PropertyPaths = std::map<std::string, std::vector<std::vector<std::string>>, std::less<>>;

/// Reads the approved lists of what may go to the player-messaging service.
class IPandexFileLoader {
public:
    virtual ~IPandexFileLoader() = default;
    /// Absent when there is no file; a malformed file throws FormatError.
    virtual std::optional<PropertyPaths> LoadPandexApprovedAttributes(const std::string& filePath) = 0;
    virtual std::optional<PropertyPaths> LoadPandexApprovedEvents(const std::string& filePath) = 0;
};

/// The approved list is XML: below the root "ApprovedList", each "PandexApprovedEvent" or "PandexApprovedAttribute"
/// holds an event type name and the property names below it, joined by "_".
class PandexFileLoader final : public IPandexFileLoader {
public:
    static constexpr const char* EVENTS_XPATH = "/ApprovedList/PandexApprovedEvent";
    static constexpr const char* ATTRIBUTES_XPATH = "/ApprovedList/PandexApprovedAttribute";

    std::optional<PropertyPaths> LoadPandexApprovedAttributes(const std::string& filePath) override;
    std::optional<PropertyPaths> LoadPandexApprovedEvents(const std::string& filePath) override;

    /// The same from the document's text.
    PropertyPaths LoadPropertyPathsFromText(std::string_view xml, const char* xmlNodeName) const;

private:
    std::optional<PropertyPaths> LoadPropertyPathsFromXml(const std::string& filePath, const char* xmlNodeName) const;

    InternalLogHandler m_pandexLogger{LogOptions::Pandex};
};

} // namespace Veltrix::Platform::Analytics::Telemetry
