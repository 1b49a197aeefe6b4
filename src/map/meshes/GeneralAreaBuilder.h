#pragma once

#include "engine/math/Vector.h"
#include "map/meshes/TileBuilderBase.h"

#include <vector>

namespace Tavro {

/// Lays the land-use areas of a tile flat, as one mesh, at once on the main thread; their ground coordinates are
/// their UVs.
class GeneralAreaBuilder final : public TileBuilderBase {
public:
    using FeatureKind = Veltrix::Platform::Maps::Feature::FeatureKind;

    static void Describe(TypeBuilder<GeneralAreaBuilder>& type);

    MapLayer Layer() const override { return m_layer; }
    void OnTileCreated(MapTile& tile) override;

private:
    MapLayer m_layer = MapLayer::LANDUSE;
    std::vector<FeatureKind> m_features{FeatureKind::ANY};
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uvs;
    std::vector<int32_t> m_indices;
};

} // namespace Tavro
