#pragma once

#include "engine/math/Vector.h"
#include "map/tiles/decode/FeatureKind.h"

#include <optional>
#include <span>
#include <string>

// Lengths are in tile edges: a tile covers 0 to 1 on x (east) and z (north). A feature's lists belong to the
// tile that holds it (`MapTile::AddFeature`), and last as long as the tile.

namespace Veltrix::Platform::Maps::Feature {

/// One thing on a tile. Decoders fill it; everybody else sees it as const.
struct MapTileFeature {
    struct LabelInfo {
        int32_t Priority = 0;
        int32_t MinZoom = 0;
        int32_t MaxZoom = 0;
        float PosX = 0;
        float PosY = 0;
        std::string Text;
    };

    MapTileFeature(FeatureKind kind, MapLayer layer);
    virtual ~MapTileFeature() = default;
    virtual std::string ToString() const;

    const FeatureKind Kind;
    const MapLayer Layer;
    LabelInfo Label;
};

/// Places without extent.
struct PointFeature final : MapTileFeature {
    PointFeature(FeatureKind kind, MapLayer layer, std::span<const Vector3> points);
    std::string ToString() const override;

    std::span<const Vector3> Points;
};

/// Lines that lie one after the other in `Points`.
struct LinearFeature final : MapTileFeature {
    LinearFeature(FeatureKind kind, MapLayer layer, std::span<const Vector3> points,
                  std::span<const int32_t> lineStrips);
    std::string ToString() const override;

    std::span<const Vector3> Points;
    std::span<const int32_t> LineStrips; ///< The point count of each line; may be 0 or 1.
};

/// A filled shape, three points to a triangle.
struct AreaFeature final : MapTileFeature {
    AreaFeature(FeatureKind kind, MapLayer layer, std::span<const Vector3> points, std::span<const int32_t> indices,
                std::span<const int32_t> exteriorEdges);
    std::string ToString() const override;

    std::span<const Vector3> Points;
    std::span<const int32_t> Indices;
    /// One mask for each triangle: bit n says that the edge leaving its point n is on the outline.
    std::span<const int32_t> ExteriorEdges;
};

/// A footprint, laid out like an area, with its heights.
struct BuildingFeature final : MapTileFeature {
    BuildingFeature(FeatureKind kind, MapLayer layer, std::span<const Vector3> points, std::span<const int32_t> indices,
                    std::span<const int32_t> exteriorEdges, float height, float baseHeight = 0);
    std::string ToString() const override;

    std::span<const Vector3> Points;
    std::span<const int32_t> Indices;
    std::span<const int32_t> ExteriorEdges;
    float Height;
    float BaseHeight;
};

/// A text of a label tile. Its position is in that tile's pixels, not in tile edges.
struct LabelFeature final : MapTileFeature {
    using MapTileFeature::MapTileFeature;

    std::optional<std::string> Name;
    int32_t Priority = 0;
    int32_t PositionX = 0;
    int32_t PositionY = 0;
    int32_t MinZoom = 0;
    int32_t MaxZoom = 0;
};

} // namespace Veltrix::Platform::Maps::Feature
