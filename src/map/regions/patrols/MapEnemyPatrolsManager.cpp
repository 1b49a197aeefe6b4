/*
 * Reads roaming patrols out of region messages for the shared patrol manager: whether a message
 * counts, and its id, path node, character and record. ProtoIsValid has to accept a message before
 * the other readers see it, because they dereference the region and its patrol unchecked. A patrol
 * that turns active gets a walking model only if the local option asks for it.
 */
#include "map/regions/patrols/MapEnemyPatrolsManager.h"

#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "core/options/GameOptions.h"
#include "map/api/space/IMapManager.h"
#include "map/api/space/MapUtility.h"
#include "map/regions/characters/MapCharacterData.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/path/Path.h"
#include "protocol/patrol/Patrol.h"

namespace Tavro {

namespace Map = Protos::Map;

// Type and result must both match: a lost standard patrol fight gives false, and so does a win in
// another type of combat.
bool MapPatrols::IsWonPatrolFight(const CombatDidFinishSignal& signal)
{
    return signal.CombatType() == Protos::CombatV2::CombatV2Proto_CombatType::COMBAT_TYPE_PATROL_STANDARD
           && signal.Result == Protos::CombatV2::CombatV2Proto_CombatResult::COMBAT_RESULT_WIN;
}

void MapEnemyPatrolDataFactoryImpl::Describe(TypeBuilder<MapEnemyPatrolDataFactoryImpl>& type)
{
    type.Inject(&MapEnemyPatrolDataFactoryImpl::m_tileManager).Inject(&MapEnemyPatrolDataFactoryImpl::m_signalBus);
}

std::unique_ptr<MapEnemyPatrolCharacter> MapEnemyPatrolDataFactoryImpl::Create(std::shared_ptr<IMapCharacterData> data)
{
    return MapPatrols::Make<MapEnemyPatrolCharacter, MapEnemyPathHandler>(std::move(data), m_tileManager, m_signalBus);
}

void MapEnemyPatrolsManager::Describe(TypeBuilder<MapEnemyPatrolsManager>& type)
{
    // Optional, because OnSignalFired treats missing options like the switch being off.
    type.Inject(&MapEnemyPatrolsManager::m_options, Optional);
}

bool MapEnemyPatrolsManager::ProtoIsValid(const Map::ClientMapObjectProto& proto) const
{
    const auto region = proto.GameRegion();
    if (!region || region->Disabled || !region->Patrol)
        return false;
    const auto& info = region->Patrol->PatrolInfo.OrDefault();
    // The end is exclusive: a patrol that ends at 12:00 is refused at 12:00. The start isn't
    // tested, so a patrol that has yet to set out is accepted.
    return !info.EncounterCompleted && ServerTime::UTCNow() < TimeUtility::ServerUnixTimeToUTC(info.PatrolEndMs);
}

int64_t MapEnemyPatrolsManager::GetPatrolTypeId(const Map::ClientMapObjectProto& proto) const
{
    return proto.GameRegion()->Patrol->PatrolInfo.OrDefault().PatrolId;
}

bool MapEnemyPatrolsManager::TryGetPathInfo(const Map::ClientMapObjectProto& proto,
                                            std::optional<MapEnemyPathInfo>& info) const
{
    const auto& patrol = proto.GameRegion()->Patrol->PatrolInfo.OrDefault();
    // The centre is a world position as of this call. If the map's origin moves later, the stored
    // node has to move with it, which MapPatrolCharacter::ShiftBy passes on to the path handler.
    const Vector3 centre = m_mapManager->GeoToWorldPosition(VertexProtoExtensions::ToLatLng(proto.Center.Get()));
    // One message gives one node, tagged with its region's id, while the times are those of the
    // patrol. This reader has no failing case, so the info is filled on each call.
    info = MapEnemyPathInfo{.PatrolId = patrol.PatrolId,
                            .TimeStart = TimeUtility::ServerUnixTimeToUTC(patrol.PatrolStartMs),
                            .TimeEnd = TimeUtility::ServerUnixTimeToUTC(patrol.PatrolEndMs),
                            .MapPathNode = MapPathNode(patrol.PathNode.OrDefault(), proto.Id, centre)};
    return true;
}

Protos::Common::Character MapEnemyPatrolsManager::GetPatrolCharacter(const Map::ClientMapObjectProto& proto) const
{
    return proto.GameRegion()->Patrol->PatrolInfo.OrDefault().PatrolDisplayInfo.OrDefault().Character;
}

std::shared_ptr<IMapCharacterData>
MapEnemyPatrolsManager::GetMapCharacterData(const Map::ClientMapObjectProto& proto) const
{
    return std::make_shared<MapCharacterData>(*proto.GameRegion()->Patrol, proto.Id);
}

void MapEnemyPatrolsManager::OnSignalFired(const PatrolStateDidChangeSignal& signal)
{
    // The order matters: the signal's character and the options are tested for null before either
    // is used. Patrols turning inactive are ignored here.
    if (!signal.IsActive || !signal.PatrolCharacter || !m_options || !m_options->CurrentOptions().DebugShowPatrols)
        return;
    const int64_t id = signal.PatrolCharacter->PatrolId();
    // Checked so that a signal for a patrol this manager doesn't hold can't start loading a model.
    if (m_patrollables.contains(id))
        CreateNewCharacterObjectAsync(signal.PatrolCharacter->MapCharacterData()->Character(), id);
}

} // namespace Tavro
