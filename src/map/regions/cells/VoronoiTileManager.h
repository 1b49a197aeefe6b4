#pragma once

#include "engine/scene/Component.h"
#include "map/regions/IVoronoiTileManager.h"
#include "signals/ISignalListener.h"

#include <map>
#include <vector>

namespace Corvane::SharedProtos::Map {
struct ClientMapObjectProto;
}

namespace Engine {
class Transform;
}

namespace Di {
class Container;
}

namespace Tavro {

class IMapManager;
struct MapRegionWillUpdateSignal;

/// One region's cell: it stands at the region's centre and knows the region's outline around it.
class VoronoiTile final : public Component, public IVoronoiTile {
public:
    static void Describe(TypeBuilder<VoronoiTile>& type);

    const std::string& RegionID() const override { return m_regionID; }
    bool IsOverlapping(Vector3 worldPosition) const override;
    Vector3 GetCenterPointOnTile(std::optional<Vector3> offset = std::nullopt) const override;

    /// Places the cell at the region's centre and takes its outline.
    void Reinitialize(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto, const IMapManager& mapManager);

private:
    std::string m_regionID;
    std::vector<Vector3> m_borderVertices; ///< The outline, from the centre, in the order the region gives it.
};

/// Keeps a cell for every region that the map shows, in the order the regions came.
class VoronoiTileManager final : public IVoronoiTileManager, public ISignalListener<MapRegionWillUpdateSignal> {
public:
    static void Describe(TypeBuilder<VoronoiTileManager>& type);

    int TileCount() const override { return static_cast<int>(m_tiles.size()); }
    const std::vector<Ref<IVoronoiTile>>& Tiles() const override { return m_tiles; }
    Ref<IVoronoiTile> TryGetTile(const std::string& regionId) const override;
    void OnSignalFired(const MapRegionWillUpdateSignal& signal) override;

private:
    void Show(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto);
    void Remove(const std::string& regionId);

    Ref<IMapManager> m_mapManager;
    Ref<Di::Container> m_container;
    Ref<Engine::Transform> m_cellParent;
    std::map<std::string, Ref<VoronoiTile>> m_tileByRegion;
    std::vector<Ref<IVoronoiTile>> m_tiles;
};

} // namespace Tavro
