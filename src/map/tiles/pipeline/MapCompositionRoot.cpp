/*
 * Turns a settings message into lookup tables and answers which provider serves a place at a zoom
 * level. CopyFrom resolves each provider's settings, copies the areas and parses their minimum
 * versions; FindFirstArea then walks the areas in message order and joins each to its provider by
 * name. The factories hand roots out as const, so a settings change means a new root, and
 * GetUpdatedProviders compares it with the old one.
 */
#include "map/tiles/pipeline/MapCompositionRoot.h"

#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "map/tiles/Log.h"

#include <algorithm>
#include <cmath>

namespace Veltrix::Platform::Maps::Internal {

namespace {

// Joins the default area to the default provider entry; both must carry the same name, or
// FindFirstArea finds nothing.
constexpr const char* BLANK_PROVIDER = "__BLANK";
// Inclusive, so level 22 is still served by the default root and level 23 is not.
constexpr int32_t BLANK_MAX_LEVEL = 22;

double WrapLongitude(double longitude)
{
    // Turns are counted from the antimeridian, so that any longitude, 370 too, lands in [-180, 180].
    if (longitude > 180)
        return longitude - 360 * std::floor((longitude + 180) / 360);
    // For -190, floor(370 / 360) is 1, which gives 170. Exactly 180 and -180 pass through
    // unchanged.
    if (longitude < -180)
        return longitude + 360 * std::floor((180 - longitude) / 360);
    return longitude;
}

bool Contains(const MapArea& area, double latitude, double longitude)
{
    // Edges count as inside, so a point on a shared border lies in both areas and the earlier one
    // is tried first. A box needs West <= East to match, so one that crosses the antimeridian has
    // to come as two.
    return std::ranges::any_of(area.BoundingRect, [&](const Proto::TEMP::BoundingRect& rect) {
        return rect.South <= latitude && latitude <= rect.North && rect.West <= longitude && longitude <= rect.East;
    });
}

MapProvider ResolveSettings(MapProvider provider, std::span<const Proto::TEMP::NamedMapSettings> blocks)
{
    const std::string name = provider.SettingsName();
    // A provider that names no shared block keeps the settings it came with.
    if (name.empty())
        return provider;

    const auto block = std::ranges::find(blocks, name, &Proto::TEMP::NamedMapSettings::Name);
    if (block != blocks.end()) {
        provider.SetGmmSettings(block->GmmSettings.OrDefault());
    } else {
        Logging::Log::Error(fmt::format("Cannot find settings with name: {} for provider: {}", name, provider.Name));
        // The provider stays listed without settings, so areas that refer to it still resolve.
        provider.ClearSettings();
    }
    return provider;
}

} // namespace

std::optional<ClientVersion> ClientVersion::TryParse(std::string_view text)
{
    ClientVersion version;
    // "1.2.3" becomes {1, 2, 3}. One part that is no number, or a negative one, rejects the whole
    // text, and so does a lone "7" by the count below.
    for (const auto& component : Text::Split(text, '.')) {
        const auto number = Text::Parse<int32_t>(component);
        if (!number || *number < 0)
            return std::nullopt;
        version.Components.push_back(*number);
    }
    if (version.Components.size() < 2 || version.Components.size() > 4)
        return std::nullopt;
    return version;
}

MapCompositionRoot::MapCompositionRoot()
    : m_areas{{.Description = "Blank default background map",
               .MapProvider = BLANK_PROVIDER,
               .BoundingRect = {{.North = 90, .South = -90, .East = 180, .West = -180}}}}
{
    m_providers[BLANK_PROVIDER] = {.Name = BLANK_PROVIDER, .MapType = MapType::BLANK, .MaxTileLevel = BLANK_MAX_LEVEL};
}

void MapCompositionRoot::CopyFrom(const Proto::TEMP::MapCompositionRoot& message)
{
    m_providers.clear();
    // Of two providers with the same name, emplace keeps the first.
    for (const MapProvider& provider : message.MapProvider)
        m_providers.emplace(provider.Name, ResolveSettings(provider, message.NamedMapSettings));

    m_areas = message.MapArea;
    m_versionMap.clear();
    // The table is keyed by the address of each element of m_areas, so it must be built after the
    // assignment, and m_areas must not change afterwards without a rebuild. This is also why a
    // root cannot be copied.
    for (const MapArea& area : m_areas)
        m_versionMap[&area] = ParseVersionForArea(area);
    m_isConfigured = true;
}

MapCompositionRoot::Match MapCompositionRoot::FindFirstArea(double latitudeDeg, double longitudeDeg, int32_t zoomLevel,
                                                            const std::optional<ClientVersion>& clientVersion) const
{
    const double longitude = WrapLongitude(longitudeDeg);
    for (const MapArea& area : m_areas) {
        if (!IsAreaClientVersionValid(area, clientVersion) || !Contains(area, latitudeDeg, longitude))
            continue;
        // An area with an unknown provider, or one that doesn't cover the zoom level, doesn't end
        // the search: a later area may still serve the place.
        const auto entry = m_providers.find(area.MapProvider);
        if (entry != m_providers.end() && entry->second.MinTileLevel <= zoomLevel
            && zoomLevel <= entry->second.MaxTileLevel)
            return {entry->second, area};
    }
    // Match holds references, so the empty answer needs objects that outlive the call.
    static const MapProvider NO_PROVIDER{};
    static const MapArea NO_AREA{};
    return {NO_PROVIDER, NO_AREA};
}

bool MapCompositionRoot::IsAreaClientVersionValid(const MapArea& area,
                                                  const std::optional<ClientVersion>& clientVersion) const
{
    const auto minimum = m_versionMap.find(&area);
    // Missing knowledge admits: an area without a readable minimum, or a client without a version,
    // passes. Parts compare as numbers, so client 1.9 fails a minimum of 1.10. The lookup goes by
    // address, so pass an area of this root, not a copy.
    return minimum == m_versionMap.end() || !minimum->second || !clientVersion || *clientVersion >= *minimum->second;
}

std::optional<ClientVersion> MapCompositionRoot::ParseVersionForArea(const MapArea& area)
{
    return ClientVersion::TryParse(area.MinimumClientVersion);
}

// Providers that exist only in the old root are not reported. The comparison sees resolved
// settings, so an edit to a shared block can show up in the providers that name it.
std::set<std::string> MapCompositionRoot::GetUpdatedProviders(const MapCompositionRoot& oldRoot) const
{
    std::set<std::string> updated;
    for (const auto& [name, provider] : m_providers) {
        const auto old = oldRoot.m_providers.find(name);
        if (old == oldRoot.m_providers.end() || old->second != provider)
            updated.insert(name);
    }
    return updated;
}

std::shared_ptr<const MapCompositionRoot> MapCompositionRootFactory::CreateDefaultInstance()
{
    return std::make_shared<MapCompositionRoot>();
}

std::shared_ptr<const MapCompositionRoot>
MapCompositionRootFactory::CreateInstance(const Proto::TEMP::MapCompositionRoot& message)
{
    auto root = std::make_shared<MapCompositionRoot>();
    root->CopyFrom(message);
    return root;
}

std::map<int32_t, int32_t> MapProviderExtensions::BuildZoomOffsetTable(const MapProvider& mapProvider)
{
    std::map<int32_t, int32_t> offsets;
    for (const auto& range : mapProvider.BundleZoomRange) {
        // The counter is 64 bits wide so that stepping past the largest 32-bit MaxZoom cannot
        // overflow. A range with MinZoom above MaxZoom adds nothing.
        for (int64_t zoom = range.MinZoom; zoom <= range.MaxZoom; ++zoom) {
            // emplace refuses a taken key: after the range [5, 7], a range [7, 9] throws at 7.
            if (!offsets.emplace(zoom, range.RequestZoomOffset).second)
                throw ArgumentError("Found overlapping zoom level {} for range [{}, {}]", zoom, range.MinZoom,
                                    range.MaxZoom);
        }
    }
    return offsets;
}

} // namespace Veltrix::Platform::Maps::Internal
