#pragma once

#include "engine/scene/Component.h"
#include "map/tiles/decode/FeatureKind.h"

#include <string>

namespace Tavro {

class MapTile;

/// Makes one mesh for each new tile, from the tile's features, and hands it to the tile under its id.
class ITileBuilder : public virtual Object {
public:
    virtual void OnTileCreated(MapTile& tile) = 0;
    virtual void OnTileDestroyed(MapTile& tile) = 0;
};

/// A tile builder placed in the scene. It asks the map module for its layer when it starts.
class TileBuilderBase : public Component, public ITileBuilder {
public:
    using MapLayer = Veltrix::Platform::Maps::Feature::MapLayer;

    static void Describe(TypeBuilder<TileBuilderBase>& type);

    const std::string& ID() const { return m_id; }
    /// None is UNDEFINED.
    virtual MapLayer Layer() const = 0;
    void OnTileDestroyed(MapTile&) override {}

protected:
    void OnStart() override;

private:
    std::string m_id;
};

} // namespace Tavro
