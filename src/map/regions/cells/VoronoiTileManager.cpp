#include "map/regions/cells/VoronoiTileManager.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/regions/MapRegionUpdateType.h"
#include "map/space/IMapManager.h"
#include "map/space/MapObjectTransform.h"
#include "map/space/MapUtility.h"
#include "protocol/map/MapObject.h"
#include "signals/MapSignals.h"

namespace Tavro {

using Corvane::SharedProtos::Map::ClientMapObjectProto;

void VoronoiTile::Describe(TypeBuilder<VoronoiTile>& type)
{
    type.NoMembers();
}

void VoronoiTile::Reinitialize(const ClientMapObjectProto& proto, const IMapManager& mapManager)
{
    const Vector3 centre = mapManager.GeoToWorldPosition(VertexProtoExtensions::ToLatLng(proto.Center.Get()));
    const Ref<Transform> parent = GetTransform().Parent();
    GetTransform().SetLocalPosition(parent ? parent->InverseTransformPoint(centre).WithY(0) : centre);
    m_regionID = proto.Id;
    m_borderVertices.clear();
    if (const auto region = proto.GameRegion()) {
        for (const auto& vertex : region->Vertices)
            m_borderVertices.push_back(mapManager.GeoToWorldPosition(VertexProtoExtensions::ToLatLng(vertex)) - centre);
    }
}

bool VoronoiTile::IsOverlapping(Vector3 worldPosition) const
{
    if (m_borderVertices.empty())
        return false;
    const Vector3 p = worldPosition - GetTransform().Position();
    for (size_t i = 0; i < m_borderVertices.size(); ++i) {
        const Vector3 a = m_borderVertices[i];
        const Vector3 b = m_borderVertices[(i + 1) % m_borderVertices.size()];
        if ((p.z - a.z) * (b.x - a.x) - (p.x - a.x) * (b.z - a.z) > 0)
            return false;
    }
    return true;
}

Vector3 VoronoiTile::GetCenterPointOnTile(std::optional<Vector3> offset) const
{
    return GetTransform().Position() + offset.value_or(Vector3::Zero());
}

void VoronoiTileManager::Describe(TypeBuilder<VoronoiTileManager>& type)
{
    type.Inject(&VoronoiTileManager::m_mapManager)
        .Inject(&VoronoiTileManager::m_container)
        .Inject(&VoronoiTileManager::m_cellParent, InjectId{"VoronoiMeshParent"}, Optional);
}

Ref<IVoronoiTile> VoronoiTileManager::TryGetTile(const std::string& regionId) const
{
    const auto found = m_tileByRegion.find(regionId);
    return found == m_tileByRegion.end() ? nullptr : Ref<IVoronoiTile>(found->second);
}

void VoronoiTileManager::OnSignalFired(const MapRegionWillUpdateSignal& signal)
{
    if (!signal.Proto)
        return;
    if (signal.UpdateType == MapRegionUpdateType::Removed)
        Remove(signal.Proto->Id);
    else
        Show(*signal.Proto);
}

void VoronoiTileManager::Show(const ClientMapObjectProto& proto)
{
    Ref<VoronoiTile>& tile = m_tileByRegion[proto.Id];
    if (!tile) {
        const Ref<SceneObject> cell = SceneObject::Create("Cell " + proto.Id, m_cellParent.Get());
        m_container->AddComponent<MapObjectTransform>(*cell);
        tile = cell->AddComponent<VoronoiTile>();
        m_tiles.push_back(tile);
    }
    tile->Reinitialize(proto, *m_mapManager);
}

void VoronoiTileManager::Remove(const std::string& regionId)
{
    const auto found = m_tileByRegion.find(regionId);
    if (found == m_tileByRegion.end())
        return;
    const Ref<VoronoiTile> tile = found->second;
    m_tileByRegion.erase(found);
    std::erase_if(m_tiles, [&](const Ref<IVoronoiTile>& kept) { return kept.Get() == tile.Get(); });
    if (tile)
        Destroy(Ref<SceneObject>(&tile->GetSceneObject()));
}

} // namespace Tavro
