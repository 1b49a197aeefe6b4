/*
 * Turns the approved-list XML into a map from event name to property paths. The two public loaders
 * differ only in the XPath they pass on; the file is checked and read first, then its text is
 * parsed.
 */
#include "platform/telemetry/PandexFileLoader.h"

#include "engine/base/Files.h"

#include <pugixml.hpp>

namespace Veltrix::Platform::Analytics::Telemetry {

std::optional<PropertyPaths> PandexFileLoader::LoadPandexApprovedAttributes(const std::string& filePath)
{
    return LoadPropertyPathsFromXml(filePath, ATTRIBUTES_XPATH);
}

std::optional<PropertyPaths> PandexFileLoader::LoadPandexApprovedEvents(const std::string& filePath)
{
    return LoadPropertyPathsFromXml(filePath, EVENTS_XPATH);
}

std::optional<PropertyPaths> PandexFileLoader::LoadPropertyPathsFromXml(const std::string& filePath,
                                                                        const char* xmlNodeName) const
{
    // A missing file or a folder yields nullopt, whereas a readable file without matching nodes
    // yields an empty map.
    if (filePath.empty() || !Files::Exists(filePath) || Files::IsFolder(filePath))
        return std::nullopt;
    return LoadPropertyPathsFromText(Files::ReadText(filePath), xmlNodeName);
}

PropertyPaths PandexFileLoader::LoadPropertyPathsFromText(std::string_view xml, const char* xmlNodeName) const
{
    pugi::xml_document document;
    // No entity expansion beyond the five predefined ones: the reader fetches nothing.
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default);
    if (!parsed)
        throw FormatError("The approved list is not XML: {} at offset {}", parsed.description(), parsed.offset);
    PropertyPaths paths;
    std::string log = "Loading Pandex PropertyPaths:\n";
    for (const pugi::xpath_node& selected : document.select_nodes(xmlNodeName)) {
        const std::string text = selected.node().text().get();
        if (text.empty())
            continue;
        // "Login_player_level" becomes event "Login" with the path "player", "level", and a bare
        // "Login" gets an empty path. As "_" always separates, a property name cannot contain one.
        std::vector<std::string> parts = Text::Split(text, '_');
        std::string eventName = std::move(parts.front());
        std::vector<std::string> path(std::make_move_iterator(parts.begin() + 1), std::make_move_iterator(parts.end()));
        // A repeated event name adds another path to the same entry, which keeps the file's order.
        if (const auto found = paths.find(eventName); found != paths.end()) {
            found->second.push_back(std::move(path));
            log += Text::Format("Adding {0} event with {1} property path\n", eventName, text);
        } else {
            // Logged first, because the next statement moves eventName away.
            log += Text::Format("Adding {0} event\n", eventName);
            paths[std::move(eventName)].push_back(std::move(path));
        }
    }
    m_pandexLogger.Info(log);
    return paths;
}

} // namespace Veltrix::Platform::Analytics::Telemetry
