/*
 * Converts a parsed protobuf message into a new `MapTile`, feature by feature. `Process` takes
 * just the placement and label language from the builder, then walks the layers; `ParseFeature`
 * picks the geometry, the parse methods flatten it into lists, and `Make` adds the feature and its
 * label. Bad enum numbers and malformed triangle lists throw out of `Process`, so a partly filled
 * tile is never returned.
 */
#include "map/tiles/decode/MapTileDecoderV2.h"

#include "engine/base/Error.h"
#include "map/tiles/coordinates/Projections.h"
#include "map/tiles/decode/Decoding.h"
#include "map/tiles/pipeline/IMapTileBuilder.h"
#include "map/tiles/pipeline/MapTile.h"
#include "protocol/maps/Tile.h"

namespace Veltrix::Platform::Maps::Internal::Bundle::V2 {

using Feature::MapTileFeature;

namespace {

namespace EnumTranslator {

// The number is carried over unchanged, so both enums must give a layer the same number. The range
// check comes first, since the cast itself would accept a number that has no enumerator.
MapLayer LayerKindToMapLayer(Proto::LayerKind layerKind)
{
    if (layerKind < Proto::LayerKind::LAYER_UNDEFINED || layerKind > Proto::LayerKind::LAYER_DEBUG_TILE_BOUNDARIES)
        throw OutOfRangeError("layerKind: {} is no layer", int32_t(layerKind));
    return static_cast<MapLayer>(layerKind);
}

FeatureKind FeatureKindV2ToLegacy(Proto::FeatureKind featureKind)
{
    // OTHER (63) is a kind like any other: refusing it would lose every feature of a tile that holds one.
    if (featureKind < Proto::FeatureKind::KIND_UNDEFINED || featureKind > Proto::FeatureKind::KIND_SUBWAY)
        throw OutOfRangeError("featureKind: {} is no kind of feature", int32_t(featureKind));
    return static_cast<FeatureKind>(featureKind);
}

} // namespace EnumTranslator

// A word packs x in its low and y in its high 16 bits: 0x08000400 holds 1024 and 2048, or 0.25 and
// 0.5 of a tile edge.
void AppendPoints(std::vector<Vector3>& points, std::span<const uint32_t> coords)
{
    for (const uint32_t word : coords)
        points.push_back(Decoding::ToPoint(int32_t(word & 0xFFFF), int32_t(word >> 16)));
}

std::vector<Vector3> ToPoints(std::span<const uint32_t> coords)
{
    std::vector<Vector3> points;
    points.reserve(coords.size());
    AppendPoints(points, coords);
    return points;
}

/// Mesh builders go from an entry to its triangle, so there is exactly one for each.
std::vector<int32_t> ToExteriorEdges(const Proto::TriangleList& triangles)
{
    const size_t count = triangles.Coords.size() / 3;
    if (triangles.Coords.size() % 3 != 0 || triangles.ExteriorEdges.size() > count)
        throw FormatError("malformed triangle list of {} vertices and {} edge masks", triangles.Coords.size(),
                          triangles.ExteriorEdges.size());
    // Entries start at 0, so triangles past the end of the mask list get no outline edges: 6
    // vertices with 1 mask give 2 entries, the second 0.
    std::vector<int32_t> edges(count);
    std::ranges::copy(triangles.ExteriorEdges, edges.begin());
    return edges;
}

class TileDataV2 final : public MapTileDecoderData {
public:
    explicit TileDataV2(MapTileData tileData)
        : m_tileData(std::move(tileData))
        , m_tileHeightMeters(Osm::MapCoordinates::TileHeightMeters(m_tileData.Coord))
    {
    }

    std::optional<ProcessedTile> Process(IMapTileBuilder& builder) override
    {
        const auto message = Proto::MapTile::Parse(m_tileData.Data->TileDataBytes);
        const std::shared_ptr<const MapTile> placed = builder.GetBuiltTile();
        auto tile = std::make_shared<MapTile>(m_tileData.Coord.Index());
        tile->SetMapPosition(placed->Origin(), placed->Size(), placed->Level());
        // Set before the features are walked, because `ParseLabel` reads it.
        m_labelLanguage = builder.LabelLanguage();

        tile->BeginReceiveData();
        // The layer number is checked per feature, so a layer with a bad number but no features
        // passes.
        for (const Proto::Layer& layer : message.Layers) {
            for (const Proto::Feature& feature : layer.Features)
                ParseFeature(*tile, feature, EnumTranslator::LayerKindToMapLayer(layer.LayerKind));
        }
        tile->EndReceiveData();
        return ProcessedTile{std::move(tile)};
    }

private:
    void ParseFeature(MapTile& tile, const Proto::Feature& source, MapLayer layer) const
    {
        const Proto::Geometry& geometry = source.Geometry.OrDefault();
        const FeatureKind kind = EnumTranslator::FeatureKindV2ToLegacy(source.FeatureKind);
        // The first geometry present wins, in the order points, polylines, triangles.
        if (geometry.Points())
            return Make<Feature::PointFeature>(tile, source, kind, layer, ToPoints(geometry.Points()->Coords));
        if (geometry.Polylines())
            return ParsePolylines(tile, source, kind, layer, *geometry.Polylines());
        if (geometry.Triangles())
            return ParseTriangles(tile, source, kind, layer, *geometry.Triangles());
        throw OutOfRangeError("None: Feature being parsed needs some Geometry");
    }

    void ParsePolylines(MapTile& tile, const Proto::Feature& source, FeatureKind kind, MapLayer layer,
                        const Proto::PolylineList& list) const
    {
        // Lines are joined end to end and told apart by their counts: lines of 3 and 2 points give
        // 5 points and strips 3, 2.
        std::vector<Vector3> points;
        std::vector<int32_t> strips;
        for (const Proto::Polyline& line : list.Polylines) {
            AppendPoints(points, line.Coords);
            strips.push_back(static_cast<int32_t>(line.Coords.size()));
        }
        return Make<Feature::LinearFeature>(tile, source, kind, layer, points, strips);
    }

    void ParseTriangles(MapTile& tile, const Proto::Feature& source, FeatureKind kind, MapLayer layer,
                        const Proto::TriangleList& list) const
    {
        // Runs first because it rejects a vertex count that is not a multiple of 3;
        // `TriangleIndices` would leave the spare points out without notice.
        auto edges = ToExteriorEdges(list);
        auto points = ToPoints(list.Coords);
        auto indices = Decoding::TriangleIndices(points.size());
        // Either sign makes a building: metadata on another layer, or the buildings layer without
        // metadata, where the height comes from the default record.
        if (!source.BuildingMetadata() && layer != MapLayer::BUILDINGS)
            return Make<Feature::AreaFeature>(tile, source, kind, layer, points, indices, edges);

        const float height = Osm::MapCoordinates::MetersToTilePercent(
            m_tileHeightMeters, source.BuildingMetadata().OrDefault().HeightMeters);
        return Make<Feature::BuildingFeature>(tile, source, kind, layer, points, indices, edges, height);
    }

    template <class T, class... Arguments>
    void Make(MapTile& tile, const Proto::Feature& source, Arguments&&... arguments) const
    {
        T& feature = tile.AddFeature<T>(std::forward<Arguments>(arguments)...);
        // The label sits at the feature's first point, so `T` must have a `Points` list.
        if (source.Label)
            feature.Label = ParseLabel(*source.Label, At(feature.Points, 0));
    }

    MapTileFeature::LabelInfo ParseLabel(const Proto::Label& label, Vector3 position) const
    {
        // Tiles lie in the x-z plane, so z fills the label's second coordinate. Without a suitable
        // name the text is empty.
        return {label.Priority, label.MinZoom, label.MaxZoom,
                position.x,     position.z,    Decoding::ChooseName(label.Localizations, m_labelLanguage).value_or("")};
    }

    MapTileData m_tileData;
    // Must stay declared after `m_tileData`, whose coordinate its initialiser reads.
    double m_tileHeightMeters;
    std::optional<std::string> m_labelLanguage;
};

} // namespace

std::unique_ptr<MapTileDecoderData> MapTileDecoderV2::Decode(const MapTileData& tileData) const
{
    return tileData.Data ? std::make_unique<TileDataV2>(tileData) : nullptr;
}

} // namespace Veltrix::Platform::Maps::Internal::Bundle::V2
