/*
 * Turns survey map tiles of a city into the town tiles that the server draws. City::Load finds the
 * tile files of a folder and unzips them where needed, and SurveyReader sorts their features into
 * shapes, lines and labels on a TileCanvas. Draw later redraws the survey tiles that a requested
 * tile covers, or the one it lies in, onto a new canvas. The chosen name, the surveys read and
 * their centres live in one Choice for the process: its mutex guards these, and a once flag for
 * each survey lets one thread read it while others wait.
 */
#include "sandbox/server/tiles/CityTile.h"

#include "engine/base/Text.h"
#include "map/tiles/coordinates/Projections.h"
#include "map/tiles/kit/Triangulator.h"
#include "sandbox/server/tiles/MvtReader.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <ranges>

namespace Sandbox::Tiles {

namespace {

using Place = TileCanvas::Place;
using Polygon = TileCanvas::Polygon;
namespace Triangulator = VeltrixLabs::Client::Triangulator;

// Redraw leaves out minor roads and paths below this level, so level 13 has none and level 14 has
// them.
constexpr int FIRST_LEVEL_WITH_SIDE_STREETS = 14;
// Buildings appear from this level on: a tile of level 14 is drawn without them even where the
// survey has them.
constexpr int FIRST_LEVEL_WITH_BUILDINGS = 15;
/// For a building that the survey gives no height.
constexpr int DEFAULT_BUILDING_METERS = 8;
constexpr std::string_view TILE_ENDING = ".mvt";
constexpr std::string_view GZIPPED_ENDING = ".gz";
/// Far above any survey tile, and far below what a few hostile kilobytes could inflate to.
constexpr size_t MAX_TILE_BYTES = 16 << 20;
constexpr std::string_view COPYRIGHT = "© OpenStreetMap contributors";

struct Kind {
    std::string_view Class;
    FeatureKind Kind;
};

// Serves the areas of the landuse layer and also the labels of places of interest, so a row added
// here changes both. An area whose class is not listed is dropped, while such a label becomes
// OTHER.
constexpr Kind LAND_USES[] = {
    {"park", FeatureKind::PARK},     {"grass", FeatureKind::GRASS},       {"wood", FeatureKind::FOREST},
    {"scrub", FeatureKind::FOREST},  {"pitch", FeatureKind::PITCH},       {"cemetery", FeatureKind::CEMETERY},
    {"school", FeatureKind::SCHOOL}, {"hospital", FeatureKind::HOSPITAL}, {"industrial", FeatureKind::INDUSTRIAL},
    {"sand", FeatureKind::SAND},     {"parking", FeatureKind::PARKING},   {"agriculture", FeatureKind::FARMLAND},
    {"garden", FeatureKind::GARDEN},
};

// Railways stand among the roads because the road layer carries them too; ReadFeature moves them
// to the transit layer. A class that is not listed draws no line.
constexpr Kind ROADS[] = {
    {"motorway", FeatureKind::HIGHWAY},          {"trunk", FeatureKind::HIGHWAY},
    {"primary", FeatureKind::MAJOR_ROAD},        {"secondary", FeatureKind::MAJOR_ROAD},
    {"tertiary", FeatureKind::MAJOR_ROAD},       {"motorway_link", FeatureKind::MAJOR_ROAD},
    {"link", FeatureKind::MAJOR_ROAD},           {"street", FeatureKind::MINOR_ROAD},
    {"street_limited", FeatureKind::MINOR_ROAD}, {"service", FeatureKind::MINOR_ROAD},
    {"track", FeatureKind::MINOR_ROAD},          {"path", FeatureKind::PATH},
    {"pedestrian", FeatureKind::PATH},           {"major_rail", FeatureKind::RAILWAY},
    {"minor_rail", FeatureKind::RAILWAY},
};

/// What covers the land where no one uses it: the classes that the map's own kinds have a place for.
constexpr Kind LAND_COVERS[] = {
    {"grass", FeatureKind::GRASS},   {"wood", FeatureKind::FOREST},  {"scrub", FeatureKind::FOREST},
    {"crop", FeatureKind::FARMLAND}, {"snow", FeatureKind::GLACIER},
};

constexpr Kind WATERWAYS[] = {
    {"river", FeatureKind::RIVER},   {"canal", FeatureKind::CANAL},
    {"stream", FeatureKind::STREAM}, {"stream_intermittent", FeatureKind::STREAM},
    {"ditch", FeatureKind::DITCH},   {"drain", FeatureKind::DRAIN},
};

/// A tag of the raw map data, as the quality surveys keep it, and what the map makes of it.
struct Tag {
    std::string_view Key;
    std::string_view Value;
    FeatureKind Kind;
    MapLayer Layer;
};

// The first matching row wins, not the feature's first tag: an area tagged both leisure=park and
// landuse=grass becomes a PARK. The order of the rows is therefore part of their meaning.
constexpr Tag RAW_AREAS[] = {
    {"leisure", "park", FeatureKind::PARK, MapLayer::LANDUSE},
    {"leisure", "garden", FeatureKind::GARDEN, MapLayer::LANDUSE},
    {"leisure", "pitch", FeatureKind::PITCH, MapLayer::LANDUSE},
    {"landuse", "grass", FeatureKind::GRASS, MapLayer::LANDUSE},
    {"landuse", "village_green", FeatureKind::GRASS, MapLayer::LANDUSE},
    {"landuse", "meadow", FeatureKind::GRASS, MapLayer::LANDUSE},
    {"natural", "grassland", FeatureKind::GRASS, MapLayer::LANDUSE},
    {"landuse", "forest", FeatureKind::FOREST, MapLayer::LANDUSE},
    {"natural", "wood", FeatureKind::FOREST, MapLayer::LANDUSE},
    {"natural", "scrub", FeatureKind::FOREST, MapLayer::LANDUSE},
    {"landuse", "cemetery", FeatureKind::CEMETERY, MapLayer::LANDUSE},
    {"amenity", "school", FeatureKind::SCHOOL, MapLayer::LANDUSE},
    {"amenity", "hospital", FeatureKind::HOSPITAL, MapLayer::LANDUSE},
    {"landuse", "industrial", FeatureKind::INDUSTRIAL, MapLayer::LANDUSE},
    {"natural", "sand", FeatureKind::SAND, MapLayer::LANDUSE},
    {"natural", "beach", FeatureKind::SAND, MapLayer::LANDUSE},
    {"amenity", "parking", FeatureKind::PARKING, MapLayer::LANDUSE},
    {"landuse", "farmland", FeatureKind::FARMLAND, MapLayer::LANDUSE},
    {"natural", "water", FeatureKind::WATER, MapLayer::WATER},
    {"landuse", "reservoir", FeatureKind::WATER, MapLayer::WATER},
    {"landuse", "basin", FeatureKind::WATER, MapLayer::WATER},
};

// Here too the order decides: a line tagged as both a road and a railway is drawn as the road. The
// row's layer matters as well, as ReadRawFeature puts names only on lines of the ROADS layer.
constexpr Tag RAW_LINES[] = {
    {"highway", "motorway", FeatureKind::HIGHWAY, MapLayer::ROADS},
    {"highway", "trunk", FeatureKind::HIGHWAY, MapLayer::ROADS},
    {"highway", "primary", FeatureKind::MAJOR_ROAD, MapLayer::ROADS},
    {"highway", "secondary", FeatureKind::MAJOR_ROAD, MapLayer::ROADS},
    {"highway", "tertiary", FeatureKind::MAJOR_ROAD, MapLayer::ROADS},
    {"highway", "motorway_link", FeatureKind::MAJOR_ROAD, MapLayer::ROADS},
    {"highway", "trunk_link", FeatureKind::MAJOR_ROAD, MapLayer::ROADS},
    {"highway", "primary_link", FeatureKind::MAJOR_ROAD, MapLayer::ROADS},
    {"highway", "secondary_link", FeatureKind::MAJOR_ROAD, MapLayer::ROADS},
    {"highway", "tertiary_link", FeatureKind::MAJOR_ROAD, MapLayer::ROADS},
    {"highway", "residential", FeatureKind::MINOR_ROAD, MapLayer::ROADS},
    {"highway", "unclassified", FeatureKind::MINOR_ROAD, MapLayer::ROADS},
    {"highway", "living_street", FeatureKind::MINOR_ROAD, MapLayer::ROADS},
    {"highway", "service", FeatureKind::MINOR_ROAD, MapLayer::ROADS},
    {"highway", "track", FeatureKind::MINOR_ROAD, MapLayer::ROADS},
    {"highway", "road", FeatureKind::MINOR_ROAD, MapLayer::ROADS},
    {"highway", "footway", FeatureKind::PATH, MapLayer::ROADS},
    {"highway", "path", FeatureKind::PATH, MapLayer::ROADS},
    {"highway", "pedestrian", FeatureKind::PATH, MapLayer::ROADS},
    {"highway", "cycleway", FeatureKind::PATH, MapLayer::ROADS},
    {"highway", "steps", FeatureKind::PATH, MapLayer::ROADS},
    {"railway", "rail", FeatureKind::RAILWAY, MapLayer::TRANSIT},
    {"railway", "light_rail", FeatureKind::RAILWAY, MapLayer::TRANSIT},
    {"waterway", "river", FeatureKind::RIVER, MapLayer::WATER},
    {"waterway", "canal", FeatureKind::CANAL, MapLayer::WATER},
    {"waterway", "stream", FeatureKind::STREAM, MapLayer::WATER},
    {"waterway", "ditch", FeatureKind::DITCH, MapLayer::WATER},
    {"waterway", "drain", FeatureKind::DRAIN, MapLayer::WATER},
};

/// The raw data's one layer, which holds every kind of feature by its tags.
constexpr std::string_view RAW_LAYER = "osm";
/// For a building that gives its floors but no height.
constexpr double METERS_PER_FLOOR = 3;

std::optional<FeatureKind> KindOf(std::span<const Kind> table, std::string_view name)
{
    const auto found = std::ranges::find(table, name, &Kind::Class);
    return found == table.end() ? std::nullopt : std::optional(found->Kind);
}

const Tag* TagOf(std::span<const Tag> table, const Mvt::Feature& feature)
{
    const auto found = std::ranges::find_if(table, [&](const Tag& tag) { return feature.Text(tag.Key) == tag.Value; });
    return found == table.end() ? nullptr : &*found;
}

/// A number, or one that the raw data writes as text ("12", "12.5").
std::optional<double> Measure(const Mvt::Feature& feature, std::string_view key)
{
    // The fallback of -1 marks a key without a number, so a real 0 is still returned. A negative
    // number is passed over too, and the text is tried instead.
    if (const double number = feature.Number(key, -1); number >= 0)
        return number;
    return Text::Parse<double>(feature.Text(key));
}

/// Reads one survey tile onto a canvas of its own square, so that the buffer its neighbours repeat is cut away.
class SurveyReader {
public:
    SurveyReader(const TileCoord& coord)
        : m_canvas(coord)
    {
    }

    TownTile Read(ByteView bytes)
    {
        for (const Mvt::Layer& layer : Mvt::Read(bytes)) {
            // Set before the layer's features are read, since ToPlace divides by it and layers may
            // differ in extent.
            m_extent = layer.Extent;
            for (const Mvt::Feature& feature : layer.Features)
                ReadFeature(layer.Name, feature);
        }
        TownTile tile = m_canvas.Take();
        tile.Copyright = std::string(COPYRIGHT);
        return tile;
    }

private:
    void ReadFeature(std::string_view layer, const Mvt::Feature& feature)
    {
        using enum Mvt::GeometryType;
        if (layer == RAW_LAYER) {
            ReadRawFeature(feature);
            return;
        }
        const std::string_view type = feature.Text("class");
        if (layer == "building" && feature.Type == Polygon && feature.Text("underground") != "true") {
            // A missing height becomes 8 m, and one that rounds to 0, such as 0.3, is raised to 1
            // so that the building keeps a height.
            const int height = Math::RoundToInt(feature.Number("height", DEFAULT_BUILDING_METERS));
            AddArea({FeatureKind::UNDEFINED, MapLayer::BUILDINGS, std::max(height, 1)}, feature);
        } else if (layer == "landuse" && feature.Type == Polygon) {
            if (const auto kind = KindOf(LAND_USES, type))
                AddArea({*kind, MapLayer::LANDUSE}, feature);
        } else if (layer == "landcover" && feature.Type == Polygon) {
            if (const auto kind = KindOf(LAND_COVERS, type))
                AddArea({*kind, MapLayer::LANDUSE}, feature);
        } else if (layer == "water" && feature.Type == Polygon) {
            AddArea({FeatureKind::WATER, MapLayer::WATER}, feature);
        } else if (layer == "waterway" && feature.Type == LineString) {
            if (const auto kind = KindOf(WATERWAYS, type))
                AddLines({*kind, MapLayer::WATER}, feature);
        } else if (layer == "road" && feature.Type == LineString) {
            if (const auto kind = KindOf(ROADS, type))
                AddLines({*kind, *kind == FeatureKind::RAILWAY ? MapLayer::TRANSIT : MapLayer::ROADS}, feature);
        } else if (layer == "road_label" && feature.Type == LineString) {
            // A named road of an unlisted class still gets its label, as a minor road, though its
            // line is not drawn.
            AddLabel({KindOf(ROADS, type).value_or(FeatureKind::MINOR_ROAD), MapLayer::ROADS}, feature, Middle);
        } else if (layer == "poi_label" && feature.Type == Point) {
            AddLabel({KindOf(LAND_USES, type).value_or(FeatureKind::OTHER), MapLayer::POIS}, feature, First);
        } else if (layer == "place_label" && feature.Type == Point) {
            AddLabel({FeatureKind::NEIGHBORHOOD, MapLayer::PLACES}, feature, First);
        }
    }

    /// A feature of the raw data, known by its tags.
    void ReadRawFeature(const Mvt::Feature& feature)
    {
        using enum Mvt::GeometryType;
        const std::string_view building = feature.Text("building");
        const std::string_view name = feature.Text("name");
        // The building tag is asked first, so a school building is drawn as a building and not as
        // school grounds. A feature with building=no goes on to the area tags.
        if (feature.Type == Polygon && !building.empty() && building != "no") {
            const double floors = Measure(feature, "building:levels").value_or(0) * METERS_PER_FLOOR;
            // A given height wins, then the floors, then the default: 4 floors without a height
            // make 12 m, and 0 floors or none make 8 m.
            const double meters = Measure(feature, "height").value_or(floors > 0 ? floors : DEFAULT_BUILDING_METERS);
            AddArea({FeatureKind::UNDEFINED, MapLayer::BUILDINGS, std::max(Math::RoundToInt(meters), 1)}, feature);
        } else if (feature.Type == Polygon) {
            if (const Tag* tag = TagOf(RAW_AREAS, feature))
                AddArea({tag->Kind, tag->Layer}, feature);
        } else if (feature.Type == LineString) {
            const Tag* tag = TagOf(RAW_LINES, feature);
            if (!tag)
                return;
            AddLines({tag->Kind, tag->Layer}, feature);
            if (tag->Layer == MapLayer::ROADS)
                AddLabel({tag->Kind, MapLayer::ROADS}, feature, Middle);
        } else if (feature.Type == Point && !name.empty() && !feature.Text("place").empty()) {
            AddLabel({FeatureKind::NEIGHBORHOOD, MapLayer::PLACES}, feature, First);
        }
    }

    // Takes a point from the survey tile's grid to a place on the canvas. The grid counts Y down
    // from the north edge and places count up from the south, so Y is flipped: with an extent of
    // 4096, Y = 1024 lies three quarters of the size above the south-west corner.
    Place ToPlace(Mvt::Point point) const
    {
        const double size = m_canvas.Size();
        return {m_canvas.SouthWest().X + point.X * size / m_extent,
                m_canvas.SouthWest().Y + size - point.Y * size / m_extent};
    }

    /// Each exterior ring in triangles; holes are filled, as a roof over a courtyard.
    void AddArea(TownTile::Shape shape, const Mvt::Feature& feature)
    {
        std::vector<Polygon> triangles;
        for (const std::vector<Mvt::Point>& ring : feature.Parts) {
            // A hole winds the other way and so has a negative area; it is skipped here, as is a
            // ring too short or too flat to hold a triangle.
            if (ring.size() < 3 || Mvt::SignedArea(ring) <= 0)
                continue;
            std::vector<Vector3> points;
            for (const Mvt::Point point : ring)
                points.emplace_back(float(point.X), 0.0f, float(point.Y)); // South, as the triangles come clockwise.
            const std::vector<int32_t> corners = Triangulator::Triangulate(points);
            // Whether two corners are neighbours on the ring, in either direction and across its
            // end. In a ring of 4, the triangle 0, 1, 2 has the edges 0-1 and 1-2, while 2-0 is a
            // cut through the inside, which the flag keeps apart from the outline.
            const auto isEdge = [&](int32_t from, int32_t to) {
                return (from + 1) % int32_t(ring.size()) == to || (to + 1) % int32_t(ring.size()) == from;
            };
            for (size_t i = 0; i + 2 < corners.size(); i += 3) {
                Polygon& triangle = triangles.emplace_back();
                for (size_t k = 0; k < 3; ++k)
                    triangle.push_back(
                        {ToPlace(ring[size_t(corners[i + k])]), isEdge(corners[i + k], corners[i + (k + 1) % 3])});
            }
        }
        m_canvas.AddShape(std::move(shape), triangles);
    }

    void AddLines(const TownTile::Line& line, const Mvt::Feature& feature)
    {
        for (const std::vector<Mvt::Point>& part : feature.Parts) {
            std::vector<Place> places;
            for (const Mvt::Point point : part)
                places.push_back(ToPlace(point));
            m_canvas.AddLine(line, places);
        }
    }

    enum Anchor { First, Middle };

    void AddLabel(TownTile::Label label, const Mvt::Feature& feature, Anchor anchor)
    {
        label.Name = feature.Text("name");
        // Without a name or a point there is nothing to place, and the index below needs at least
        // one point.
        if (label.Name.empty() || feature.Parts.empty() || feature.Parts[0].empty())
            return;
        const std::vector<Mvt::Point>& part = feature.Parts[0];
        // The middle goes by the count of points, not by length: 5 points give index 2, and so do
        // 4.
        m_canvas.AddLabel(std::move(label), ToPlace(part[anchor == First ? 0 : part.size() / 2]));
    }

    TileCanvas m_canvas;
    uint32_t m_extent = 4096;
};

struct SurveyFile {
    TileCoord Coord;
    Engine::Files::Path File;
    bool IsGzipped = false;
};

/// "15-5238-12666.mvt" or "15-5238-12666.mvt.gz" as a tile, or none.
std::optional<SurveyFile> SurveyFileOf(const Engine::Files::Path& file)
{
    const std::string filename = file.filename().string();
    std::string_view name = filename;
    const bool isGzipped = name.ends_with(GZIPPED_ENDING);
    if (isGzipped)
        name.remove_suffix(GZIPPED_ENDING.size());
    if (!name.ends_with(TILE_ENDING))
        return std::nullopt;
    // Without its endings the name must split into exactly three steps, level, x and y:
    // 15-5238-12666 passes and 15-5238 does not.
    const auto steps = Text::Split(name.substr(0, name.size() - TILE_ENDING.size()), '-');
    if (steps.size() != 3)
        return std::nullopt;
    const auto zoom = Text::Parse<int32_t>(steps[0]);
    const auto x = Text::Parse<int32_t>(steps[1]);
    const auto y = Text::Parse<int32_t>(steps[2]);
    // The level is checked before the shifts that use it, which keeps them within 32 bits. At
    // level 15, x and y run from 0 to 32767.
    if (!zoom || !x || !y || *zoom < 0 || *zoom > 24 || *x < 0 || *y < 0 || *x >= 1 << *zoom || *y >= 1 << *zoom)
        return std::nullopt;
    return SurveyFile{TileCoord(*zoom, *x, *y), file, isGzipped};
}

/// The survey's tiles, all of one level. Throws Error when there are none or their levels differ.
std::vector<SurveyFile> SurveyFilesIn(const Engine::Files::Path& folder)
{
    std::vector<SurveyFile> files;
    for (const Engine::Files::Path& file : Engine::Files::List(folder)) {
        const auto survey = SurveyFileOf(file);
        if (!survey)
            continue;
        // Compared with the first tile, as City keeps one level for its whole survey and Draw
        // computes its ranges from it.
        if (!files.empty() && survey->Coord.Zoom() != files.front().Coord.Zoom())
            throw Error("The city's map tile {} is of level {}, the others of {}", file.string(), survey->Coord.Zoom(),
                        files.front().Coord.Zoom());
        files.push_back(*survey);
    }
    // Callers may rely on at least one tile: MiddleOf takes the first without asking.
    if (files.empty())
        throw Error("There are no city map tiles (<level>-<x>-<y>{}) in {}", TILE_ENDING, folder.string());
    return files;
}

// Inflates into a buffer that starts at four times the input, but at least 1024 bytes, and grows
// when it is full: an input of 100 bytes starts with 1024, then gets 2048. Damaged or cut data
// throws FormatError, to which Load adds the file's name.
Bytes Gunzip(ByteView zipped)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) // 16: a gzip header and trailer around the data.
        throw Error("zlib cannot start inflating");
    // Frees zlib's state on each way out, also when one of the errors below is thrown.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    stream.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(zipped.data()));
    stream.avail_in = uInt(zipped.size());
    Bytes plain(std::max<size_t>(4 * zipped.size(), 1024));
    for (;;) {
        // Set anew each round: the resize may have moved the buffer, and total_out marks where the
        // last round stopped writing.
        stream.next_out = reinterpret_cast<Bytef*>(plain.data() + stream.total_out);
        stream.avail_out = uInt(plain.size() - stream.total_out);
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END)
            break;
        // Z_BUF_ERROR only says that no progress was possible, so it is left to the next two
        // checks, which tell missing input from a full buffer.
        if (result != Z_OK && result != Z_BUF_ERROR)
            throw FormatError("its gzip data is damaged: {}", stream.msg ? stream.msg : "no end");
        if (stream.avail_out > 0)
            throw FormatError("its gzip data ends too soon");
        if (plain.size() >= MAX_TILE_BYTES)
            throw FormatError("it inflates to more than {} bytes", MAX_TILE_BYTES);
        plain.resize(std::min(2 * plain.size(), MAX_TILE_BYTES));
    }
    // Cuts off the unused rest of the buffer, which would otherwise be read as part of the tile.
    plain.resize(stream.total_out);
    return plain;
}

/// The middle of the tiles' box, on their level.
Veltrix::Platform::Maps::LatLng MiddleOf(std::span<const TileCoord> tiles)
{
    namespace WebMercator = Veltrix::Platform::Maps::Internal::WebMercator;
    // The 1 added below counts the far edge of the last tile: columns 5 to 6 give (5 + 6 + 1) / 2
    // = 6, the border between them, and column 5 alone gives 5.5, its middle. The tiles must be of
    // one level, and there must be at least one.
    const auto [minX, maxX] = std::ranges::minmax(tiles | std::views::transform(&TileCoord::X));
    const auto [minY, maxY] = std::ranges::minmax(tiles | std::views::transform(&TileCoord::Y));
    const int32_t zoom = tiles.front().Zoom();
    return {WebMercator::ToLatitude((minY + maxY + 1) / 2.0, zoom),
            WebMercator::ToLongitude((minX + maxX + 1) / 2.0, zoom)};
}

/// A survey that is read once, by whichever thread asks first, while the others that ask wait for it.
struct Reading {
    std::once_flag once;
    // Null until a reading has finished under the once flag; constant afterwards, so threads may
    // share it without a lock.
    std::unique_ptr<const City> city;
};

/// The city that the process shows, and every survey read so far, which stay for the process.
struct Choice {
    // Guards the fields below, but not the reading of a survey, which the once flag of its Reading
    // covers.
    std::mutex mutex;
    std::string name{City::DEFAULT_NAME};
    // Shared pointers, so that a thread can keep hold of a Reading after it lets go of the mutex.
    std::map<std::string, std::shared_ptr<Reading>, std::less<>> loaded;
    std::map<std::string, Veltrix::Platform::Maps::LatLng, std::less<>> centres;
};

Choice& TheChoice()
{
    static Choice choice;
    return choice;
}

/// The chosen city's folder, which must be there.
Engine::Files::Path FolderOfChoice(std::string_view name)
{
    const Engine::Files::Path folder = City::SurveysFolder();
    if (folder.empty() || !Engine::Files::IsFolder(folder / name))
        throw Error("The city's map tiles are missing{}: scripts/setup.sh installs them",
                    folder.empty() ? std::string() : " from " + (folder / name).string());
    return folder / name;
}

Place ToPlace(const TileCanvas& canvas, TownTile::Point point)
{
    // Both sides count from the south-west corner here, so Y needs no flip, unlike in
    // SurveyReader.
    const double scale = canvas.Size() / TownTile::EXTENT;
    return {canvas.SouthWest().X + point.X * scale, canvas.SouthWest().Y + point.Y * scale};
}

/// Whether nothing of the points, redrawn onto the target, falls on its tile: the box around them lies beyond one of
/// its sides. A tile of a deeper level keeps a small part of the survey tile, and most shapes lie wholly off it.
bool Misses(const TileCanvas& from, std::span<const TownTile::Point> points, const TileCanvas& target)
{
    if (points.empty())
        return true;
    TownTile::Point low = points.front();
    TownTile::Point high = points.front();
    for (const TownTile::Point point : points) {
        low = {std::min(low.X, point.X), std::min(low.Y, point.Y)};
        high = {std::max(high.X, point.X), std::max(high.Y, point.Y)};
    }
    // Moving between canvases only scales and shifts, so the two opposite corners still span the
    // box of all the points.
    const std::array<Place, 2> box{ToPlace(from, low), ToPlace(from, high)};
    return target.Misses(box);
}

/// Redraws what one survey tile holds onto another canvas, which keeps what falls on its own tile.
void Redraw(const TownTile& source, TileCanvas& target, int32_t level)
{
    const TileCanvas from(source.Coord);
    for (const TownTile::Shape& shape : source.Shapes) {
        if ((shape.Layer == MapLayer::BUILDINGS && level < FIRST_LEVEL_WITH_BUILDINGS)
            || Misses(from, shape.Triangles, target))
            continue;
        std::vector<Polygon> triangles;
        for (size_t i = 0; i + 2 < shape.Triangles.size(); i += 3) {
            const std::array<Place, 3> corners{ToPlace(from, shape.Triangles[i]), ToPlace(from, shape.Triangles[i + 1]),
                                               ToPlace(from, shape.Triangles[i + 2])};
            // A large shape may reach the tile with only a few triangles, so each one is tested as
            // well.
            if (target.Misses(corners))
                continue;
            // One entry for each triangle, with bit k for the side from corner k to the next. At i
            // = 6 it is entry 2, and a value of 5 (101 in binary) marks the sides from corners 0
            // and 2 as outline and the one from corner 1 as an inner cut.
            const uint8_t edges = shape.ExteriorEdges.at(i / 3);
            Polygon& triangle = triangles.emplace_back();
            for (size_t k = 0; k < 3; ++k)
                triangle.push_back({corners[k], (edges >> k & 1) != 0});
        }
        // The copy keeps the shape's other fields, such as its layer. Its triangles are in the
        // survey tile's units and must go before the redrawn ones are added.
        TownTile::Shape copy = shape;
        copy.Triangles.clear();
        copy.ExteriorEdges.clear();
        target.AddShape(std::move(copy), triangles);
    }
    for (const TownTile::Line& line : source.Lines) {
        if ((level < FIRST_LEVEL_WITH_SIDE_STREETS
             && (line.Kind == FeatureKind::MINOR_ROAD || line.Kind == FeatureKind::PATH))
            || Misses(from, line.Points, target))
            continue;
        std::vector<Place> places;
        for (const TownTile::Point point : line.Points)
            places.push_back(ToPlace(from, point));
        target.AddLine(line, places);
    }
    // Labels pass without a test of the level, even those of roads left out above.
    for (const TownTile::Label& label : source.Labels)
        target.AddLabel(label, ToPlace(from, label.Position));
}

} // namespace

Engine::Files::Path City::SurveysFolder()
{
#ifdef CORVANE_CITY_SURVEYS
    // The path is set when the program is built. Without it the surveys count as not installed,
    // which callers recognise by the empty path.
    return CORVANE_CITY_SURVEYS;
#else
    return {};
#endif
}

std::vector<std::string> City::Names()
{
    std::vector<std::string> names;
    if (SurveysFolder().empty())
        return names;
    for (const Engine::Files::Path& entry : Engine::Files::List(SurveysFolder())) {
        if (Engine::Files::IsFolder(entry))
            names.push_back(entry.filename().string());
    }
    return names;
}

// Only records the name; the survey is read at the next call that needs it. A refused name throws
// before the lock is taken, and the former choice stays.
void City::Choose(std::string_view name)
{
    const std::vector<std::string> names = Names();
    if (SurveysFolder().empty() || names.empty())
        throw Error("There is no city to choose: scripts/setup.sh installs the cities' map tiles");
    // Only a folder of the surveys' own is ever read, whatever the name.
    if (std::ranges::find(names, name) == names.end())
        throw ArgumentError("There is no city named '{}'; the cities are {}", name, fmt::join(names, ", "));
    Choice& choice = TheChoice();
    const std::lock_guard lock(choice.mutex);
    choice.name = name;
}

std::string City::ChosenName()
{
    Choice& choice = TheChoice();
    const std::lock_guard lock(choice.mutex);
    return choice.name;
}

Engine::Files::Path City::InstalledFolder()
{
    // ChosenName takes the mutex itself, so this must not be called by a thread that already holds
    // it.
    return SurveysFolder().empty() ? Engine::Files::Path() : SurveysFolder() / ChosenName();
}

// Takes the chosen name and its Reading under the mutex, then reads the survey outside it. The
// reference stays valid after another city is chosen, since Choice never drops a Reading.
const City& City::Installed()
{
    Choice& choice = TheChoice();
    std::string name;
    std::shared_ptr<Reading> reading;
    {
        // A survey takes seconds to read: the choice is not held meanwhile, so the centre stays at hand.
        const std::lock_guard lock(choice.mutex);
        // Copied, so that the folder read below fits the slot even if the choice changes
        // meanwhile.
        name = choice.name;
        std::shared_ptr<Reading>& slot = choice.loaded[name];
        if (!slot)
            slot = std::make_shared<Reading>();
        reading = slot;
    }
    // A reading that throws leaves the survey unread, for the next call to try again.
    std::call_once(reading->once, [&] { reading->city = std::make_unique<const City>(Load(FolderOfChoice(name))); });
    return *reading->city;
}

// Finds the centre from the names of the tile files, without reading the survey itself, and keeps
// it by city. It equals what Centre gives for a City loaded from the same files.
Veltrix::Platform::Maps::LatLng City::InstalledCentre()
{
    Choice& choice = TheChoice();
    const std::lock_guard lock(choice.mutex);
    auto found = choice.centres.find(choice.name);
    if (found == choice.centres.end()) {
        std::vector<TileCoord> tiles;
        // The name is read straight from the choice: ChosenName would lock the mutex a second
        // time, which a std::mutex does not allow. If the folder is missing, this throws and no
        // centre is stored.
        for (const SurveyFile& file : SurveyFilesIn(FolderOfChoice(choice.name)))
            tiles.push_back(file.Coord);
        found = choice.centres.emplace(choice.name, MiddleOf(tiles)).first;
    }
    return found->second;
}

City City::Load(const Engine::Files::Path& folder)
{
    City city;
    for (const SurveyFile& file : SurveyFilesIn(folder)) {
        city.m_zoom = file.Coord.Zoom();
        // Only FormatError is caught, to add the file's name; one malformed tile fails the whole
        // city.
        try {
            const Bytes bytes = Engine::Files::Read(file.File);
            // Where a tile is present both plain and gzipped, emplace keeps the one listed first.
            city.m_survey.emplace(std::pair(file.Coord.X(), file.Coord.Y()),
                                  ReadTile(file.Coord, file.IsGzipped ? Gunzip(bytes) : bytes));
        } catch (const FormatError& error) {
            throw FormatError("The city's map tile {} is malformed: {}", file.File.string(), error.what());
        }
    }
    return city;
}

TownTile City::ReadTile(const TileCoord& coord, ByteView bytes)
{
    return SurveyReader(coord).Read(bytes);
}

TownTile City::Draw(const TileCoord& coord) const
{
    TileCanvas canvas(coord);
    // How many levels the survey is deeper than the tile; negative when the tile is the deeper
    // one.
    const int shift = m_zoom - coord.Zoom();
    // The survey tiles under this tile, or the one that it lies in.
    const auto span = [&](int32_t index) {
        // With the survey at level 15, column 5 of level 13 covers columns 20 to 23, from 5 << 2
        // to (6 << 2) - 1, while column 22 of level 17 lies in column 5, which is 22 >> 2.
        if (shift >= 0)
            return std::pair(index << shift, ((index + 1) << shift) - 1);
        return std::pair(index >> -shift, index >> -shift);
    };
    const auto [west, east] = span(coord.X());
    const auto [north, south] = span(coord.Y());
    // The map is ordered by column and then by row, so the loop starts at the north-west corner
    // and stops past the east column. The columns between may hold rows outside the range too,
    // which the test inside skips.
    for (auto row = m_survey.lower_bound({west, north}); row != m_survey.end() && row->first.first <= east; ++row) {
        if (row->first.second >= north && row->first.second <= south)
            Redraw(row->second, canvas, coord.Zoom());
    }
    TownTile tile = canvas.Take();
    tile.Copyright = std::string(COPYRIGHT);
    return tile;
}

Veltrix::Platform::Maps::LatLng City::Centre() const
{
    std::vector<TileCoord> tiles;
    for (const auto& [x, y] : m_survey | std::views::keys)
        tiles.emplace_back(m_zoom, x, y);
    return MiddleOf(tiles);
}

// The first call for a city waits until its survey is read; later ones only draw. Throws when the
// chosen city's folder is missing.
TownTile DrawCity(const TileCoord& coord)
{
    return City::Installed().Draw(coord);
}

} // namespace Sandbox::Tiles
