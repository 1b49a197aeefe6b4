#pragma once

#include "map/tiles/kit/tiles/TileBuilderBase.h"

namespace VeltrixLabs::Client {

using Tiles::Client::TileBuilderBase;
namespace PlatformMaps = Veltrix::Platform::Maps;

/// The ground under one tile, as authored in its template.
class GroundSegment final : public Component {
public:
    static void Describe(TypeBuilder<GroundSegment>& type);

    const std::shared_ptr<PlatformMaps::MapTile>& Tile() const { return m_tile; }
    void SetTile(std::shared_ptr<PlatformMaps::MapTile> tile) { m_tile = std::move(tile); }

private:
    std::shared_ptr<PlatformMaps::MapTile> m_tile;
};

/// Lays a ground segment under every tile.
class GroundBuilder final : public TileBuilderBase {
public:
    static void Describe(TypeBuilder<GroundBuilder>& type);

    void OnTileCreated(const std::shared_ptr<PlatformMaps::MapTile>& tile, Transform& root) override;

    Ref<GroundSegment> groundPrefab;
};

} // namespace VeltrixLabs::Client
