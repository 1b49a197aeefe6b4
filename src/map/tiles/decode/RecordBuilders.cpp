/*
 * Collects the fields of one tile record at a time and hands the finished record to the tile
 * builder. Record builders for geometry are reused: `Reset`, the setters, then `Build`, which
 * drops an empty record without notice. `Reset` must put back the fields a record may omit, or the
 * last record's values would carry over; clearing the lists keeps their memory for the next
 * record.
 */
#include "map/tiles/decode/RecordBuilders.h"

#include "map/tiles/decode/Decoding.h"
#include "protocol/maps/LabelTile.h"

namespace Veltrix::Platform::Maps::Internal::Osm::Parse::Builders {

namespace {

// Coordinates are x and y in turn; a spare last number is dropped, so 7 numbers give 3 points.
void ToPoints(Coordinates coordinates, std::vector<Vector3>& points)
{
    points.resize(coordinates.size() / 2);
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = Decoding::ToPoint(coordinates[2 * i], coordinates[2 * i + 1]);
}

} // namespace

void RoadBuilder::Reset()
{
    m_centerLine.clear();
    m_styleIndex = 0;
    m_priority = 0;
    m_attributes = 0;
}

void RoadBuilder::SetCenterLine(Coordinates point2DVertices)
{
    ToPoints(point2DVertices, m_centerLine);
}

void RoadBuilder::Build()
{
    const FeatureKind kind = m_decodeState.ClassifyRoad(m_styleIndex, m_priority, m_attributes).Kind;
    const auto pointCount = static_cast<int32_t>(m_centerLine.size());
    // A road is a single line, so its strip list is a view of this one local count, good only
    // until the call returns.
    if (kind != FeatureKind::UNDEFINED && pointCount > 0)
        m_handler.OnLinear(kind, m_centerLine, {&pointCount, 1});
}

void AreaBuilder::Reset()
{
    m_points.clear();
    m_exteriorEdges.clear();
    m_class = {};
}

void AreaBuilder::SetTriangles(Coordinates point2DVertices)
{
    ToPoints(point2DVertices, m_points);
}

void AreaBuilder::Build()
{
    // An area whose class is still undefined is dropped. `OnArea` takes no layer, so the `OnLayer`
    // call is what names it to the handler.
    if (m_class.Layer == MapLayer::UNDEFINED || !m_handler.OnLayer(m_class.Layer) || m_points.empty())
        return;
    // Refilled here for the current point count, which is why `Reset` leaves `m_indices` alone.
    Decoding::TriangleIndices(m_points.size(), m_indices);
    m_handler.OnArea(m_class.Kind, m_points, m_indices, m_exteriorEdges);
}

void BuildingBuilder::Reset()
{
    m_points.clear();
    m_exteriorEdges.clear();
    m_height = 0;
    m_baseHeight = 0;
}

void BuildingBuilder::SetFootprintTriangles(Coordinates point2DVertices)
{
    ToPoints(point2DVertices, m_points);
}

void BuildingBuilder::Build()
{
    if (m_points.empty())
        return;
    Decoding::TriangleIndices(m_points.size(), m_indices);
    m_handler.OnGmmBuilding(FeatureKind::COMMERCIAL, m_points, m_indices, m_exteriorEdges, m_height, m_baseHeight);
}

void LineMeshBuilder::Reset()
{
    m_centerLine.clear();
    m_strips.clear();
    m_styleIndex = 0;
}

void LineMeshBuilder::SetSegments(Coordinates segments)
{
    if (segments.size() % 4 != 0)
        throw FormatError("malformed line mesh, num_points ({}) not a multiple of 2", segments.size() / 2);

    m_centerLine.clear();
    // A strip with count 0 is open but has no start yet. It also tells `Build` that this method
    // ran, even for an empty list.
    m_strips.assign(1, 0);
    for (size_t i = 0; i < segments.size(); i += 4) {
        const Vector3 start = Decoding::ToPoint(segments[i], segments[i + 1]);
        // A segment that starts where the last one ended extends its strip. Segments (0,0)-(1,0),
        // (1,0)-(2,0), (5,5)-(6,5) give 5 points and strips 3, 2.
        if (i > 0 && start != m_centerLine.back())
            m_strips.push_back(0);
        if (m_strips.back() == 0) {
            m_centerLine.push_back(start);
            ++m_strips.back();
        }
        m_centerLine.push_back(Decoding::ToPoint(segments[i + 2], segments[i + 3]));
        ++m_strips.back();
    }
}

void LineMeshBuilder::Build()
{
    if (m_strips.empty())
        throw InvalidOperationError("SetSegments must be called before Build");
    const auto [layer, kind] = m_decodeState.ClassifyLineMesh(m_styleIndex);
    if (kind != FeatureKind::UNDEFINED && !m_centerLine.empty() && m_handler.OnLayer(layer))
        m_handler.OnLinear(kind, m_centerLine, m_strips);
}

void LabelBuilder::Build(const Proto::TEMP::LabelTile& labelTile)
{
    // A label that lacks one of its records throws here, and so fails its tile.
    for (const Proto::TEMP::Label& label : labelTile.Labels) {
        const auto& content = *label.Content;
        // Unwanted layers are skipped before the geometry is touched, so a label there may lack it
        // without failing the tile.
        if (!m_handler.OnLayer(static_cast<MapLayer>(content.Layer)))
            continue;
        const auto& geometry = *label.Geometry;
        m_handler.OnLabel(static_cast<FeatureKind>(content.FeatureKind),
                          Decoding::ChooseName(content.Localizations, m_handler.LabelLanguage()), label.Priority,
                          geometry.MinZoom, geometry.MaxZoom, geometry.Point->PixelX, geometry.Point->PixelY);
    }
}

} // namespace Veltrix::Platform::Maps::Internal::Osm::Parse::Builders
