#include "map/regions/characters/MapCharacterData.h"

#include "characters/loadout/CharacterLoadout.h"
#include "foundation/tarrow/values/HashCode.h"
#include "map/space/MapUtility.h"
#include "protocol/map/MapObject.h"
#include "protocol/patrol/Patrol.h"
#include "protocol/vivur/Vivur.h"

namespace Tavro {
namespace {

/// Patrols and vivurs have no spawn cycle.
constexpr int64_t NO_SPAWN_CYCLE = -1;

} // namespace

MapCharacterData::MapCharacterData(const Protos::Map::CharacterMapObjectProto& proto, std::string regionID)
    : m_character(proto.CharacterDisplay.OrDefault().Character)
    , m_spawnActivateTime(DateTime::FromUnixMilliseconds(proto.SpawnActivateMs))
    , m_spawnStartTime(DateTime::FromUnixMilliseconds(proto.SpawnStartMs))
    , m_spawnEndTime(DateTime::FromUnixMilliseconds(proto.SpawnEndMs))
    , m_spawnCycle(proto.SpawnCycle)
    , m_spawnpointID(proto.CharacterSpawnpointId)
    , m_isEncounterFinished(proto.EncounterCompleted)
    , m_regionID(std::move(regionID))
    , m_spawnLocation(VertexProtoExtensions::ToLatLng(proto.SpawnLocation.OrDefault().Location.Get()))
    , m_difficulty(proto.CharacterDisplay.OrDefault().CharacterDifficulty)
{
}

MapCharacterData::MapCharacterData(const Protos::Map::PatrolMapObjectProto& proto, std::string regionID)
    : m_character(proto.PatrolInfo.OrDefault().PatrolDisplayInfo.OrDefault().Character)
    , m_spawnActivateTime(DateTime::FromUnixMilliseconds(proto.PatrolInfo.OrDefault().PatrolStartMs))
    , m_spawnStartTime(m_spawnActivateTime)
    , m_spawnEndTime(DateTime::FromUnixMilliseconds(proto.PatrolInfo.OrDefault().PatrolEndMs))
    , m_spawnCycle(NO_SPAWN_CYCLE)
    , m_spawnpointID(proto.PatrolInfo.OrDefault().PatrolId)
    , m_isEncounterFinished(proto.PatrolInfo.OrDefault().EncounterCompleted)
    , m_regionID(std::move(regionID))
    , m_isEnemyPatrol(true)
{
}

MapCharacterData::MapCharacterData(const Protos::Map::VivurMapObjectProto& proto, std::string regionID)
    : m_character(Protos::Common::Character::CHARACTER_VIVUR_EVIL_BRENNIC)
    , m_spawnActivateTime(DateTime::FromUnixMilliseconds(proto.VivurInfo.OrDefault().VivurStartMs))
    , m_spawnStartTime(m_spawnActivateTime)
    , m_spawnEndTime(DateTime::FromUnixMilliseconds(proto.VivurInfo.OrDefault().VivurEndMs))
    , m_spawnCycle(NO_SPAWN_CYCLE)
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

int32_t MapCharacterData::GetHashCode() const
{
    return Tarrow::HashCode::Get(m_spawnpointID, m_spawnCycle);
}

} // namespace Tavro
