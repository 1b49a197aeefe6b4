/*
 * Checks the drawn town from the server's side to the decoded tile. PathOf builds the path the
 * client would ask for, the tile source answers it without a network, and the decoders turn the
 * bytes into features that can be compared between providers. The last test looks at the drawing
 * itself, before it is encoded, to see that neighbouring tiles meet at their borders.
 */
#include "engine/base/Text.h"
#include "map/tiles/coordinates/Projections.h"
#include "map/tiles/fetch/TileUrlGenerator.h"
#include "map/tiles/formats/BundleUtils.h"
#include "sandbox/server/tiles/TileSource.h"
#include "tests/map/tiles/TileTest.h"

namespace Veltrix::Platform::Maps::Internal {
namespace {

using namespace Feature;
using namespace Sandbox::Tiles;
using namespace testing;

constexpr LatLng HOME{37.614702, -122.356061};
const TileCoord HOME_TILE(16, int(WebMercator::FromLongitude(HOME.Longitude, 16)),
                          int(WebMercator::FromLatitude(HOME.Latitude, 16)));

std::string PathOf(MapType type, const TileCoord& coord)
{
    const MapProvider provider = TownComposition("", type).MapProvider.at(0);
    if (type == MapType::OSM)
        return TileUrlGenerator(provider.QueryFormat, provider.BaseUrl).GetMapTileUrl(coord, 1);
    // Bundles are asked for by their parent's coordinate together with the zoom of the tiles
    // inside: with an offset of 2, a tile at zoom 16 lies in a bundle at zoom 14.
    const int offset = MapProviderExtensions::BuildZoomOffsetTable(provider).at(coord.Zoom());
    return TileBundleUrlGenerator(provider.QueryFormat, provider.BaseUrl)
        .GetMapTileUrl(coord.ToParentBundleCoord(offset), 1, coord.Zoom());
}

// Layers are visited in a fixed order and points are copied out, so two tiles compare by value,
// including the order of their features.
template <class T>
std::vector<std::vector<Vector3>> GeometryOf(const MapTile& tile)
{
    std::vector<std::vector<Vector3>> geometry;
    for (const MapLayer layer : EnumValues<MapLayer>()) {
        for (const T* feature : FeaturesOf<T>(tile, layer))
            geometry.emplace_back(feature->Points.begin(), feature->Points.end());
    }
    return geometry;
}

class TownTest : public TileTest {
protected:
    TownTest()
    {
        m_source.SetGround(Ground::Town);
        m_source.ExpectRequestsNear(HOME);
    }
    Bytes Get(MapType type) { return m_source.Answer(PathOf(type, HOME_TILE)).value(); }

    TileSource m_source;
};

TEST_F(TownTest, AllThreeProvidersDeliverTheSameTile)
{
    const auto single = Proto::TEMP::MapTileDataProto::Parse(Get(MapType::OSM));
    // A bundle two levels up covers 4 by 4 tiles, and one of the 16 has to equal the single answer
    // in full.
    EXPECT_THAT(Proto::TEMP::MapTileBundle::Parse(Get(MapType::GMM_BUNDLE)).MapTile,
                AllOf(SizeIs(16), Contains(single)));
    const auto binary = DecodeTile(TownDecoder(), Fetched(HOME_TILE, single.TileData, single.LabelData)).value().Tile;

    const auto blob = Proto::TiledBlob::Parse(Get(MapType::VELTRIX_BUNDLE));
    const auto bundle =
        Proto::MapTileBundle::Parse(BundleUtils::ExpandStream(HOME_TILE.ToParentBundleCoord(2), blob.EncodedData));
    // The tiles lie row by row: X 5 and Y 6 give 6 % 4 * 4 + 5 % 4, which is index 9.
    const Proto::MapTile& message = bundle.Tiles.at(HOME_TILE.Y() % 4 * 4 + HOME_TILE.X() % 4);
    const auto v2 = DecodeTile(Bundle::V2::MapTileDecoderV2(), Fetched(HOME_TILE, message.ToBytes())).value().Tile;

    // Two empty lists would be equal as well, hence the check that there is something to compare.
    // Areas and lines have to match point for point, buildings only in number.
    EXPECT_THAT(GeometryOf<AreaFeature>(*binary), AllOf(Not(IsEmpty()), Eq(GeometryOf<AreaFeature>(*v2))));
    EXPECT_THAT(GeometryOf<LinearFeature>(*binary), AllOf(Not(IsEmpty()), Eq(GeometryOf<LinearFeature>(*v2))));
    EXPECT_THAT(GeometryOf<BuildingFeature>(*binary),
                AllOf(Not(IsEmpty()), SizeIs(GeometryOf<BuildingFeature>(*v2).size())));
    EXPECT_TRUE(IsSafeToMesh(*binary) && IsSafeToMesh(*v2));
}

TEST_F(TownTest, TheSourceFollowsAViewThatWandersOff)
{
    // Ten tiles in a row, from 0 to 54 columns away, each 6 from the last.
    for (int step = 0; step < 60; step += 6) {
        const TileCoord coord(16, HOME_TILE.X() + step, HOME_TILE.Y());
        const auto request = m_source.Resolve(Encoding::UnescapeUrl(PathOf(MapType::OSM, coord)));
        EXPECT_EQ(request.value().Coord, coord);
    }
    EXPECT_FALSE(m_source.Answer(PathOf(MapType::GMM_BUNDLE, {16, 5, 5})));
    EXPECT_FALSE(m_source.Answer("/tiles/OSM/one/two"));
}

TEST_F(TownTest, WhatLeavesOneTileEntersTheNext)
{
    using Point = TownTile::Point;
    // Gathers where features touch one border, as kind and position along it. The set drops
    // repeats, such as a corner shared by several triangles.
    const auto crossings = [](const TileCoord& coord, int16_t Point::* across, int16_t Point::* along, int border) {
        std::set<std::pair<FeatureKind, int>> found;
        const auto collect = [&](FeatureKind kind, const std::vector<Point>& points) {
            for (const Point point : points) {
                if (point.*across == border)
                    found.emplace(kind, point.*along);
            }
        };
        const TownTile tile = DrawTown(coord);
        // For lines only the two ends count, for shapes every triangle corner.
        for (const auto& line : tile.Lines)
            collect(line.Kind, {line.Points.front(), line.Points.back()});
        for (const auto& shape : tile.Shapes)
            collect(shape.Kind, shape.Triangles);
        return found;
    };
    for (int step = 0; step < 4; ++step) {
        // Doubling a coordinate goes from zoom 16 to 17, and each step moves down two rows there.
        const int x = 2 * HOME_TILE.X();
        const int y = 2 * HOME_TILE.Y() + 2 * step;
        EXPECT_THAT(crossings({17, x, y}, &Point::X, &Point::Y, TownTile::EXTENT),
                    AllOf(Not(IsEmpty()), Eq(crossings({17, x + 1, y}, &Point::X, &Point::Y, 0))));
        // Y inside a tile runs against the row number: the edge at 0 meets the next row's edge at
        // EXTENT.
        EXPECT_EQ(crossings({17, x, y}, &Point::Y, &Point::X, 0),
                  crossings({17, x, y + 1}, &Point::Y, &Point::X, TownTile::EXTENT));
    }
}

} // namespace
} // namespace Veltrix::Platform::Maps::Internal
