#pragma once

#include "di/Installer.h"

#include <vector>

namespace Tavro {

class GameStateObjectToggler;
class MapTile;
class TileBuilderBase;

/// Binds the map's tiles: the tile manager, its pool of tile objects, and the builders in their authored order.
class MapTileInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MapTileInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    std::vector<Ref<TileBuilderBase>> m_tileBuilders;
    std::vector<Ref<GameStateObjectToggler>> m_injectableObjects;
    Ref<MapTile> m_mapTilePrefab;
};

} // namespace Tavro
