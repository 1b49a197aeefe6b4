/*
 * Gives features their constructors and their text form, and lists the feature kinds by name. The
 * constructors keep views of the point and index lists without copying them, so the lists must
 * outlive the feature. The texts give list lengths, not contents, and leave the label out.
 */
#include "map/tiles/decode/MapTileFeature.h"

#include "engine/base/Enum.h"

namespace Veltrix::Platform::Maps::Feature {

// The unnamed parameter just selects the overload by type. The table is built on the first call
// and kept for the rest of the program, so the returned span stays valid.
std::span<const EnumEntry> EnumTable(FeatureKind)
{
    // `ANY` lies beyond the numbers that are probed for names.
    static const std::vector<EnumEntry> entries = [] {
        // The sequence made from this runs from 0 to SUBWAY + 2, one short of COUNT.
        constexpr int COUNT = static_cast<int>(FeatureKind::SUBWAY) + 3;
        auto probed = Engine::Detail::ProbeEnum<FeatureKind>(std::make_integer_sequence<int, COUNT>{}, {});
        probed.push_back({static_cast<int64_t>(FeatureKind::ANY), "ANY"});
        return probed;
    }();
    return entries;
}

MapTileFeature::MapTileFeature(FeatureKind kind, MapLayer layer)
    : Kind(kind)
    , Layer(layer)
{
}

// Also serves `LabelFeature`, which has no override, so a label prints as a plain MapTileFeature
// without its name.
std::string MapTileFeature::ToString() const
{
    return fmt::format("[MapTileFeature: Kind={}, Layer={}]", Kind, Layer);
}

PointFeature::PointFeature(FeatureKind kind, MapLayer layer, std::span<const Vector3> points)
    : MapTileFeature(kind, layer)
    , Points(points)
{
}

std::string PointFeature::ToString() const
{
    return fmt::format("[PointFeature: Kind={}, Layer={}, Points={}]", Kind, Layer, Points.size());
}

LinearFeature::LinearFeature(FeatureKind kind, MapLayer layer, std::span<const Vector3> points,
                             std::span<const int32_t> lineStrips)
    : MapTileFeature(kind, layer)
    , Points(points)
    , LineStrips(lineStrips)
{
}

std::string LinearFeature::ToString() const
{
    // LineStrips is the number of lines: two lines of 3 and 2 points print Points=5, LineStrips=2.
    return fmt::format("[LinearFeature: Kind={}, Layer={}, Points={}, LineStrips={}]", Kind, Layer, Points.size(),
                       LineStrips.size());
}

AreaFeature::AreaFeature(FeatureKind kind, MapLayer layer, std::span<const Vector3> points,
                         std::span<const int32_t> indices, std::span<const int32_t> exteriorEdges)
    : MapTileFeature(kind, layer)
    , Points(points)
    , Indices(indices)
    , ExteriorEdges(exteriorEdges)
{
}

std::string AreaFeature::ToString() const
{
    // Two triangles from the protobuf decoder print Points=6, Indices=6, ExteriorEdges=2.
    return fmt::format("[AreaFeature: Kind={}, Layer={}, Points={}, Indices={}, ExteriorEdges={}]", Kind, Layer,
                       Points.size(), Indices.size(), ExteriorEdges.size());
}

BuildingFeature::BuildingFeature(FeatureKind kind, MapLayer layer, std::span<const Vector3> points,
                                 std::span<const int32_t> indices, std::span<const int32_t> exteriorEdges, float height,
                                 float baseHeight)
    : MapTileFeature(kind, layer)
    , Points(points)
    , Indices(indices)
    , ExteriorEdges(exteriorEdges)
    , Height(height)
    , BaseHeight(baseHeight)
{
}

std::string BuildingFeature::ToString() const
{
    return fmt::format(
        "[BuildingFeature: Kind={}, Layer={}, Points={}, Indices={}, ExteriorEdges={}, Height={}, BaseHeight={}]", Kind,
        Layer, Points.size(), Indices.size(), ExteriorEdges.size(), Height, BaseHeight);
}

} // namespace Veltrix::Platform::Maps::Feature
