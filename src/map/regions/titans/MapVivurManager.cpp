/*
 * Runs vivurs from region messages to walking characters. The manager accepts a region's message
 * while its vivur has not ended and turns it into a path info with one stop, under the vivur's id.
 * The path handler finds the stop that counts now and places the vivur from it, and the character
 * fires signals when its activity or its readiness for interaction changes. The manager listens
 * for the first of these to create the model. The remaining classes keep track of vivur regions
 * and pass on selections.
 */
#include "map/regions/titans/MapVivurManager.h"

#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "map/api/space/MapUtility.h"
#include "map/regions/characters/MapCharacterData.h"
#include "protocol/path/Path.h"
#include "protocol/vivur/Vivur.h"

#include <algorithm>

namespace Tavro {

namespace Map = Protos::Map;

bool MapVivurPathHandler::PathIsActive() const
{
    return m_mapEnemyPathInfo && m_mapEnemyPathInfo->IsActive();
}

bool MapVivurPathHandler::PathHasExpired() const
{
    // A missing path info counts as expired. The end moment itself does not: expiry begins just
    // after TimeEnd.
    return !m_mapEnemyPathInfo || ServerTime::UTCNow() > m_mapEnemyPathInfo->TimeEnd;
}

bool MapVivurPathHandler::IsInteractable() const
{
    return m_currentNode && m_currentNode->IsInteractable();
}

bool MapVivurPathHandler::IsTraveling() const
{
    return m_currentNode && m_currentNode->IsTraveling();
}

// Returns the first stop that is active or being travelled from, or else a closed stop with no
// next region, so a vivur at the end of its path keeps a place to stand. The pointer leads into
// m_currentPath and is good only while the path keeps that element.
const MapPathNode* MapVivurPathHandler::FindCurrentNode()
{
    const DateTime now = ServerTime::UTCNow();
    for (const auto& [index, node] : m_currentPath) {
        const bool isMoving = node.IsActive() || node.IsTraveling();
        if (!isMoving && !(node.ClosingTime < now && node.NextRegionId.empty()))
            continue;
        if (isMoving && m_tileManager) {
            // If the next region has no tile, the position found earlier stays in place.
            if (const Ref<IVoronoiTile> next = m_tileManager->TryGetTile(node.NextRegionId))
                m_nextRegionPosition = next->GetCenterPointOnTile();
        }
        return &node;
    }
    return nullptr;
}

bool MapVivurPathHandler::TryGetEnemyPositionAndRotation(Vector3& position, Vector3& forward)
{
    // A vivur stands out its stop, then walks from its end until it arrives at the next region.
    UpdateCurrentNode();
    // Without a current stop there are no times to walk between, so the vivur is placed as
    // standing, with empty times. The node is refreshed above because IsTraveling reads it too.
    if (!m_currentNode)
        return PlaceOnPath({0, 0, -1}, false, {}, {}, position, forward);
    return PlaceOnPath({0, 0, -1}, IsTraveling(), m_currentNode->EndTime, m_currentNode->ArrivalTimeNextRegion,
                       position, forward);
}

void MapVivurCharacter::UpdateState()
{
    const bool isActive = m_mapEnemyPathHandler->PathIsActive();
    if (isActive != m_patrolIsActive) {
        // The new state is stored before the signal goes out, so a listener that leads back into
        // this method does not fire the same change twice.
        m_patrolIsActive = isActive;
        m_signalBus->Fire(VivurStateDidChangeSignal{.Vivur = this, .IsActive = isActive});
    }
    // Interaction needs an active path, a valid position and a stop that allows it. When the path
    // of an interactable vivur ends, both signals fire: first the inactive state, then the lost
    // interactability.
    const bool isInteractable = isActive && m_hasValidPosition && m_mapEnemyPathHandler->IsInteractable();
    if (isInteractable != m_patrolIsInteractable) {
        m_patrolIsInteractable = isInteractable;
        m_signalBus->Fire(VivurInteractabilityDidChangeSignal{.Vivur = this, .IsInteractable = isInteractable});
    }
}

void MapVivurCharacterDataFactoryImpl::Describe(TypeBuilder<MapVivurCharacterDataFactoryImpl>& type)
{
    type.Inject(&MapVivurCharacterDataFactoryImpl::m_tileManager)
        .Inject(&MapVivurCharacterDataFactoryImpl::m_signalBus);
}

std::unique_ptr<MapVivurCharacter> MapVivurCharacterDataFactoryImpl::Create(std::shared_ptr<IMapCharacterData> data)
{
    return MapPatrols::Make<MapVivurCharacter, MapVivurPathHandler>(std::move(data), m_tileManager, m_signalBus);
}

// The gate for the methods below, which follow GameRegion() and Vivur without a check and so need
// a message that has passed here.
bool MapVivurManager::ProtoIsValid(const Map::ClientMapObjectProto& proto) const
{
    const auto region = proto.GameRegion();
    if (!region || region->Disabled || !region->Vivur)
        return false;
    return ServerTime::UTCNow() < TimeUtility::ServerUnixTimeToUTC(region->Vivur->VivurInfo.OrDefault().VivurEndMs);
}

// The same id goes into PatrolId below, so the messages of several regions can belong to one
// vivur.
int64_t MapVivurManager::GetPatrolTypeId(const Map::ClientMapObjectProto& proto) const
{
    return proto.GameRegion()->Vivur->VivurInfo.OrDefault().VivurId;
}

bool MapVivurManager::TryGetPathInfo(const Map::ClientMapObjectProto& proto,
                                     std::optional<MapEnemyPathInfo>& info) const
{
    const auto& vivur = proto.GameRegion()->Vivur->VivurInfo.OrDefault();
    const Vector3 centre = m_mapManager->GeoToWorldPosition(VertexProtoExtensions::ToLatLng(proto.Center.Get()), 0);
    // Each message describes a single stop: the node takes the region's id and its centre in world
    // space, while start and end are those of the whole vivur.
    info = MapEnemyPathInfo{.PatrolId = vivur.VivurId,
                            .TimeStart = TimeUtility::ServerUnixTimeToUTC(vivur.VivurStartMs),
                            .TimeEnd = TimeUtility::ServerUnixTimeToUTC(vivur.VivurEndMs),
                            .MapPathNode = MapPathNode(vivur.PathNode.OrDefault(), proto.Id, centre)};
    return true;
}

Protos::Common::Character MapVivurManager::GetPatrolCharacter(const Map::ClientMapObjectProto&) const
{
    // All vivurs share one character, so the message is not read.
    return Protos::Common::Character::CHARACTER_VIVUR_EVIL_BRENNIC;
}

std::shared_ptr<IMapCharacterData> MapVivurManager::GetMapCharacterData(const Map::ClientMapObjectProto& proto) const
{
    return std::make_shared<MapCharacterData>(*proto.GameRegion()->Vivur, proto.Id);
}

void MapVivurManager::RemovePatrol(int64_t id)
{
    // Fired before the base removes the patrol, so that listeners can still use the vivur. An
    // unknown id fires nothing.
    if (const Ref<IMapPatrolCharacter> vivur = TryGetPatrol(id))
        m_signalBus->Fire(VivurWillDespawnSignal{.Vivur = vivur});
    MapPatrolManager::RemovePatrol(id);
}

void MapVivurManager::OnSignalFired(const VivurStateDidChangeSignal& signal)
{
    // Only a path that becomes active needs a model; the end of a path is ignored here.
    if (!signal.IsActive || !signal.Vivur)
        return;
    const int64_t id = signal.Vivur->PatrolId();
    // A vivur that this manager does not hold, or no longer holds, gets no model.
    if (m_patrollables.contains(id))
        CreateNewCharacterObjectAsync(signal.Vivur->MapCharacterData()->Character(), id);
}

void VivurLocations::Describe(TypeBuilder<VivurLocations>& type)
{
    type.Field<&VivurLocations::m_VivurRegionIDs>();
}

bool VivurLocations::IsVivurLocation(const std::string& regionID) const
{
    // A linear search for an exact match; MapRegionVivurManager keeps its results in a set, so
    // later lookups need not repeat it.
    return std::find(m_VivurRegionIDs.begin(), m_VivurRegionIDs.end(), regionID) != m_VivurRegionIDs.end();
}

void MapRegionVivurManager::Describe(TypeBuilder<MapRegionVivurManager>& type)
{
    type.Inject(&MapRegionVivurManager::m_vivurLocations);
}

void MapRegionVivurManager::OnSignalFired(const MapRegionWillUpdateSignal& signal)
{
    if (!signal.Proto)
        return;
    // Removal needs no location check, since erasing an absent id does nothing. The authored list
    // is consulted only on Added, so a location put in later does not count for a region already
    // known until that region is added again.
    if (signal.UpdateType == MapRegionUpdateType::Removed)
        m_vivurCache.erase(signal.Proto->Id);
    else if (signal.UpdateType == MapRegionUpdateType::Added && m_vivurLocations->IsVivurLocation(signal.Proto->Id))
        m_vivurCache.insert(signal.Proto->Id);
}

void VivurSelectionHandler::Describe(TypeBuilder<VivurSelectionHandler>& type)
{
    type.Field<&VivurSelectionHandler::m_vivur>(Optional).Inject(&VivurSelectionHandler::m_signalBus);
}

void VivurSelectionHandler::OnSelected(Vector3 /*selectionPosition*/)
{
    // The signal carries the patrol id rather than the object; without a vivur set, the tap does
    // nothing.
    if (m_vivur)
        m_signalBus->Fire(VivurDidSelectSignal{m_vivur->PatrolId()});
}

} // namespace Tavro
