/*
 * Answers the paths of a tile server: Resolve takes a path apart into type, epoch and name, then
 * generates the names of candidate coordinates until one matches, and Answer hands the match to
 * Serve to be drawn and encoded. TownComposition writes the settings for the other end, so its
 * address, path format and levels have to agree with what the parser and the search accept. The
 * expected places, the last tile found and the ground are shared between threads under one mutex.
 */
#include "sandbox/server/tiles/TileSource.h"

#include "engine/base/Text.h"
#include "map/tiles/coordinates/MapUtils.h"
#include "map/tiles/coordinates/Projections.h"
#include "map/tiles/fetch/TileUrlGenerator.h"
#include "sandbox/server/tiles/CityTile.h"
#include "sandbox/server/tiles/TileEncoding.h"

#include <algorithm>

namespace Sandbox::Tiles {

using namespace Veltrix::Platform::Maps::Internal;
using Veltrix::Platform::Maps::LatLng;

namespace {

// These limits go into the provider's settings and also bound the full search, so a tile of
// another level is not found by it.
constexpr int32_t MIN_LEVEL = 12;
constexpr int32_t MAX_LEVEL = 18;
constexpr int32_t BUNDLE_ZOOM_OFFSET = 2;
/// In tiles. A view reaches 4 from its centre, and may have moved a long way since the last request.
constexpr int32_t SEARCH_RADIUS = 32;
constexpr size_t MAX_EXPECTED_PLACES = 8;
constexpr const char* RULES_NAME = "town";

std::string Folder(MapType type)
{
    return fmt::format("{}{}/", TILE_PATH_PREFIX, type);
}

// How many levels a request lies above its tiles. With an offset of 2, a bundle holds 4 by 4
// tiles.
int32_t ZoomOffset(MapType type)
{
    return type == MapType::OSM ? 0 : BUNDLE_ZOOM_OFFSET;
}

std::string NameOf(const TileRequest& request)
{
    if (request.Type == MapType::OSM)
        return TileUrlGenerator::GetMapTileName(request.Coord, request.Epoch);
    return TileBundleUrlGenerator::GetMapTileName(request.Coord, request.Epoch, request.TileZoom);
}

LatLng CentreOf(const TileCoord& coord)
{
    return {WebMercator::ToLatitude(coord.Y() + 0.5, coord.Zoom()),
            WebMercator::ToLongitude(coord.X() + 0.5, coord.Zoom())};
}

/// A path taken apart.
struct Query {
    MapType Type;
    int32_t Epoch;
    std::string Name;

    static std::optional<Query> Parse(std::string_view path)
    {
        // These are the types that Serve can answer, so a parsed path does not reach its
        // ArgumentError.
        for (const MapType type : {MapType::OSM, MapType::GMM_BUNDLE, MapType::VELTRIX_BUNDLE}) {
            if (!path.starts_with(Folder(type)))
                continue;
            const auto steps = Text::Split(path.substr(Folder(type).size()), '/');
            // What follows the folder has to be an epoch and a name, as in "1/name"; another
            // number of steps, or an epoch that isn't a number, gives none. The two characters are
            // put back into their encoded form so that a decoded name still equals a generated
            // one.
            if (const auto epoch = steps.size() == 2 ? Text::Parse<int32_t>(steps[0]) : std::nullopt)
                return Query{type, *epoch, Text::Replace(Text::Replace(steps[1], "+", "%2B"), "=", "%3D")};
        }
        return std::nullopt;
    }

    std::optional<TileRequest> Search(std::span<const LatLng> places, int32_t minZoom, int32_t maxZoom,
                                      int32_t maxRadius) const
    {
        // Goes outward ring by ring and tries every place and zoom at one radius before the next,
        // so near candidates come first. The radius is given in tiles and shrinks for bundles: 32
        // becomes 32 >> 2 = 8 rings.
        for (int32_t radius = 0; radius <= maxRadius >> ZoomOffset(Type); ++radius) {
            std::vector<RingTileCoord> ring;
            Utilities::MapUtils::GenerateNeighborRing(radius, ring);
            for (const LatLng place : places) {
                for (int32_t zoom = minZoom; zoom <= maxZoom; ++zoom) {
                    if (const auto found = SearchRing(place, zoom, ring))
                        return found;
                }
            }
        }
        return std::nullopt;
    }

    std::optional<TileRequest> SearchRing(LatLng place, int32_t tileZoom, std::span<const RingTileCoord> ring) const
    {
        // A bundle is looked for above its tiles: a tileZoom of 16 means a bundle coordinate at
        // zoom 14.
        const int32_t zoom = tileZoom - ZoomOffset(Type);
        const int32_t x = Math::FloorToInt(WebMercator::FromLongitude(place.Longitude, zoom));
        // Web Mercator runs to infinity at the poles, so the latitude is held within its usable
        // range.
        const int32_t y = Math::FloorToInt(WebMercator::FromLatitude(std::clamp(place.Latitude, -85.0, 85.0), zoom));
        for (const RingTileCoord& offset : ring) {
            const TileRequest candidate{Type, {zoom, x + offset.X, y + offset.Y}, tileZoom, Epoch};
            if (NameOf(candidate) == Name)
                return candidate;
        }
        return std::nullopt;
    }
};

} // namespace

// The names tie the parts together: the area refers to the provider by its name, and the provider
// to the layer rules by RULES_NAME. The query format gives the epoch and then the name, the order
// in which Query::Parse reads them.
MapProto::TEMP::MapCompositionRoot TownComposition(std::string_view origin, MapType type, int32_t epoch)
{
    MapProvider provider{.Name = EnumName(type),
                         .BaseUrl = std::string(origin) + Folder(type),
                         .QueryFormat = "%d/%s",
                         .MapType = type,
                         .MinTileLevel = MIN_LEVEL,
                         .MaxTileLevel = MAX_LEVEL};
    provider.SetSettingsName(RULES_NAME);
    if (ZoomOffset(type) > 0)
        provider.BundleZoomRange = {
            {.MinZoom = MIN_LEVEL, .MaxZoom = MAX_LEVEL, .RequestZoomOffset = ZoomOffset(type)}};

    const MapArea world{.Description = "The whole world",
                        .Epoch = epoch,
                        .MapProvider = provider.Name,
                        .BoundingRect = {{.North = 90, .South = -90, .East = 180, .West = -180}}};
    return {.MapArea = {world},
            .MapProvider = {provider},
            .NamedMapSettings = {{.Name = RULES_NAME, .GmmSettings = TownLayerRules()}}};
}

Ground DefaultGround()
{
    return City::InstalledFolder().empty() ? Ground::Town : Ground::City;
}

DrawTile DrawerOf(Ground ground)
{
    return ground == Ground::City ? &DrawCity : &DrawTown;
}

Bytes Serve(const TileRequest& request, Ground ground)
{
    const DrawTile draw = DrawerOf(ground);
    switch (request.Type) {
    case MapType::OSM:
        return SingleTile(request.Coord, request.Epoch, draw).ToBytes();
    case MapType::GMM_BUNDLE:
        return GmmBundle(request.Coord, request.TileZoom, request.Epoch, draw).ToBytes();
    case MapType::VELTRIX_BUNDLE:
        return V2Bundle(request.Coord, request.TileZoom, request.Epoch, draw).ToBytes();
    default:
        throw ArgumentError("There are no tiles of map type {}", request.Type);
    }
}

void TileSource::ExpectRequestsNear(LatLng place)
{
    const std::scoped_lock lock(m_mutex);
    // A place that is already known moves to the front instead of appearing twice. Beyond
    // MAX_EXPECTED_PLACES, the one named longest ago drops out.
    std::erase(m_expected, place);
    m_expected.insert(m_expected.begin(), place);
    m_expected.resize(std::min(m_expected.size(), MAX_EXPECTED_PLACES));
}

void TileSource::SetGround(Ground ground)
{
    const std::scoped_lock lock(m_mutex);
    m_ground = ground;
}

std::optional<TileRequest> TileSource::Resolve(std::string_view path)
{
    const auto query = Query::Parse(path);
    if (!query)
        return std::nullopt;

    // Held through the whole search, so requests are resolved one at a time and the last place and
    // its zoom change together.
    const std::scoped_lock lock(m_mutex);
    std::optional<TileRequest> found;
    std::vector<LatLng> places = m_expected;
    if (m_lastFound) {
        // Nearly always the next tile of the same view.
        found = query->Search({&*m_lastFound, 1}, m_lastZoom, m_lastZoom, SEARCH_RADIUS / 2);
        places.push_back(*m_lastFound);
    }
    // Tries all levels around the expected places first and the last tile found after them at each
    // radius. With no place expected and nothing found yet, there is nowhere to search and the
    // result is none.
    if (!found)
        found = query->Search(places, MIN_LEVEL, MAX_LEVEL, SEARCH_RADIUS);
    // A miss leaves the last find as it was, so one unknown path doesn't lose the trail. The
    // centre is kept in degrees, which lets it serve at any zoom and for any type.
    if (found) {
        m_lastFound = CentreOf(found->Coord);
        m_lastZoom = found->TileZoom;
    }
    return found;
}

std::optional<Bytes> TileSource::Answer(std::string_view path)
{
    const auto request = Resolve(path);
    if (!request)
        return std::nullopt;
    // Resolve has let go of the mutex by now, which matters because it can't be locked twice by
    // one thread. The ground is copied under the lock and the tile is drawn outside it, so slow
    // drawing holds up no other request.
    const Ground ground = [&] {
        const std::scoped_lock lock(m_mutex);
        return m_ground;
    }();
    return Serve(*request, ground);
}

} // namespace Sandbox::Tiles
