#pragma once

#include "map/tiles/formats/VectorTileRecords.h"

// What the vector tile parser reports to. A `Set` with a `Want` is called only if that said yes.
// Spans are valid during the call. Coordinates are in 1/4096 of the tile's edge.

namespace Veltrix::Platform::Maps::Proto::TEMP {
struct LabelTile;
}

namespace Veltrix::Platform::Maps::Internal::Osm::Parse::Builders {

using Coordinates = std::span<const int16_t>;

/// What every built record carries. By default only the style is of interest.
class IRecordBuilder {
public:
    virtual ~IRecordBuilder() = default;

    virtual void SetStyleIndex(int32_t) {}
    virtual void SetStyleIdIndex(int32_t) {}
    virtual void SetRank(int32_t) {}
    virtual void SetAttributes(int32_t) {}
    virtual void SetServerId(const FeatureId&) {}
    virtual bool WantProviderIndices() { return false; }
    virtual void SetProviderIndices(std::span<const int64_t>) {}
    virtual void Build() = 0;
};

/// Receives one road.
class IRoadBuilder : public IRecordBuilder {
public:
    virtual bool WantCenterLine() = 0;
    virtual void SetCenterLine(Coordinates point2DVertices) = 0;
    virtual bool WantLabelGroups() { return false; }
    virtual void SetLabelGroups(std::span<const LabelGroup>) {}
    virtual void SetPriority(int32_t priority) = 0;
};

/// Receives one filled area.
class IAreaBuilder : public IRecordBuilder {
public:
    virtual bool WantTriangles() = 0;
    virtual void SetTriangles(Coordinates point2DVertices) = 0;
    virtual bool WantExteriorEdges() = 0;
    virtual void SetExteriorEdges(ByteView edges) = 0;
};

/// Receives one building: a footprint or a solid, never both.
class IBuildingBuilder : public IRecordBuilder {
public:
    virtual bool WantFootprintTriangles() = 0;
    virtual void SetFootprintTriangles(Coordinates point2DVertices) = 0;
    virtual bool WantBuildingTriangles() { return false; }
    virtual void SetBuildingTriangles(Coordinates /*point3DVertices*/, std::span<const int64_t> /*indices*/) {}
    virtual bool WantExteriorEdges() = 0;
    virtual void SetExteriorEdges(ByteView edges) = 0;
    virtual void SetHeight(int32_t meters) = 0;
    virtual void SetBaseHeight(int32_t meters) = 0;
};

/// Receives one set of loose segments.
class ILineMeshBuilder : public IRecordBuilder {
public:
    virtual bool WantSegments() = 0;
    virtual void SetSegments(Coordinates segments) = 0;
};

/// Receives the tile's labels.
class ILabelBuilder {
public:
    virtual ~ILabelBuilder() = default;
    virtual void Build(const Proto::TEMP::LabelTile& labelTile) = 0;
};

/// Receives one tile. A builder that it creates is valid until the next of its kind is created.
class IFeatureBuilder {
public:
    virtual ~IFeatureBuilder() = default;

    virtual void SetCopyrightYear(int32_t yearMinus2K) = 0;
    virtual bool WantLiteralCopyrights() { return true; }
    virtual void SetLiteralCopyrights(std::vector<std::string>) {}
    virtual bool WantFeatureProviders() { return true; }
    virtual void SetFeatureProviders(std::vector<std::string> providers) = 0;
    virtual bool WantStyles() { return true; }
    virtual void SetStyles(std::vector<Style> styles) = 0;
    virtual bool WantStyleIds() { return true; }
    virtual void SetStyleIds(std::vector<std::string>) {}
    virtual void RemoveFeature(const FeatureId&) {}

    virtual bool WantRoads() = 0;
    virtual IRoadBuilder& CreateRoadBuilder() = 0;
    virtual bool WantAreas() = 0;
    virtual IAreaBuilder& CreateAreaBuilder() = 0;
    virtual bool WantBuildings() = 0;
    virtual IBuildingBuilder& CreateBuildingBuilder() = 0;
    virtual bool WantLineMeshes() = 0;
    virtual ILineMeshBuilder& CreateLineMeshBuilder() = 0;
    virtual ILabelBuilder& CreateLabelBuilder() = 0;
    virtual void Build() = 0;
};

} // namespace Veltrix::Platform::Maps::Internal::Osm::Parse::Builders
