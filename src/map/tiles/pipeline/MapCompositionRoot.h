#pragma once

#include "protocol/maps/MapCompositionRoot.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace Veltrix::Platform::Maps::Internal {

using Proto::TEMP::MapArea;
using Proto::TEMP::MapProvider;
using MapType = MapProvider::Types::MapType;

/// major.minor[.build[.revision]]; "1.2" is lower than "1.2.0".
struct ClientVersion {
    std::vector<int32_t> Components;

    static std::optional<ClientVersion> TryParse(std::string_view text);
    auto operator<=>(const ClientVersion&) const = default;
};

/// The module's working copy of the composition settings: says which provider serves a tile.
class MapCompositionRoot {
public:
    /// Valid as long as the root is. Both are empty when nothing serves the place.
    struct Match {
        const MapProvider& Provider;
        const MapArea& Area;
    };

    /// A blank world, until settings arrive.
    MapCompositionRoot();
    MapCompositionRoot(const MapCompositionRoot&) = delete;
    MapCompositionRoot& operator=(const MapCompositionRoot&) = delete;

    void CopyFrom(const Proto::TEMP::MapCompositionRoot& message);
    bool IsConfigured() const { return m_isConfigured; }
    const std::map<std::string, MapProvider>& Providers() const { return m_providers; }

    Match FindFirstArea(double latitudeDeg, double longitudeDeg, int32_t zoomLevel,
                        const std::optional<ClientVersion>& clientVersion) const;
    bool IsAreaClientVersionValid(const MapArea& area, const std::optional<ClientVersion>& clientVersion) const;
    static std::optional<ClientVersion> ParseVersionForArea(const MapArea& area);

    /// The providers that are new or changed since `oldRoot`.
    std::set<std::string> GetUpdatedProviders(const MapCompositionRoot& oldRoot) const;

private:
    std::vector<MapArea> m_areas;
    std::map<std::string, MapProvider> m_providers;
    std::map<const MapArea*, std::optional<ClientVersion>> m_versionMap;
    bool m_isConfigured = false;
};

namespace MapCompositionRootFactory {
std::shared_ptr<const MapCompositionRoot> CreateDefaultInstance();
std::shared_ptr<const MapCompositionRoot> CreateInstance(const Proto::TEMP::MapCompositionRoot& message);
} // namespace MapCompositionRootFactory

namespace MapProviderExtensions {
/// From a tile's level to how many levels above it its bundle lies. Throws when ranges overlap.
std::map<int32_t, int32_t> BuildZoomOffsetTable(const MapProvider& mapProvider);
} // namespace MapProviderExtensions

} // namespace Veltrix::Platform::Maps::Internal
