/*
 * Hand-built hex messages run through the V2 decoder, and the features that land in the finished
 * tile are compared with worked values. Nested and Triangles assemble one feature; Decode wraps it
 * in a layer, decodes it for COORD and hands back the tile. A refused message leaves Decode as an
 * exception, whose text the refusal cases match. The MapTileTest cases bypass the decoder and fill
 * a MapTile directly, which works only between BeginReceiveData and EndReceiveData.
 */
#include "map/tiles/decode/Decoding.h"
#include "tests/map/tiles/TileTest.h"

namespace Veltrix::Platform::Maps::Internal {
namespace {

using namespace Feature;
using namespace testing;

const TileCoord COORD(16, 300, 32768);

/// A length-delimited field.
std::string Nested(std::string_view tag, const std::string& body)
{
    // The length counts the decoded bytes, not the hex characters, so spaces in the body do no
    // harm. It is written as one byte, which is a valid varint only up to 127; a longer body needs
    // another helper.
    return fmt::format("{} {:02X} {}", tag, Hex(body).size(), body);
}

// Each point is two little-endian 16-bit numbers, and 4096 units make 1: "0010 0008" is 4096 and
// 2048, hence the point (1, 0, 0.5).
std::string Triangles(const std::string& edges, const std::string& coords = "00000000 00100008 01000100")
{
    return Nested("12", Nested("1A", Nested("1A", coords) + Nested("22", edges)));
}

std::shared_ptr<MapTile> Decode(const std::string& layer, const std::string& feature)
{
    // No layer is subscribed: this format does not ask.
    MapTileBuilder builder = MakeTileBuilder(COORD, {}, "fr");
    // Field 4 of the tile is a layer, whose field 1 is the layer kind and whose repeated field 2
    // holds the features.
    const auto data = Fetched(COORD, Hex(Nested("22", "08" + layer + Nested("12", feature))));
    return Bundle::V2::MapTileDecoderV2().Decode(data)->Process(builder).value().Tile;
}

TEST(V2TileTest, TrianglesAreAnAreaUnlessLayerOrMetadataSayBuilding)
{
    auto tile = Decode("04", "08 3F" + Triangles("05"));
    EXPECT_EQ(std::tuple(tile->Id(), tile->Origin(), tile->Size(), tile->Level()),
              std::tuple(COORD.Index(), Vector3{10, 0, 20}, 0.5f, 16));
    const AreaFeature& area = *FeaturesOf<AreaFeature>(*tile, MapLayer::LANDUSE, FeatureKind::OTHER).at(0);
    EXPECT_THAT(area.Points,
                ElementsAreArray(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0.5}, {1 / 4096.f, 0, 1 / 4096.f}}));
    // The second and third corner change places, so the winding is the reverse of the order in the
    // message.
    EXPECT_THAT(area.Indices, ElementsAre(0, 2, 1));
    EXPECT_THAT(area.ExteriorEdges, ElementsAre(5));

    // The building layer alone is enough to make a building; without metadata its height is 0. An
    // empty edge list is accepted too.
    tile = Decode("02", Triangles(""));
    EXPECT_EQ(FeaturesOf<BuildingFeature>(*tile, MapLayer::BUILDINGS).at(0)->Height, 0);
    EXPECT_TRUE(IsSafeToMesh(*tile));

    // "22 02 0819" is metadata with the height 0x19 = 25. It turns the triangles into a building
    // although the layer is LANDUSE, and the feature keeps that layer.
    tile = Decode("04", Triangles("07") + "22 02 0819");
    EXPECT_NEAR(FeaturesOf<BuildingFeature>(*tile, MapLayer::LANDUSE).at(0)->Height, 25 / 610.8, 1e-5);
    EXPECT_THAT(FeaturesOf<AreaFeature>(*tile, MapLayer::LANDUSE), IsEmpty());
}

TEST(V2TileTest, LinesAndPointsCarryTheirLabelAtTheFirstPoint)
{
    // Two lines: one of two points and one that is empty. The empty line keeps its strip entry,
    // with length 0.
    const std::string lines = Nested("12", Nested("12", Nested("0A", Nested("0A", "00100008 00000000")) + "0A00"));
    // The names are "A" without a language, "B" in "fr" and "C" without a language. The builder
    // was made for "fr", so "B" wins wherever it stands in the list.
    auto tile = Decode("07", lines + Nested("1A", "080C 1014 1809  2203 120141  2207 0A026672 120142  2203 120143"));
    const LinearFeature& road = *FeaturesOf<LinearFeature>(*tile, MapLayer::ROADS).at(0);
    EXPECT_THAT(road.LineStrips, ElementsAre(2, 0));
    EXPECT_THAT(road.Label, FieldsAre(9, 12, 20, 1, 0.5, "B"));

    // Coordinates are unsigned here: 0xF000 is 61440, and 61440 / 4096 = 15, not -1. The only name
    // is in "de", so the label's name stays empty.
    tile = Decode("06", Nested("12", Nested("0A", "0D 00F00000")) + Nested("1A", "2207 0A026465 120143"));
    EXPECT_THAT(FeaturesOf<PointFeature>(*tile, MapLayer::POIS).at(0)->Label, FieldsAre(0, 0, 0, 15, 0, ""));
}

TEST(V2TileTest, RefusesWhatWouldBeIndexedOutOfRange)
{
    // Kind 0x5B is 91, while 90 still has a name (see the enum check below). "07 07" gives two
    // edge entries for a single triangle. The last row has a label but no point to put it at, so
    // taking the first point fails on index 0.
    const std::array<std::string, 3> cases[] = {
        {"0B", Triangles("07"), "layerKind"},
        {"04", "08 5B" + Triangles("07"), "featureKind"},
        {"04", "08 21", "Feature being parsed needs some Geometry"},
        {"04", Triangles("", "00000000"), "malformed triangle list"},
        {"04", Triangles("07 07"), "malformed triangle list"},
        {"06", "12 02 0A00 1A00", "Index 0"},
    };
    for (const auto& row : cases)
        EXPECT_THAT(ErrorOf([&] { Decode(row[0], row[1]); }), HasSubstr(row[2]));
}

TEST(MapTileTest, CannotBeReadWhileItIsFilledNorFilledTwice)
{
    MapTile tile(1);
    // The view is taken before the tile has any data. It looks at the tile only when iterated, so
    // the same view throws during filling and finds the feature afterwards.
    auto points = tile.GetTileData<PointFeature>(FeatureKind::ANY, MapLayer::POIS);
    const auto add = [&] {
        tile.AddFeature<PointFeature>(FeatureKind::PEAK, MapLayer::POIS, std::vector<Vector3>{{1, 0, 2}});
    };

    EXPECT_THROW(add(), InvalidOperationError);
    tile.BeginReceiveData();
    add();
    EXPECT_THROW(points.begin(), InvalidOperationError);
    tile.EndReceiveData();
    ASSERT_EQ(std::ranges::distance(points), 1);
    EXPECT_THAT((*points.begin()).Points, ElementsAre(Vector3{1, 0, 2})); // The tile's own copy.
    EXPECT_THROW(tile.BeginReceiveData(), InvalidOperationError);
    EXPECT_EQ(ParseEnum<FeatureKind>("ANY"), FeatureKind::ANY);
    EXPECT_EQ(EnumName(FeatureKind(90)), "SUBWAY");
}

TEST(MapTileTest, KeepsItsOwnCopyOfEveryListWhateverItsLength)
{
    const auto pointsOf = [](size_t feature) {
        // The lengths run from 0 to 48 points, with 21,000 for features 3, 10, 17 and so on.
        // Feature 1 gets 3 * (37 % 17) = 9 points.
        const size_t count = 3 * (feature % 7 == 3 ? 7'000 : feature * 37 % 17); // Some longer than a block.
        std::vector<Vector3> points(count);
        for (size_t point = 0; point < count; ++point)
            points[point] = {float(feature), float(point), 0};
        return points;
    };
    const auto fill = [&](MapTile& tile) {
        tile.BeginReceiveData();
        for (size_t feature = 0; feature < 1000; ++feature) {
            const auto points = pointsOf(feature);
            const std::vector<int32_t> edges(points.size() / 3, int32_t(feature));
            tile.AddFeature<AreaFeature>(FeatureKind::PARK, MapLayer::LANDUSE, points,
                                         Decoding::TriangleIndices(points.size()), edges);
        }
        tile.EndReceiveData();
    };
    std::array<MapTile, 2> tiles{MapTile(1), MapTile(2)}; // Both alive, so that no block serves the two.
    for (MapTile& tile : tiles)
        fill(tile);

    for (const MapTile& tile : tiles) {
        size_t feature = 0;
        for (const AreaFeature& area : tile.GetTileData<AreaFeature>(FeatureKind::ANY, MapLayer::LANDUSE)) {
            ASSERT_THAT(area.Points, ElementsAreArray(pointsOf(feature)));
            ASSERT_EQ(area.Indices.size(), area.Points.size());
            ASSERT_THAT(area.ExteriorEdges, Each(int32_t(feature)));
            ++feature;
        }
        // Each also matches an empty list, so a lost feature would not show there; the count
        // catches it.
        EXPECT_EQ(feature, 1000u);
    }
}

TEST(MapTileTest, GivesTheFeaturesOfOneTypeKindByKindInTheOrderTheyCame)
{
    MapTile tile(1);
    const auto area = [&](FeatureKind kind) {
        tile.AddFeature<AreaFeature>(kind, MapLayer::LANDUSE, std::vector<Vector3>(), std::vector<int32_t>(),
                                     std::vector<int32_t>());
    };
    tile.BeginReceiveData();
    area(FeatureKind::PARK);
    area(FeatureKind::FOREST);
    area(FeatureKind::PARK);
    tile.AddFeature<LinearFeature>(FeatureKind::PARK, MapLayer::LANDUSE, std::vector<Vector3>(),
                                   std::vector<int32_t>());
    tile.EndReceiveData();

    std::vector<FeatureKind> kinds;
    for (const AreaFeature& feature : tile.GetTileData<AreaFeature>(FeatureKind::ANY, MapLayer::LANDUSE))
        kinds.push_back(feature.Kind);
    // PARK, FOREST, PARK comes back with the two parks together. The line of the same kind and
    // layer is not among the areas.
    EXPECT_THAT(kinds, ElementsAre(FeatureKind::PARK, FeatureKind::PARK, FeatureKind::FOREST));
    EXPECT_EQ(std::ranges::distance(tile.GetTileData<AreaFeature>(FeatureKind::FOREST, MapLayer::LANDUSE)), 1);
    EXPECT_EQ(std::ranges::distance(tile.GetTileData<LinearFeature>(FeatureKind::PARK, MapLayer::LANDUSE)), 1);
    EXPECT_TRUE(std::ranges::empty(tile.GetTileData<BuildingFeature>(FeatureKind::ANY, MapLayer::LANDUSE)));
    EXPECT_TRUE(std::ranges::empty(tile.GetTileData<AreaFeature>(FeatureKind::LAKE, MapLayer::LANDUSE)));
    EXPECT_TRUE(std::ranges::empty(tile.GetTileData<AreaFeature>(FeatureKind::ANY, MapLayer::WATER)));
}

} // namespace
} // namespace Veltrix::Platform::Maps::Internal
