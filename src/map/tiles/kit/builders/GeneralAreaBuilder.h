#pragma once

#include "engine/graphics/Renderer.h"
#include "map/tiles/kit/tiles/TileBuilderBase.h"

namespace Veltrix::Platform::Maps::Feature {
struct AreaFeature;
}

namespace VeltrixLabs::Client {

using Tiles::Client::TileBuilderBase;
namespace PlatformMaps = Veltrix::Platform::Maps;
using PlatformMaps::Feature::FeatureKind;

/// Flat areas of the chosen kinds, lying on the tile.
class GeneralAreaBuilder : public TileBuilderBase {
public:
    static void Describe(TypeBuilder<GeneralAreaBuilder>& type);

    void OnTileCreated(const std::shared_ptr<PlatformMaps::MapTile>& tile, Transform& root) override;
    /// Named "<nameBase>:<kind>".
    virtual Ref<SceneObject> Build(const PlatformMaps::Feature::AreaFeature& data, Transform& tileRoot);

    std::string nameBase = "Area";
    Ref<Material> material;
    std::vector<FeatureKind> features = {FeatureKind::ANY};
    ShadowMode shadowCastingMode = ShadowMode::On;
};

/// Parks, built as any area is; a class of its own so that scene data can tell them apart.
class ParkBuilder final : public GeneralAreaBuilder {
public:
    static void Describe(TypeBuilder<ParkBuilder>& type);
};

} // namespace VeltrixLabs::Client
