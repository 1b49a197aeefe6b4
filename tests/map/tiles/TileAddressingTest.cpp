/*
 * Checks how tiles are addressed, from coordinates and projections through hashed URLs to the
 * choice of the area and provider that serve a place. Many expected values are fixed numbers or
 * texts, so a change in packing, hashing or formatting shows here. The composition tests share one
 * message, which they turn into a root.
 */
#include "map/tiles/coordinates/MapUtils.h"
#include "map/tiles/coordinates/Projections.h"
#include "map/tiles/fetch/StringUtils.h"
#include "map/tiles/fetch/TileUrlGenerator.h"
#include "map/tiles/pipeline/MapCompositionRoot.h"
#include "tests/map/tiles/TileTest.h"

namespace Veltrix::Platform::Maps::Internal {
namespace {

using namespace testing;

TEST(TileCoordTest, WrapsColumnsClampsRowsAndPacksAnIndex)
{
    // Column 1234 (0x4D2) fills the low bits, row 2345 (0x929) starts at bit 23 and zoom 12 at bit
    // 58.
    EXPECT_EQ(TileCoord(12, 1234, 2345).Index(), 0x31554004948004D2u);
    // Zoom 3 has 8 columns and 8 rows: column -1 wraps to 7 and 17 to 1, while row 9 stops at 7
    // and -4 at 0.
    EXPECT_EQ(TileCoord(3, -1, 9).ToString(), "3, 7, 7");
    EXPECT_EQ(TileCoord(3, 17, -4).ToString(), "3, 1, 0");
    EXPECT_EQ(TileCoord(31, INT32_MIN, INT32_MAX).ToString(), "31, 0, 2147483647");
    // Two levels up divide by 4: 9000 gives 2250, 5001 gives 1250, rounded down. The climb stops
    // at zoom 0, and a negative offset goes down to the first child.
    EXPECT_EQ(TileCoord(14, 9000, 5001).ToParentBundleCoord(2), TileCoord(12, 2250, 1250));
    EXPECT_EQ(TileCoord(2, 3, 1).ToParentBundleCoord(3), TileCoord(0, 0, 0));
    EXPECT_EQ(TileCoord(2, 3, 1).ToParentBundleCoord(-1), TileCoord(3, 6, 2));
}

TEST(TileCoordTest, RingsRunClockwiseFromTheEast)
{
    std::vector<RingTileCoord> rings;
    std::vector<size_t> totals;
    // Each call appends its ring, so the totals are running sums; radius -1 adds nothing.
    for (int radius = -1; radius <= 7; ++radius) {
        Utilities::MapUtils::GenerateNeighborRing(radius, rings);
        totals.push_back(rings.size());
    }
    ASSERT_THAT(totals, ElementsAre(0, 1, 9, 25, 45, 69, 109, 145, 193));
    // Radius 4 starts at index 45, and these are the first 6 of its 24 tiles. The ring goes from
    // {4, 2} to {3, 3}, cutting the square's corner.
    const std::vector<RingTileCoord> ring4 = {{4, 0, 4}, {4, 1, 4}, {4, 2, 4}, {3, 3, 4}, {2, 4, 4}, {1, 4, 4}};
    EXPECT_EQ(std::vector(&rings[45], &rings[51]), ring4);
}

TEST(ProjectionsTest, AgreeWithKnownPlacesAndWithEachOther)
{
    EXPECT_THAT(MapSpace::GetPosition(0, 0, 3), FieldsAre(2048, 3, DoubleNear(2047, 1e-9)));
    EXPECT_NEAR(WebMercator::FromLatitude(85.0511287798, 12), 0, 1e-6);
    EXPECT_NEAR(SphericalMercator::FromLatitude(45), 5621521.486, 1e-3);
    EXPECT_NEAR(WebMercator::FromZoomLevel(17, 60), 152.874, 1e-3);
    EXPECT_NEAR(WebMercator::ToZoomLevel(152.874, 60), 17, 1e-5);

    // Rows grow southwards but the origin is the south-west corner, so its latitude falls on the
    // top edge of the next row, 50734.
    const LatLng corner = MapSpace::GetWorldLocation(MapSpace::TileOrigin(17, 20987, 50733));
    EXPECT_NEAR(WebMercator::FromLongitude(corner.Longitude, 17), 20987, 1e-6);
    EXPECT_NEAR(WebMercator::FromLatitude(corner.Latitude, 17), 50734, 1e-6);
}

TEST(TileUrlTest, HashesTheSaltedCoordinates)
{
    // SHA-1 of "10" in Base64 is sdV4ERHYT3s/5FoIUuWXWM16h+U=
    EXPECT_EQ(TileUrlGenerator::HashName("10"), "sdV4ERHYT3s-5FoIUuWXWM16h%2BU%3D");

    // The salt goes in front of the text that is hashed. The number 7 is hashed unpadded, although
    // the query shows it as 007.
    const auto name = [](const char* rest) {
        return TileUrlGenerator::HashName(std::string(TileUrlGenerator::Salt()) + rest);
    };
    EXPECT_EQ(TileUrlGenerator("%d/%s", "http://a/").GetMapTileUrl({4, 5, 9}, -7), "http://a/-7/" + name("/-7/4/5/9"));
    EXPECT_EQ(TileBundleUrlGenerator("?e=%03d&t=%s", "b").GetMapTileUrl({4, 5, 9}, 7, 6),
              "b?e=007&t=" + name("/7/4/5/9/6"));
}

TEST(TileUrlTest, QueryFormatsKnowThreeConversions)
{
    using StringUtils::FormatPrintf;
    // Zeros fill up to five digits and the minus sign comes on top. A width on %s has no effect,
    // and a %d inside an inserted text stays as it is.
    EXPECT_EQ(FormatPrintf("%05d|%5d|%0d|%9s|%05d.", {42, 42, 42, "a%d", -42}), "00042|   42|42|a%d|-00042.");
    for (const char* format : {"%x", "%d%%", "%d%", "%99999999999d"})
        EXPECT_EQ(ErrorOf([&] { FormatPrintf(format, {1}); }), "Unrecognized string formatting parameter");
    EXPECT_EQ(ErrorOf([] { FormatPrintf("%d%s%s", {1, "a"}); }), "Found 3 parameters in format string, expected 2");
}

Proto::TEMP::BoundingRect Box(double north, double south, double east, double west)
{
    return {.North = north, .South = south, .East = east, .West = west};
}

class MapCompositionTest : public TileTest {
protected:
    // The order of the areas decides, so world stands last as the fallback. The area orphan covers
    // everything but names a provider that is not in the list, and so must be passed over.
    Proto::TEMP::MapCompositionRoot m_message{
        .MapArea = {{.Description = "beta",
                     .MapProvider = "b",
                     .BoundingRect = {Box(1, 0, 1, 0)},
                     .MinimumClientVersion = "1.2.0"},
                    {.Description = "orphan", .MapProvider = "gone", .BoundingRect = {Box(90, -90, 180, -180)}},
                    {.Description = "city",
                     .MapProvider = "b",
                     .BoundingRect = {Box(5, 4, -170, -180), Box(11, 10, 41, 39)}},
                    {.Description = "world",
                     .MapProvider = "a",
                     .BoundingRect = {Box(90, -90, 180, -180)},
                     .MinimumClientVersion = "9"}},
        .MapProvider = {{.Name = "a", .MaxTileLevel = 20}, {.Name = "b", .MinTileLevel = 12, .MaxTileLevel = 17}},
        .NamedMapSettings = {{.Name = "town", .GmmSettings = Sandbox::Tiles::TownLayerRules()}}};
};

TEST_F(MapCompositionTest, TheFirstAreaThatCanServeWins)
{
    const auto root = MapCompositionRootFactory::CreateInstance(m_message);
    // Edges belong to the box and longitudes wrap: 400 and -680 are 40, 540 is 180 and so also
    // -180, 190 is -170. Zoom 18 is beyond provider b, zoom 21 beyond a as well. Versions compare
    // part by part: 1.10 is above 1.2.0, but 1.2 is below it. The minimum 9 of world does not shut
    // out client 1.2.
    const std::tuple<double, double, int, const char*, const char*> cases[] = {
        {10, 40, 15, "", "city"},   {10, 40, 18, "", "world"},  {10, 40, 21, "", ""},       {10, 400, 15, "", "city"},
        {10, -680, 15, "", "city"}, {5, 540, 15, "", "city"},   {5, 190, 15, "", "city"},   {NAN, 0, 15, "", ""},
        {0, 0, 15, "", "beta"},     {0, 0, 15, "1.2", "world"}, {0, 0, 15, "1.10", "beta"},
    };
    for (const auto& [latitude, longitude, zoom, version, area] : cases) {
        const auto match = root->FindFirstArea(latitude, longitude, zoom, ClientVersion::TryParse(version));
        EXPECT_EQ(match.Area.Description, area) << latitude << " " << longitude << " " << zoom << " " << version;
        EXPECT_EQ(match.Provider.Name, match.Area.MapProvider);
    }
    EXPECT_EQ(MapCompositionRootFactory::CreateDefaultInstance()->FindFirstArea(1, 2, 22, {}).Provider.MapType,
              MapType::BLANK);
}

TEST_F(MapCompositionTest, AChangeInNamedSettingsUpdatesTheProvidersThatUseThem)
{
    m_message.MapProvider[0].SetSettingsName("town");
    const auto before = MapCompositionRootFactory::CreateInstance(m_message);
    EXPECT_EQ(*before->Providers().at("a").GmmSettings(), Sandbox::Tiles::TownLayerRules());

    m_message.NamedMapSettings[0].GmmSettings.Mutable().LayerRules.pop_back();
    // Provider b changes too, but to a name without settings: that is logged, and b is not among
    // the updates.
    m_message.MapProvider[1].SetSettingsName("roads");
    const auto after = MapCompositionRootFactory::CreateInstance(m_message);
    EXPECT_THAT(TakeLog(), HasSubstr("Cannot find settings with name: roads for provider: b"));
    EXPECT_THAT(after->GetUpdatedProviders(*before), ElementsAre("a"));
}

TEST(ZoomOffsetTableTest, RangesMayNotOverlap)
{
    // The second range runs from 9 to 8, so it is empty and adds no zoom level.
    MapProvider provider{.BundleZoomRange = {{.MinZoom = 13, .MaxZoom = 14, .RequestZoomOffset = 2},
                                             {.MinZoom = 9, .MaxZoom = 8},
                                             {.MinZoom = 15, .MaxZoom = 15, .RequestZoomOffset = 3}}};
    EXPECT_THAT(MapProviderExtensions::BuildZoomOffsetTable(provider),
                ElementsAre(Pair(13, 2), Pair(14, 2), Pair(15, 3)));
    provider.BundleZoomRange[2].MinZoom = 14;
    EXPECT_EQ(ErrorOf([&] { MapProviderExtensions::BuildZoomOffsetTable(provider); }),
              "Found overlapping zoom level 14 for range [14, 15]");
}

} // namespace
} // namespace Veltrix::Platform::Maps::Internal
