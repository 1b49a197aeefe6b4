#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "map/tiles/decode/FeatureKind.h"
#include "map/tiles/kit/Namespace.h"

#include <memory>

namespace Veltrix::Platform::Maps {
class MapTile;
}

namespace VeltrixLabs::Tiles::Client {

namespace PlatformMaps = Veltrix::Platform::Maps;
using PlatformMaps::Feature::MapLayer;

/// Fills a new tile's object from the features of one map layer.
class ITileBuilder {
public:
    virtual ~ITileBuilder() = default;
    virtual MapLayer Layer() const = 0;
    /// `root` is the tile's object, scaled to the tile: features lie from 0 to 1 on its x and z.
    virtual void OnTileCreated(const std::shared_ptr<PlatformMaps::MapTile>& tile, Transform& root) = 0;
};

/// A tile builder placed through scene data.
class TileBuilderBase : public Component, public ITileBuilder {
public:
    static void Describe(TypeBuilder<TileBuilderBase>& type);

    MapLayer Layer() const override { return mapLayer; }
    /// Nothing calls it.
    virtual void OnTileDeleted(const std::shared_ptr<PlatformMaps::MapTile>& tile);
    /// Asks the map module for this builder's layer.
    void Initialize();

    MapLayer mapLayer = MapLayer::UNDEFINED;
};

} // namespace VeltrixLabs::Tiles::Client
