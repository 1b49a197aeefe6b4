/*
 * Writes a drawn tile out as the binary vector tile that the map decodes, and supplies the layer
 * rules by which the map recognises what was drawn. Both sides read PALETTE: EncodeVectorTile
 * writes it as the tile's style list and its records point into that list by index, while
 * TownLayerRules turns the same entries into rules keyed on colour. The format is purely
 * sequential, so the order of the writes is the layout, and each count must match the number of
 * items that follow it.
 */
#include "map/tiles/formats/BundleUtils.h"
#include "map/tiles/formats/VectorTileRecords.h"
#include "sandbox/server/tiles/DataOutput.h"
#include "sandbox/server/tiles/TileEncoding.h"

#include <algorithm>

namespace Sandbox::Tiles {

namespace Format = Veltrix::Platform::Maps::Internal;
using Format::Osm::Parse::LabelGroup;
using Format::Osm::Parse::Style;
using MapProto::TEMP::GmmLayerType;

namespace {

constexpr uint8_t COPYRIGHT_YEAR_MINUS_2K = 19;
constexpr std::string_view ATTRIBUTION = "Sandbox Survey";

// Leads each record and tells the reader which fields follow, so a code and the function that
// writes its record must change together.
enum RecordCode { ROAD = 2, AREA = 3, BUILDING = 4, LINE_MESH = 5 };

/// One style of the tile, in the order of its style list, and the layer rule that recognises it.
struct Paint {
    // Kind and Type together are the key by which StyleIndex finds an entry; Kind alone is not
    // unique, since RIVER appears twice.
    FeatureKind Kind;
    MapLayer Layer;
    GmmLayerType Type;
    // ARGB with full alpha. Within one type the colours must stay distinct, because a layer rule
    // tells styles apart by colour.
    uint32_t Color;
    // Written by WriteRoad alone, so it stays 0 for areas, railways and waterways.
    int RoadPriority = 0;
};

// An entry's position is the index that records carry: PARK is 0, HIGHWAY is 7 and DRAIN, the
// last, is 25. Entries may be added or moved freely, as the style list, the indices and the rules
// are all derived from this array.
constexpr Paint PALETTE[] = {
    {FeatureKind::PARK, MapLayer::LANDUSE, GmmLayerType::AREA, 0xFFB7DFA8},
    {FeatureKind::FOREST, MapLayer::LANDUSE, GmmLayerType::AREA, 0xFF8FC48A},
    {FeatureKind::GARDEN, MapLayer::LANDUSE, GmmLayerType::AREA, 0xFFC3E4B2},
    {FeatureKind::GRASS, MapLayer::LANDUSE, GmmLayerType::AREA, 0xFFCFE8BC},
    {FeatureKind::PITCH, MapLayer::LANDUSE, GmmLayerType::AREA, 0xFFA5D8B9},
    {FeatureKind::RIVER, MapLayer::WATER, GmmLayerType::AREA, 0xFF9CC5E8},
    {FeatureKind::LAKE, MapLayer::WATER, GmmLayerType::AREA, 0xFFA6CDEC},
    {FeatureKind::HIGHWAY, MapLayer::ROADS, GmmLayerType::ROAD, 0xFFF0A860, 128},
    {FeatureKind::MAJOR_ROAD, MapLayer::ROADS, GmmLayerType::ROAD, 0xFFF8DC8C, 80},
    {FeatureKind::MINOR_ROAD, MapLayer::ROADS, GmmLayerType::ROAD, 0xFFFFFFFF, 48},
    {FeatureKind::PATH, MapLayer::ROADS, GmmLayerType::ROAD, 0xFFD8C8A8, 16},
    {FeatureKind::RAILWAY, MapLayer::TRANSIT, GmmLayerType::ROAD, 0xFF707078},
    {FeatureKind::WATER, MapLayer::WATER, GmmLayerType::AREA, 0xFF8EBFE6},
    {FeatureKind::CEMETERY, MapLayer::LANDUSE, GmmLayerType::AREA, 0xFFB9D3B0},
    {FeatureKind::SCHOOL, MapLayer::LANDUSE, GmmLayerType::AREA, 0xFFF0E4D0},
    {FeatureKind::HOSPITAL, MapLayer::LANDUSE, GmmLayerType::AREA, 0xFFF2D8D8},
    {FeatureKind::INDUSTRIAL, MapLayer::LANDUSE, GmmLayerType::AREA, 0xFFE0D8E4},
    {FeatureKind::SAND, MapLayer::LANDUSE, GmmLayerType::AREA, 0xFFF4E8B8},
    {FeatureKind::PARKING, MapLayer::LANDUSE, GmmLayerType::AREA, 0xFFE4E4E4},
    {FeatureKind::FARMLAND, MapLayer::LANDUSE, GmmLayerType::AREA, 0xFFE8ECC0},
    {FeatureKind::GLACIER, MapLayer::LANDUSE, GmmLayerType::AREA, 0xFFF4F8FC},
    // Waterways are lines of the water layer, which the map reads by their stroke as it reads railways.
    {FeatureKind::RIVER, MapLayer::WATER, GmmLayerType::ROAD, 0xFF7FB2E0},
    {FeatureKind::CANAL, MapLayer::WATER, GmmLayerType::ROAD, 0xFF86B8E2},
    {FeatureKind::STREAM, MapLayer::WATER, GmmLayerType::ROAD, 0xFF93C0E6},
    {FeatureKind::DITCH, MapLayer::WATER, GmmLayerType::ROAD, 0xFF9AC4E8},
    {FeatureKind::DRAIN, MapLayer::WATER, GmmLayerType::ROAD, 0xFFA0C8EA},
};

/// Beyond the list for buildings, which have no style. A river is painted once as an area and once as a line.
size_t StyleIndex(FeatureKind kind, GmmLayerType type)
{
    // RIVER gives 5 as an area and 21 as a line. A pair that is not listed gives the end of the
    // array, 26, which is one past the last style.
    const auto found =
        std::ranges::find_if(PALETTE, [&](const Paint& paint) { return paint.Kind == kind && paint.Type == type; });
    return size_t(found - std::begin(PALETTE));
}

void WriteStyle(DataOutput& out, const Paint& paint)
{
    // A fill is a count and a colour, whereas a stroke carries width, dashes and caps as well. The
    // reader takes the fields in this order, so none can be left out even when zero.
    if (paint.Type == GmmLayerType::AREA)
        out.Byte(Style::FILL).VarInt(1).Number(paint.Color);
    else
        out.Byte(Style::STROKE)
            .VarInt(1)
            .Number(paint.Color)
            .Byte(/* width */ 4)
            .VarInt(/* dashes */ 0)
            .Byte(/* caps */ 0);
}

void WritePoints(DataOutput& out, std::span<const TownTile::Point> points)
{
    // Counts points, not coordinates: one triangle writes 3 and then six numbers.
    out.VarInt(points.size());
    for (const TownTile::Point point : points)
        out.Number(point.X).Number(point.Y);
}

void WriteStyleIndices(DataOutput& out, FeatureKind kind, GmmLayerType type)
{
    out.VarInt(StyleIndex(kind, type)).VarInt(0);
}

/// No rank, no attributes, no id, no providers.
void WriteRecordEnd(DataOutput& out)
{
    out.Byte(0).Number<int32_t>(0).VarInt(0);
}

// The layer, not the kind, decides between an area and a building. A building's record has extra
// fields in two places, before and after the exterior edges, hence the two separate checks. The
// height of an area is dropped.
void WriteShape(DataOutput& out, const TownTile::Shape& shape)
{
    const bool isBuilding = shape.Layer == MapLayer::BUILDINGS;
    WritePoints(out.VarInt(isBuilding ? BUILDING : AREA), shape.Triangles);
    if (isBuilding)
        out.VarInt(/* solid vertices */ 0).VarInt(/* solid indices */ 0);
    out.Run(shape.ExteriorEdges);
    if (isBuilding)
        out.VarInt(shape.HeightMeters).VarInt(/* base height */ 0);
    WriteStyleIndices(out, shape.Kind, GmmLayerType::AREA);
    WriteRecordEnd(out);
}

void WriteRoad(DataOutput& out, const TownTile::Line& line)
{
    WritePoints(out.VarInt(ROAD), line.Points);
    WriteStyleIndices(out, line.Kind, GmmLayerType::ROAD);
    // The number of label groups. A nameless road writes 0 and nothing more, so the priority
    // follows at once.
    out.VarInt(line.Name.empty() ? 0 : 1);
    if (!line.Name.empty())
        out.VarInt(/* elements */ 1).Byte(LabelGroup::TEXT).String(line.Name);
    // HIGHWAY, for example, is entry 7 and gives 128. A kind drawn on the roads layer therefore
    // needs a PALETTE entry of type ROAD.
    out.VarInt(At(PALETTE, int64_t(StyleIndex(line.Kind, GmmLayerType::ROAD))).RoadPriority);
    WriteRecordEnd(out);
}

// Unrolls a polyline into separate segments: points A, B, C become A, B, B, C, so n points give
// 2(n - 1). Neither the name nor a priority is written.
void WriteLineMesh(DataOutput& out, const TownTile::Line& line)
{
    std::vector<TownTile::Point> segments;
    // Starting at 1 leaves no segments for an empty line or a single point. The record is still
    // written, which keeps the tile's record count true.
    for (size_t i = 1; i < line.Points.size(); ++i)
        segments.insert(segments.end(), {line.Points[i - 1], line.Points[i]});
    WritePoints(out.VarInt(LINE_MESH), segments);
    WriteStyleIndices(out, line.Kind, GmmLayerType::ROAD);
    WriteRecordEnd(out);
}

} // namespace

Bytes EncodeVectorTile(const TownTile& tile)
{
    DataOutput out;
    out.Number(Format::BundleUtils::MAGIC).VarInt(tile.Coord.Zoom()).VarInt(tile.Coord.X()).VarInt(tile.Coord.Y());
    out.Byte(COPYRIGHT_YEAR_MINUS_2K).VarInt(tile.Copyright.empty() ? 0 : 1);
    if (!tile.Copyright.empty())
        out.String(tile.Copyright);
    out.VarInt(/* providers */ 1).String(tile.Copyright.empty() ? ATTRIBUTION : tile.Copyright);
    out.VarInt(std::size(PALETTE));
    for (const Paint& paint : PALETTE)
        WriteStyle(out, paint);
    out.VarInt(/* style ids */ 0);

    // Holds because each shape and each line writes exactly one record below, even when it is
    // empty.
    out.VarInt(tile.Shapes.size() + tile.Lines.size());
    for (const TownTile::Shape& shape : tile.Shapes)
        WriteShape(out, shape);
    // Only lines of the roads layer carry a name and a priority; railways and waterways become
    // plain segments.
    for (const TownTile::Line& line : tile.Lines)
        (line.Layer == MapLayer::ROADS ? WriteRoad : WriteLineMesh)(out, line);
    return out.VarInt(/* updates */ 0).Take();
}

MapProto::TEMP::GmmSettings TownLayerRules()
{
    MapProto::TEMP::GmmSettings settings;
    for (const Paint& paint : PALETTE) {
        // The mask leaves alpha out of the comparison, so 0xFFB7DFA8 is matched as B7DFA8. The
        // casts carry bare numbers across, so both pairs of enums must number their members alike.
        settings.LayerRules.push_back({.Type = paint.Type,
                                       .FillColors = {{.ColorArgb = paint.Color, .ColorMaskArgb = 0x00FFFFFF}},
                                       .Layer = static_cast<MapProto::TEMP::MapLayer>(paint.Layer),
                                       .Kind = static_cast<MapProto::TEMP::FeatureKind>(paint.Kind)});
    }
    return settings;
}

} // namespace Sandbox::Tiles
