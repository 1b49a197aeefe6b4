#pragma once

#include "map/tiles/decode/DecodeState.h"
#include "map/tiles/formats/IFeatureBuilder.h"
#include "map/tiles/pipeline/IMapTileBuilder.h"

// Each of these collects one record of a vector tile, and in `Build` hands it to the tile builder as a feature.
// One of each kind serves all records of a tile: `Reset` readies it for the next and keeps its lists' memory.

namespace Veltrix::Platform::Maps::Internal::Osm::Parse::Builders {

/// Gives a record's builder its two collaborators.
template <class Interface>
class RecordBuilder : public Interface {
public:
    RecordBuilder(const DecodeState& decodeState, IMapTileBuilder& handler)
        : m_decodeState(decodeState)
        , m_handler(handler)
    {
    }

protected:
    const DecodeState& m_decodeState;
    IMapTileBuilder& m_handler;
};

/// A road: one strip, of the kind that the rules give it.
class RoadBuilder final : public RecordBuilder<IRoadBuilder> {
public:
    using RecordBuilder::RecordBuilder;
    void Reset();

    bool WantCenterLine() override { return true; }
    void SetCenterLine(Coordinates point2DVertices) override;
    void SetStyleIndex(int32_t styleIndex) override { m_styleIndex = styleIndex; }
    void SetPriority(int32_t priority) override { m_priority = priority; }
    void SetAttributes(int32_t attributes) override { m_attributes = attributes; }
    void Build() override;

private:
    std::vector<Vector3> m_centerLine;
    int32_t m_styleIndex = 0;
    int32_t m_priority = 0;
    int32_t m_attributes = 0;
};

/// An area, on the layer that the rules give it.
class AreaBuilder final : public RecordBuilder<IAreaBuilder> {
public:
    using RecordBuilder::RecordBuilder;
    void Reset();

    bool WantTriangles() override { return true; }
    void SetTriangles(Coordinates point2DVertices) override;
    bool WantExteriorEdges() override { return true; }
    void SetExteriorEdges(ByteView edges) override { m_exteriorEdges.assign(edges.begin(), edges.end()); }
    void SetStyleIndex(int32_t styleIndex) override { m_class = m_decodeState.ClassifyArea(styleIndex); }
    void Build() override;

private:
    std::vector<Vector3> m_points;
    std::vector<int32_t> m_indices;
    std::vector<int32_t> m_exteriorEdges;
    Classification m_class;
};

/// A footprint with heights. The format does not say what a building is for, so all are commercial.
class BuildingBuilder final : public RecordBuilder<IBuildingBuilder> {
public:
    using RecordBuilder::RecordBuilder;
    void Reset();

    bool WantFootprintTriangles() override { return true; }
    void SetFootprintTriangles(Coordinates point2DVertices) override;
    bool WantExteriorEdges() override { return true; }
    void SetExteriorEdges(ByteView edges) override { m_exteriorEdges.assign(edges.begin(), edges.end()); }
    void SetHeight(int32_t meters) override { m_height = m_decodeState.MetersToTilePercent(meters); }
    void SetBaseHeight(int32_t meters) override { m_baseHeight = m_decodeState.MetersToTilePercent(meters); }
    void Build() override;

private:
    std::vector<Vector3> m_points;
    std::vector<int32_t> m_indices;
    std::vector<int32_t> m_exteriorEdges;
    float m_height = 0;
    float m_baseHeight = 0;
};

/// Loose segments, chained into strips wherever one begins at the end of the last.
class LineMeshBuilder final : public RecordBuilder<ILineMeshBuilder> {
public:
    using RecordBuilder::RecordBuilder;
    void Reset();

    bool WantSegments() override { return true; }
    void SetSegments(Coordinates segments) override;
    void SetStyleIndex(int32_t styleIndex) override { m_styleIndex = styleIndex; }
    void Build() override;

private:
    std::vector<Vector3> m_centerLine;
    std::vector<int32_t> m_strips;
    int32_t m_styleIndex = 0;
};

/// All labels of a tile, in the player's language.
class LabelBuilder final : public RecordBuilder<ILabelBuilder> {
public:
    using RecordBuilder::RecordBuilder;

    void Build(const Proto::TEMP::LabelTile& labelTile) override;
};

} // namespace Veltrix::Platform::Maps::Internal::Osm::Parse::Builders
