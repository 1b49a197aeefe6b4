/*
 * Turns three kinds of server messages into one form of enemy record and answers whether that
 * enemy may stand on the map now. Each constructor flattens its message into the same fields, so
 * readers need not know which kind lies behind a record. After construction only the encounter
 * flag changes, and the spawn check reads it. The region details build their list of enemies from
 * the same records.
 */
#include "map/regions/characters/MapCharacterData.h"

#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "foundation/tarrow/values/HashCode.h"
#include "map/api/regions/details/RegionDetails.h"
#include "protocol/map/MapObject.h"
#include "protocol/map/MapObjectDetails.h"
#include "robots/loadout/CharacterLoadout.h"

namespace Tavro {

using namespace Corvane::SharedProtos;

MapCharacterData::MapCharacterData(const Map::CharacterMapObjectProto& proto, std::string regionID)
    : m_character(proto.CharacterDisplay.OrDefault().Character)
    , m_spawnActivateTime(TimeUtility::ServerUnixTimeToUTC(proto.SpawnActivateMs))
    , m_spawnStartTime(TimeUtility::ServerUnixTimeToUTC(proto.SpawnStartMs))
    , m_spawnEndTime(TimeUtility::ServerUnixTimeToUTC(proto.SpawnEndMs))
    , m_spawnCycle(proto.SpawnCycle)
    , m_spawnpointID(proto.CharacterSpawnpointId)
    , m_isEncounterFinished(proto.EncounterCompleted)
    , m_regionID(std::move(regionID))
    , m_difficulty(proto.CharacterDisplay.OrDefault().CharacterDifficulty)
{
    const Map::VertexProto& location = proto.SpawnLocation.OrDefault().Location.OrDefault();
    m_spawnLocation = {location.LatDegrees, location.LngDegrees};
}

// The message gives one start, which serves as activation and start alike, so a patrol can be
// valid from its first moment. Its cycle is fixed at -1, its location keeps the default and its
// difficulty stays empty.
MapCharacterData::MapCharacterData(const Map::PatrolMapObjectProto& proto, std::string regionID)
    : m_character(proto.PatrolInfo.OrDefault().PatrolDisplayInfo.OrDefault().Character)
    , m_spawnActivateTime(TimeUtility::ServerUnixTimeToUTC(proto.PatrolInfo.OrDefault().PatrolStartMs))
    , m_spawnStartTime(m_spawnActivateTime)
    , m_spawnEndTime(TimeUtility::ServerUnixTimeToUTC(proto.PatrolInfo.OrDefault().PatrolEndMs))
    , m_spawnCycle(-1)
    , m_spawnpointID(proto.PatrolInfo.OrDefault().PatrolId)
    , m_isEncounterFinished(proto.PatrolInfo.OrDefault().EncounterCompleted)
    , m_regionID(std::move(regionID))
    , m_isEnemyPatrol(true)
{
}

// Filled like a patrol, except that the robot is fixed here instead of read from the message. The
// patrol flag is set too, so that flag alone does not tell a vivur from a patrol.
MapCharacterData::MapCharacterData(const Map::VivurMapObjectProto& proto, std::string regionID)
    : m_character(Common::Character::CHARACTER_VIVUR_EVIL_BRENNIC)
    , m_spawnActivateTime(TimeUtility::ServerUnixTimeToUTC(proto.VivurInfo.OrDefault().VivurStartMs))
    , m_spawnStartTime(m_spawnActivateTime)
    , m_spawnEndTime(TimeUtility::ServerUnixTimeToUTC(proto.VivurInfo.OrDefault().VivurEndMs))
    , m_spawnCycle(-1)
    , m_spawnpointID(proto.VivurInfo.OrDefault().VivurId)
    , m_isEncounterFinished(proto.VivurInfo.OrDefault().EncounterCompleted)
    , m_regionID(std::move(regionID))
    , m_isEnemyPatrol(true)
{
}

std::string MapCharacterData::CombatCharacterTemplateID() const
{
    return CharacterExtensions::ToCombatTemplateID(m_character);
}

bool MapCharacterData::IsSpawnValid() const
{
    const DateTime now = ServerTime::UTCNow();
    // The end is exclusive: with activation at 10:00 and end at 11:00, 10:00 passes and 11:00 does
    // not. The start time plays no part.
    return !m_isEncounterFinished && now >= m_spawnActivateTime && now < m_spawnEndTime;
}

int32_t MapCharacterData::GetHashCode() const
{
    // Spawn point 7 is hashed with its cycle, so cycles 3 and 4 give different input; for patrols
    // and vivurs only the id varies.
    return Tarrow::HashCode::Get(m_spawnpointID, m_spawnCycle);
}

// The region details' record stands in the face; its enemies are records of the body, made here.
std::vector<std::shared_ptr<MapCharacterData>> RegionDetails::GetRegionCharacters() const
{
    std::vector<std::shared_ptr<MapCharacterData>> characters;
    if (!DetailsProto || !DetailsProto->GameRegion())
        return characters;
    // Every call makes new records, so finishing an encounter on one of them does not reach the
    // records of an earlier call.
    for (const Map::CharacterMapObjectProto& character :
         DetailsProto->GameRegion()->ClientGameRegion.OrDefault().Characters)
        characters.push_back(std::make_shared<MapCharacterData>(character, RegionID));
    return characters;
}

} // namespace Tavro
