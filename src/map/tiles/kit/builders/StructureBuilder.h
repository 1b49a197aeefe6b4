#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"
#include "foundation/tarrow/values/Range.h"
#include "map/tiles/kit/tiles/TileBuilderBase.h"

namespace Veltrix::Platform::Maps::Feature {
struct BuildingFeature;
}

namespace VeltrixLabs::Client {

using Tiles::Client::TileBuilderBase;
namespace PlatformMaps = Veltrix::Platform::Maps;

/// Buildings as footprints raised to their height, with walls down to the ground along their outline.
class StructureBuilder final : public TileBuilderBase {
public:
    // The exterior-edge bits of a triangle: the edges from its first, second and third point.
    static constexpr int32_t BIT_0 = 1;
    static constexpr int32_t BIT_1 = 2;
    static constexpr int32_t BIT_2 = 4;

    static void Describe(TypeBuilder<StructureBuilder>& type);

    void OnTileCreated(const std::shared_ptr<PlatformMaps::MapTile>& tile, Transform& root) override;
    Ref<SceneObject> Build(const PlatformMaps::Feature::BuildingFeature& buildingData, Transform& tileRoot,
                           ShadowMode shadowCastingMode) const;
    /// `verts` hold a triangle to each three points, and `exteriorEdges` a mask to each triangle.
    static std::unique_ptr<Mesh> GenerateWallMesh(std::span<const Vector3> verts,
                                                  std::span<const int32_t> exteriorEdges, float height);

    Tarrow::Range scaleRange{0, 1};
    Ref<Material> buildingMaterial;
    ShadowMode shadowCastingMode = ShadowMode::On;
};

} // namespace VeltrixLabs::Client
