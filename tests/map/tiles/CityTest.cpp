#include "map/meshes/GenerateRoadMeshJob.h"
#include "map/tiles/coordinates/Projections.h"
#include "map/tiles/formats/BundleUtils.h"
#include "sandbox/server/tiles/CityTile.h"
#include "sandbox/server/tiles/MvtReader.h"
#include "sandbox/server/tiles/TileEncoding.h"
#include "tests/map/tiles/TileTest.h"

#include <numeric>

namespace Veltrix::Platform::Maps::Internal {
namespace {

using namespace Feature;
using namespace Sandbox::Tiles;
using namespace testing;

/// The real city, when the build found its survey.
class CityTest : public TileTest {
protected:
    void SetUp() override
    {
        if (City::InstalledFolder().empty())
            GTEST_SKIP() << "The city's survey tiles are not installed";
    }

    static const City& GetCity() { return City::Installed(); }
    static TileCoord Middle() { return {15, 5238, 12666}; }
};

/// Twice the area of a tile's shapes on one layer, in square units of a tile of that level.
double AreaOf(const TownTile& tile, MapLayer layer, int32_t surveyLevel = 15)
{
    const double scale = std::ldexp(1.0, surveyLevel - tile.Coord.Zoom());
    double area = 0;
    for (const TownTile::Shape& shape : tile.Shapes) {
        if (shape.Layer != layer)
            continue;
        for (size_t i = 0; i + 2 < shape.Triangles.size(); i += 3) {
            const auto [a, b, c] = std::tuple(shape.Triangles[i], shape.Triangles[i + 1], shape.Triangles[i + 2]);
            area += ((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) * scale * scale;
        }
    }
    return area;
}

TEST_F(CityTest, TheSurveyHoldsRoadsBuildingsLandUseWaterAndNames)
{
    EXPECT_EQ(GetCity().Zoom(), 15);
    EXPECT_EQ(GetCity().Survey().size(), 9);
    const LatLng centre = GetCity().Centre();
    EXPECT_NEAR(centre.Latitude, 37.766, 0.001);
    EXPECT_NEAR(centre.Longitude, -122.448, 0.001);

    std::set<FeatureKind> roads;
    std::set<MapLayer> layers;
    std::vector<int> heights;
    size_t labels = 0;
    for (const auto& [where, tile] : GetCity().Survey()) {
        EXPECT_EQ(tile.Copyright, "© OpenStreetMap contributors");
        for (const TownTile::Shape& shape : tile.Shapes) {
            layers.insert(shape.Layer);
            if (shape.Layer == MapLayer::BUILDINGS)
                heights.push_back(shape.HeightMeters);
            EXPECT_EQ(shape.ExteriorEdges.size() * 3, shape.Triangles.size());
        }
        for (const TownTile::Line& line : tile.Lines)
            roads.insert(line.Kind);
        labels += tile.Labels.size();
    }
    EXPECT_THAT(layers, IsSupersetOf({MapLayer::BUILDINGS, MapLayer::LANDUSE, MapLayer::WATER}));
    EXPECT_THAT(roads, IsSupersetOf({FeatureKind::MAJOR_ROAD, FeatureKind::MINOR_ROAD, FeatureKind::PATH}));
    EXPECT_GT(heights.size(), 1000);
    EXPECT_GT(std::ranges::max(heights), 3 * std::ranges::min(heights)); // Heights of their own, not one for all.
    EXPECT_GT(labels, 20);
}

TEST_F(CityTest, EveryLevelShowsTheSameGroundAndBareLandLiesBeyond)
{
    const TownTile middle = DrawCity(Middle());
    const double parks = AreaOf(middle, MapLayer::LANDUSE);
    const double buildings = AreaOf(middle, MapLayer::BUILDINGS);
    ASSERT_GT(parks, 0);
    ASSERT_GT(buildings, 0);

    // A finer level cuts the same ground into four.
    double finerParks = 0;
    double finerBuildings = 0;
    for (int i = 0; i < 4; ++i) {
        const TownTile quarter = DrawCity({16, 2 * Middle().X() + i % 2, 2 * Middle().Y() + i / 2});
        finerParks += AreaOf(quarter, MapLayer::LANDUSE);
        finerBuildings += AreaOf(quarter, MapLayer::BUILDINGS);
    }
    EXPECT_NEAR(finerParks, parks, parks * 0.001);
    EXPECT_NEAR(finerBuildings, buildings, buildings * 0.001);

    // A coarser one puts the survey's tiles side by side, none counted twice, and leaves the buildings out.
    const TownTile coarse = DrawCity({13, Middle().X() / 4, Middle().Y() / 4});
    double surveyParks = 0;
    for (const auto& [where, tile] : GetCity().Survey())
        surveyParks += AreaOf(tile, MapLayer::LANDUSE);
    EXPECT_NEAR(AreaOf(coarse, MapLayer::LANDUSE), surveyParks, surveyParks * 0.001);
    EXPECT_EQ(AreaOf(coarse, MapLayer::BUILDINGS), 0);
    EXPECT_THAT(coarse.Lines, Contains(Field(&TownTile::Line::Kind, FeatureKind::MAJOR_ROAD)));
    EXPECT_THAT(coarse.Lines, Not(Contains(Field(&TownTile::Line::Kind, FeatureKind::MINOR_ROAD))));

    const TownTile beyond = DrawCity({17, 2 * 2 * (Middle().X() + 3), 2 * 2 * Middle().Y()});
    EXPECT_TRUE(beyond.Shapes.empty() && beyond.Lines.empty() && beyond.Labels.empty());
}

TEST_F(CityTest, TheClientReadsTheCityInAllThreeFormats)
{
    const TileCoord coord(17, 4 * Middle().X() + 1, 4 * Middle().Y() + 2);
    const TownTile drawn = DrawCity(coord);

    const auto single = SingleTile(coord, 1, &DrawCity);
    const auto binary = DecodeTile(TownDecoder(), Fetched(coord, single.TileData, single.LabelData)).value();
    EXPECT_THAT(binary.CopyrightInfo.Providers, ElementsAre("© OpenStreetMap contributors"));

    const TileCoord bundleCoord = coord.ToParentBundleCoord(2);
    const auto blob = V2Bundle(bundleCoord, coord.Zoom(), 1, &DrawCity);
    const auto bundle = Proto::MapTileBundle::Parse(BundleUtils::ExpandStream(bundleCoord, blob.EncodedData));
    const Proto::MapTile& message = bundle.Tiles.at(coord.Y() % 4 * 4 + coord.X() % 4);
    const auto v2 = DecodeTile(Bundle::V2::MapTileDecoderV2(), Fetched(coord, message.ToBytes())).value();

    const auto gmm = GmmBundle(bundleCoord, coord.Zoom(), 1, &DrawCity);
    EXPECT_THAT(gmm.MapTile, AllOf(SizeIs(16), Contains(single)));

    for (const MapTile* tile : {binary.Tile.get(), v2.Tile.get()}) {
        EXPECT_EQ(FeaturesOf<BuildingFeature>(*tile, MapLayer::BUILDINGS).size(),
                  size_t(std::ranges::count(drawn.Shapes, MapLayer::BUILDINGS, &TownTile::Shape::Layer)));
        EXPECT_THAT(FeaturesOf<LinearFeature>(*tile, MapLayer::ROADS), Not(IsEmpty()));
        EXPECT_TRUE(IsSafeToMesh(*tile));
    }
    // In parts of the tile's size: what matters is that each keeps its own.
    const auto buildings = FeaturesOf<BuildingFeature>(*v2.Tile, MapLayer::BUILDINGS);
    const auto [lowest, highest] = std::ranges::minmax(buildings | std::views::transform(&BuildingFeature::Height));
    EXPECT_GT(highest, 2 * lowest);
}

/// Every line of a decoded tile, meshed as the map's roads are, with rounded ends, and smoothed if asked.
bool MeshesSafely(const MapTile& tile, bool isSmoothed)
{
    std::vector<Tavro::RoadFeature> roads;
    for (const MapLayer layer : {MapLayer::ROADS, MapLayer::TRANSIT, MapLayer::WATER}) {
        for (const LinearFeature* line : FeaturesOf<LinearFeature>(tile, layer)) {
            if (!Tavro::GenerateRoadMeshJob::IsWellFormed(*line))
                return false;
            roads.push_back({line, 0.02f});
        }
    }
    constexpr int32_t SMOOTHED_POINTS = 20;
    Tavro::GenerateRoadMeshJob job;
    job.Initialize(roads, Tavro::LineCapType::HalfCircle, 3, isSmoothed ? SMOOTHED_POINTS : 0);
    job.Execute();
    const auto vertices = job.MeshData().Vertices.AsSpan();
    const bool isSafe = std::ranges::all_of(vertices, [](Vector3 v) { return std::isfinite(v.x + v.y + v.z); })
                        && std::ranges::all_of(job.MeshData().Indices.AsSpan(), [&](int32_t index) {
                               return index >= 0 && size_t(index) < vertices.size();
                           });
    job.Dispose();
    return isSafe;
}

/// Chooses a city for one test, and the default one again after it.
class ChosenCity {
public:
    explicit ChosenCity(std::string_view name) { City::Choose(name); }
    ~ChosenCity() { City::Choose(City::DEFAULT_NAME); }
};

/// Each survey of the package, every tile of it through both of the client's formats and the road meshes, and the
/// kinds that it must bring: what the survey holds of each and the map has a place for.
TEST_F(CityTest, EveryRealCityReadsDecodesAndMeshesSafely)
{
    using enum FeatureKind;
    const std::map<std::string, std::vector<FeatureKind>, std::less<>> kindsOf = {
        {"bangkok", {MAJOR_ROAD, MINOR_ROAD, CANAL, RIVER, GRASS, FARMLAND, WATER}},
        {"chicago", {MAJOR_ROAD, MINOR_ROAD, RAILWAY, PARK, RIVER}},
        {"compressed", {MAJOR_ROAD, MINOR_ROAD, PARK, PITCH, CANAL}},
        {"nepal", {MINOR_ROAD, FOREST, FARMLAND, GLACIER, GRASS, STREAM, RIVER}},
        {"norway", {MAJOR_ROAD, FARMLAND, GRASS, FOREST, WATER}},
        {"osm-qa-astana", {HIGHWAY, MAJOR_ROAD, MINOR_ROAD, PATH, RAILWAY, GRASS, FOREST, WATER, RIVER}},
        {"osm-qa-montevideo", {MAJOR_ROAD, MINOR_ROAD, PATH, GRASS, PARK, STREAM}},
        {"sanfrancisco", {MAJOR_ROAD, MINOR_ROAD, PATH, PARK, WATER}},
        {"uruguay", {MAJOR_ROAD, FOREST, FARMLAND, GRASS, RIVER}},
    };
    // Every folder of the package, so that none is left out.
    std::vector<std::string> listed;
    for (const auto& [name, kinds] : kindsOf)
        listed.push_back(name);
    EXPECT_THAT(City::Names(), UnorderedElementsAreArray(listed));
    for (const std::string& name : City::Names()) {
        SCOPED_TRACE(name);
        const auto kinds = kindsOf.find(name);
        ASSERT_NE(kinds, kindsOf.end());
        // Read as the tile server reads the city chosen, and kept for the next test: reading a survey is most of
        // what either test costs.
        const ChosenCity chosen(name);
        const City& city = City::Installed();
        std::set<FeatureKind> found;
        size_t buildings = 0;
        for (const auto& [where, drawn] : city.Survey()) {
            const TileCoord coord = drawn.Coord;
            const Bytes labels = drawn.Labels.empty() ? Bytes() : Seal(coord, 1, EncodeLabelTile(drawn).ToBytes());
            const auto binary =
                DecodeTile(TownDecoder(), Fetched(coord, Seal(coord, 1, EncodeVectorTile(drawn)), labels));
            const auto v2 = DecodeTile(Bundle::V2::MapTileDecoderV2(), Fetched(coord, EncodeV2Tile(drawn).ToBytes()));
            ASSERT_TRUE(binary && v2) << coord.ToString();
            // Both carry the same points, so one of them is smoothed too.
            EXPECT_TRUE(MeshesSafely(*v2->Tile, true)) << coord.ToString();
            for (const MapTile* tile : {binary->Tile.get(), v2->Tile.get()}) {
                EXPECT_TRUE(IsSafeToMesh(*tile) && MeshesSafely(*tile, false)) << coord.ToString();
                for (const MapLayer layer : EnumValues<MapLayer>()) {
                    for (const AreaFeature* area : FeaturesOf<AreaFeature>(*tile, layer))
                        found.insert(area->Kind);
                    for (const LinearFeature* line : FeaturesOf<LinearFeature>(*tile, layer))
                        found.insert(line->Kind);
                }
            }
            buildings += FeaturesOf<BuildingFeature>(*v2->Tile, MapLayer::BUILDINGS).size();
        }
        EXPECT_THAT(found, IsSupersetOf(kinds->second));
        if (name.starts_with("osm-qa") || name == "sanfrancisco")
            EXPECT_GT(buildings, 1000);
    }
}

TEST_F(CityTest, EveryCityOfTheSurveysDrawsAtItsOwnPlaceAndSize)
{
    namespace WebMercator = Veltrix::Platform::Maps::Internal::WebMercator;
    const std::vector<std::string> names = City::Names();
    EXPECT_THAT(names, IsSupersetOf({"sanfrancisco", "chicago", "bangkok", "uruguay", "compressed"}));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const ChosenCity chosen(name);
        const City& city = City::Installed();
        EXPECT_EQ(City::ChosenName(), name);
        // The middle comes from the tiles' names alone, and lies on the survey.
        const LatLng centre = City::InstalledCentre();
        EXPECT_EQ(centre, city.Centre());
        const auto column = int32_t(WebMercator::FromLongitude(centre.Longitude, city.Zoom()));
        const auto row = int32_t(WebMercator::FromLatitude(centre.Latitude, city.Zoom()));
        ASSERT_TRUE(city.Survey().contains({column, row}));

        // From the survey's level to the game's deepest, a tile holds what its four quarters hold together: each
        // level draws the same ground at the same place and size. Seen from the middle of the survey's fullest tile.
        const auto& [fullest, tile] =
            *std::ranges::max_element(city.Survey(), {}, [](const auto& entry) { return entry.second.Shapes.size(); });
        const double surveyArea =
            AreaOf(tile, MapLayer::LANDUSE, city.Zoom()) + AreaOf(tile, MapLayer::WATER, city.Zoom());
        ASSERT_GT(surveyArea, 0);
        for (int32_t level = city.Zoom(); level < 18; ++level) {
            SCOPED_TRACE(level);
            const int32_t shift = level - city.Zoom();
            const TileCoord coord(level, (2 * fullest.first + 1) << shift >> 1, (2 * fullest.second + 1) << shift >> 1);
            const TownTile whole = city.Draw(coord);
            for (const MapLayer layer : {MapLayer::LANDUSE, MapLayer::WATER}) {
                double quarters = 0;
                for (int i = 0; i < 4; ++i)
                    quarters += AreaOf(city.Draw({level + 1, 2 * coord.X() + i % 2, 2 * coord.Y() + i / 2}), layer,
                                       city.Zoom());
                const double area = AreaOf(whole, layer, city.Zoom());
                EXPECT_NEAR(quarters, area, std::max(area * 0.002, 1e-3));
            }
            if (shift == 0) {
                const double drawn =
                    AreaOf(whole, MapLayer::LANDUSE, city.Zoom()) + AreaOf(whole, MapLayer::WATER, city.Zoom());
                EXPECT_NEAR(drawn, surveyArea, surveyArea * 0.002);
            }
        }
    }
}

TEST(CityChoiceTest, OnlyACityOfTheSurveysCanBeChosen)
{
    if (City::Names().empty())
        GTEST_SKIP() << "The cities' survey tiles are not installed";
    for (const std::string_view name : {"atlantis", "../sanfrancisco", "", "sanfrancisco/"}) {
        EXPECT_THAT(ErrorOf([&] { City::Choose(name); }), AllOf(HasSubstr("no city named"), HasSubstr("chicago")))
            << name;
    }
    EXPECT_EQ(City::ChosenName(), City::DEFAULT_NAME);
}

TEST(CitySurveyTest, MalformedTilesAreRefusedByName)
{
    const std::pair<const char*, Bytes> cases[] = {
        {"beyond the end", Hex("1a 05 0a 03 72")},                             // A layer that runs past the end.
        {"wire type", Hex("1b")},                                              // Field 3 of wire type 3.
        {"names key 0 and value 0", Hex("1a 09 0a 01 72 12 04 12 02 00 00")},  // A tag that names no key.
        {"before it moves", Hex("1a 0c 0a 01 72 12 07 18 02 22 03 0a 02 02")}, // Line to, before any move.
        {"wants 1 points", Hex("1a 0a 0a 01 72 12 05 18 01 22 01 09")},        // A move without its point.
        {"extent 0", Hex("1a 05 0a 01 72 28 00")},
        {"extent 33554432", Hex("1a 08 0a 01 72 28 80 80 80 10")},
        // Two steps of 2^31 - 1 east: the second lands beyond what a point holds.
        {"beyond any tile", Hex("1a 16 0a 01 72 12 11 18 01 22 0d 11 fe ff ff ff 0f 00 fe ff ff ff 0f 00")},
        {"version 3", Hex("1a 05 0a 01 72 78 03")},
    };
    for (const auto& [error, bytes] : cases)
        EXPECT_THAT(ErrorOf([&] { Mvt::Read(bytes); }), HasSubstr(error)) << error;

    const Engine::Files::Path folder = std::filesystem::temp_directory_path() / "corvane-city-test";
    Engine::Files::RemoveAll(folder);
    Engine::Files::CreateFolder(folder);
    EXPECT_THAT(ErrorOf([&] { City::Load(folder); }), HasSubstr("There are no city map tiles"));
    Engine::Files::Write(folder / "15-1-2.mvt", Hex("1b"));
    EXPECT_THAT(ErrorOf([&] { City::Load(folder); }), AllOf(HasSubstr("15-1-2.mvt is malformed"), HasSubstr("wire")));
    Engine::Files::Remove(folder / "15-1-2.mvt");
    Engine::Files::Write(folder / "15-1-2.mvt.gz", Hex("1f 8b 08 00 00 00 00 00 00 03 ff ff"));
    EXPECT_THAT(ErrorOf([&] { City::Load(folder); }),
                AllOf(HasSubstr("15-1-2.mvt.gz is malformed"), HasSubstr("gzip")));
    Engine::Files::Write(folder / "14-1-2.mvt", Bytes());
    EXPECT_THAT(ErrorOf([&] { City::Load(folder); }), HasSubstr("is of level 15, the others of 14"));
    Engine::Files::RemoveAll(folder);
}

} // namespace
} // namespace Veltrix::Platform::Maps::Internal
