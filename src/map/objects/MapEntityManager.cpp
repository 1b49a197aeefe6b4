/*
 * Keeps a local copy of the server's map objects and turns it into Added, Updated and Removed
 * signals. View, offset and region signals only move rectangles or raise flags; Tick then sends
 * the query, held back by the limit timer, and lets UpdateObjects test the held bounds against two
 * squares. The inner square decides what is active, the outer one what is kept at all. Replies go
 * through UpdateObject, which announces a change to an active object at once but leaves a new
 * object inactive until the next pass.
 */
#include "map/objects/MapEntityManager.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/space/IMapManager.h"
#include "map/api/space/MapInjectID.h"
#include "map/api/space/MapUtility.h"
#include "map/settings/MapSettings.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObject.h"
#include "protocol/map/MapObjectRpc.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

using Corvane::SharedProtos::Method;
using Corvane::SharedProtos::Map::MapQueryResponseProto;

std::string MapEntityManager::MapObjectInfo::ID() const
{
    return Proto ? Proto->Id : std::string();
}

void MapEntityManager::Describe(TypeBuilder<MapEntityManager>& type)
{
    type.Inject(&MapEntityManager::m_rpcManager)
        .Inject(&MapEntityManager::m_mapSettings)
        .Inject(&MapEntityManager::m_signalBus)
        .Inject(&MapEntityManager::m_mapManager)
        .Inject(&MapEntityManager::ViewID, InjectId{MapInjectIds::MapViewID});
}

MapEntityManager::MapEntityManager() = default;

void MapEntityManager::Initialize()
{
    // As if the limit had passed already, so that the first query is not held back.
    m_queryLimitTimer.Start(static_cast<float>(m_mapSettings->EntityQueryLimitTime().TotalSeconds()));
}

void MapEntityManager::Tick()
{
    if (m_queryPollTimer.HasElapsed(m_mapSettings->EntityQueryPollTime()))
        m_shouldQueryMapObjects = true;
    else if (!m_shouldQueryMapObjects) {
        // Held objects are tested again even when no query is due, since the view or a message may
        // have changed.
        if (m_shouldUpdateObjects)
            UpdateObjects();
        return;
    }
    // While the limit has not passed the flag stays set, so the query is delayed to a later Tick,
    // not lost.
    if (m_queryLimitTimer.HasElapsed(m_mapSettings->EntityQueryLimitTime()))
        QueryMapObjects();
    if (m_shouldUpdateObjects)
        UpdateObjects();
}

void MapEntityManager::QueryMapObjects()
{
    m_rpcManager->Send<Method::GET_MAP_OBJECTS>({}, {this, &MapEntityManager::OnMapObjects});
    // Cleared on sending, not on the reply, so a signal that comes while the request is under way
    // asks for another. Both timers restart, so the poll time counts from the last query, whatever
    // caused it.
    m_shouldQueryMapObjects = false;
    m_queryLimitTimer.Start();
    m_queryPollTimer.Start();
}

// An object missing from the reply is not removed; only UpdateObjects drops objects, by distance.
void MapEntityManager::OnMapObjects(const MapQueryResponseProto& reply)
{
    for (const auto& entity : reply.Entities) {
        // One entry that does not parse costs only itself, not the rest of the reply.
        try {
            UpdateObject(std::make_shared<const ClientMapObjectProto>(ClientMapObjectProto::Parse(entity.Payload)));
        } catch (const std::exception& error) {
            LogError("Map object {} does not parse: {}", entity.Key, error.what());
        }
    }
}

void MapEntityManager::UpdateObject(const ClientMapObjectProto& proto)
{
    UpdateObject(std::make_shared<const ClientMapObjectProto>(proto));
}

void MapEntityManager::UpdateObject(std::shared_ptr<const ClientMapObjectProto> proto)
{
    if (!proto)
        return;
    MapObjectInfo* held = m_activeObjects.TryGet(proto->Id);
    if (!held) {
        // The id and bounds are taken before the move, which leaves proto null.
        const std::string id = proto->Id;
        const Rect bounds = BoundsOf(*proto);
        m_activeObjects.emplace(id, MapObjectInfo(std::move(proto), bounds));
        m_shouldUpdateObjects = true;
        return;
    }
    // The newest message is kept, active or not: the first one would bring back, when the object is seen again or
    // looked up, a state that it has left since.
    held->Proto = proto;
    held->Bounds = BoundsOf(*proto);
    m_shouldUpdateObjects = true;
    // Sent before the new bounds are tested: an object that has moved out of view is Updated here
    // and Removed in the next UpdateObjects.
    if (held->IsActive)
        Dispatch(MapRegionUpdateType::Updated, held->Proto);
}

std::shared_ptr<const MapEntityManager::ClientMapObjectProto>
MapEntityManager::TryGetActiveObject(const std::string& id) const
{
    const MapObjectInfo* held = m_activeObjects.TryGet(id);
    return held && held->IsActive ? held->Proto : nullptr;
}

bool MapEntityManager::IsObjectActive(const std::string& id) const
{
    const MapObjectInfo* held = m_activeObjects.TryGet(id);
    return held && held->IsActive;
}

// The box grows from the centre, so it holds the centre even when the outline does not. Centre (5,
// 5) with vertices (0, 0) and (4, 8) gives (0, 0) to (5, 8).
Rect MapEntityManager::BoundsOf(const ClientMapObjectProto& proto) const
{
    Vector2 min = m_mapManager->GeoToWorldPosition(VertexProtoExtensions::ToLatLng(proto.Center.Get())).XZ();
    Vector2 max = min;
    // An object without a region has bounds of its centre alone.
    if (const auto region = proto.GameRegion()) {
        for (const auto& vertex : region->Vertices) {
            const Vector2 point = m_mapManager->GeoToWorldPosition(VertexProtoExtensions::ToLatLng(vertex)).XZ();
            min = Engine::Min(min, point);
            max = Engine::Max(max, point);
        }
    }
    return Rect::FromMinMax(min, max);
}

// The side is the full edge: 200 around (50, 10) gives (-50, -90) to (150, 110).
Rect MapEntityManager::SquareAround(Vector2 centre, double side) const
{
    const Vector2 half = Vector2{1, 1} * static_cast<float>(side / 2);
    return Rect::FromMinMax(centre - half, centre + half);
}

void MapEntityManager::OnSignalFired(const MapViewDidUpdateSignal& signal)
{
    if (signal.ViewID != ViewID)
        return;
    m_shouldQueryMapObjects = true;
    m_shouldUpdateObjects = true;
    const Vector2 centre =
        m_mapManager->GeoToWorldPosition(signal.ViewPoint.LatitudeDeg(), signal.ViewPoint.LongitudeDeg()).XZ();
    // The squares' sides are metres taken as world units.
    m_visibilityBounds = SquareAround(centre, m_mapSettings->GameAreaRadius().Meters());
    m_cacheBounds = SquareAround(centre, m_mapSettings->GameAreaCacheRadius().Meters());
}

void MapEntityManager::OnSignalFired(const WorldOffsetDidUpdateSignal& signal)
{
    const std::optional<Vector3> delta = signal.DeltaOffset();
    if (signal.ViewID != ViewID || !delta)
        return;
    // Squares and objects move by the same amount, so their overlaps stay as they were and no new
    // pass is asked for.
    const Vector2 move = delta->XZ();
    m_visibilityBounds.x += move.x;
    m_visibilityBounds.y += move.y;
    m_cacheBounds.x += move.x;
    m_cacheBounds.y += move.y;
    for (auto& [id, info] : m_activeObjects) {
        info.Bounds.x += move.x;
        info.Bounds.y += move.y;
    }
}

void MapEntityManager::OnSignalFired(const PlayerAvatarDidEnterRegionSignal&)
{
    m_shouldQueryMapObjects = true;
}

void MapEntityManager::UpdateObjects()
{
    // Cleared first, so that a request raised by a listener during the pass is kept for the next
    // Tick.
    m_shouldUpdateObjects = false;
    for (auto& [id, info] : m_activeObjects) {
        // With squares of side 100 and 200 around 0, an object at x = 30 is active, one at 70 is
        // held but inactive, and one at 120 is dropped.
        if (info.Bounds.Overlaps(m_cacheBounds)) {
            SetActive(info, info.Bounds.Overlaps(m_visibilityBounds));
        } else {
            // Erasing here would break the loop over the map, so the ids wait until it ends.
            // SetActive comes before the erase, so an active object is still announced as Removed.
            m_objectRemovalList.push_back(id);
            SetActive(info, false);
        }
    }
    for (const std::string& id : m_objectRemovalList)
        m_activeObjects.erase(id);
    m_objectRemovalList.clear();
}

void MapEntityManager::SetActive(MapObjectInfo& info, bool isActive)
{
    if (info.IsActive == isActive)
        return;
    // Set before the signals, so a listener that asks IsObjectActive gets the new state.
    info.IsActive = isActive;
    Dispatch(isActive ? MapRegionUpdateType::Added : MapRegionUpdateType::Removed, info.Proto);
}

void MapEntityManager::Dispatch(MapRegionUpdateType type, const std::shared_ptr<const ClientMapObjectProto>& proto)
{
    m_signalBus->Fire(MapRegionWillUpdateSignal{type, proto});
    m_signalBus->Fire(MapRegionDidUpdateSignal{type, proto});
}

} // namespace Tavro
