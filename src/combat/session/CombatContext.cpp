/*
 * Holds the description of one fight and turns it into the two requests that depend on it, the
 * join at the start and the rewards at the end. A Prepare method wipes the previous fight's
 * fields, fills in those of its own kind of fight and refuses the fight when a character it must
 * look up has no combat template. The combat type then decides which fields the two request
 * builders read, so the type and its fields have to be set together.
 */
#include "combat/session/CombatContext.h"

#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/characters/IMapCharacterData.h"
#include "map/api/regions/spawn/IMapRegionPOIManager.h"
#include "map/api/space/MapUtility.h"
#include "protocol/combatv2/CombatV2Rpc.h"
#include "raid/api/records/MapRaidData.h"

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;
using Type = CombatV2::CombatV2Proto_CombatType;

/// The patrol id that a join sends for a fight without one.
constexpr int64_t NO_PATROL_ID = -1;

} // namespace

void CombatContext::Describe(TypeBuilder<CombatContext>& type)
{
    type.Inject(&CombatContext::m_combatTemplates);
}

void CombatContext::Reset()
{
    m_combatType = Type::COMBAT_TYPE_UNSET;
    m_playerCharacter = Protos::Common::Character::CHARACTER_UNSET;
    m_enemyCharacter = Protos::Common::Character::CHARACTER_UNSET;
    // Gives up only this context's share of the enemy data; whoever took the pointer from
    // EnemyMapCharacterData keeps it alive.
    m_enemyMapCharacterData.reset();
    m_raidID.reset();
    m_regionID.clear();
    m_regionCoordinates.reset();
    m_playerCharacterTemplateID.clear();
    m_enemyCharacterTemplateID.clear();
    m_enemySpawnpointID.reset();
    m_enemySpawnCycle.reset();
    m_raidEnemyID.reset();
}

// Adds the remote flag to what Reset covers. PrepareRaidCombat starts with this one because it
// takes no such flag and would otherwise keep the last fight's; the other Prepare methods set the
// flag themselves right after Reset.
void CombatContext::Clear()
{
    Reset();
    m_isRemoteCombat = false;
}

// An empty result means the character has no template, which makes the Prepare methods fail.
std::optional<std::string> CombatContext::TemplateIdOf(Protos::Common::Character character) const
{
    const CombatCharacter* combatTemplate = m_combatTemplates->TryGetCharacter(character);
    if (!combatTemplate)
        return std::nullopt;
    return combatTemplate->CombatTemplateId;
}

// The enemy must not be null, as its data is read without a check. If the player's template is
// missing, Clear takes back what was filled in, except for the values that Reset leaves.
bool CombatContext::PrepareCombat(Protos::Common::Character playerCharacter,
                                  std::shared_ptr<const IMapCharacterData> enemyCharacter, LatLng regionCoordinates,
                                  CombatTypeValue combatType, Protos::Tutorial::Tutorial tutorial,
                                  bool isRaidInSameRegion, bool isRemoteCombat, int64_t beaconID)
{
    Reset();
    m_isRaidInTheSameRegion = isRaidInSameRegion;
    m_isRemoteCombat = isRemoteCombat;
    // Only an unset type is derived from the enemy: a patrol gives COMBAT_TYPE_PATROL_STANDARD,
    // any other enemy COMBAT_TYPE_STANDARD. A type the caller chose, such as
    // COMBAT_TYPE_TUTORIAL_STANDARD, stays as it is.
    if (combatType == Type::COMBAT_TYPE_UNSET)
        combatType = enemyCharacter->IsEnemyPatrol() ? Type::COMBAT_TYPE_PATROL_STANDARD : Type::COMBAT_TYPE_STANDARD;
    m_combatType = combatType;
    m_regionID = enemyCharacter->RegionID();
    m_regionCoordinates = regionCoordinates;
    m_playerCharacter = playerCharacter;
    m_enemyCharacter = enemyCharacter->Character();
    // For a patrol the spawnpoint id doubles as the patrol id. The join reads it from this field,
    // the rewards request from m_enemySpawnpointID, which is set further down.
    m_mapPatrolId = enemyCharacter->SpawnpointID();
    m_tutorial = tutorial;
    m_beaconID = beaconID;
    const std::optional<std::string> templateId = TemplateIdOf(playerCharacter);
    if (!templateId) {
        Clear();
        return false;
    }
    m_playerCharacterTemplateID = *templateId;
    m_enemySpawnpointID = enemyCharacter->SpawnpointID();
    m_enemySpawnCycle = enemyCharacter->SpawnCycle();
    // The pointer is moved last, because the lines above still read the enemy through it.
    m_enemyMapCharacterData = std::move(enemyCharacter);
    return true;
}

bool CombatContext::PrepareCombat(Protos::Common::Character playerCharacter,
                                  std::shared_ptr<const IMapCharacterData> enemyCharacter, const MapPOIInfo& poi,
                                  CombatTypeValue combatType, Protos::Tutorial::Tutorial tutorial,
                                  bool isRaidInSameRegion, bool isRemoteCombat, int64_t beaconID)
{
    // Only the coordinates of the point of interest are used; the region id still comes from the
    // enemy's data.
    return PrepareCombat(playerCharacter, std::move(enemyCharacter), poi.Coordinates, combatType, tutorial,
                         isRaidInSameRegion, isRemoteCombat, beaconID);
}

bool CombatContext::PrepareDebugCombat(Protos::Common::Character playerCharacter,
                                       Protos::Common::Character enemyCharacter, bool isRemoteCombat)
{
    Reset();
    m_isRemoteCombat = isRemoteCombat;
    m_combatType = Type::COMBAT_TYPE_DEBUG_STANDARD;
    m_playerCharacter = playerCharacter;
    m_enemyCharacter = enemyCharacter;
    const std::optional<std::string> playerTemplateId = TemplateIdOf(playerCharacter);
    const std::optional<std::string> enemyTemplateId = TemplateIdOf(enemyCharacter);
    // Both templates are required, since the debug join sends the player's and the enemy's. No
    // region is set, so that join carries no map object.
    if (!playerTemplateId || !enemyTemplateId) {
        Clear();
        return false;
    }
    m_playerCharacterTemplateID = *playerTemplateId;
    m_enemyCharacterTemplateID = *enemyTemplateId;
    return true;
}

bool CombatContext::PrepareRaidCombat(const MapRaidData& raid, Protos::Common::Character playerCharacter,
                                      const RaidEnemyData& enemy)
{
    Clear();
    m_combatType = Type::COMBAT_TYPE_RAID;
    m_regionID = raid.RegionInfo.ID;
    m_regionCoordinates = raid.RegionInfo.Coordinates;
    m_playerCharacter = playerCharacter;
    m_enemyCharacter = enemy.Character;
    // A value in this field is what makes IsRaid true.
    m_raidID = raid.ID;
    m_raidEnemyID = enemy.RaidEnemyID;
    const std::optional<std::string> templateId = TemplateIdOf(playerCharacter);
    if (!templateId) {
        // Reset is enough here, because Clear has already dropped the remote flag at the top.
        Reset();
        return false;
    }
    m_playerCharacterTemplateID = *templateId;
    return true;
}

CombatV2::JoinNpcCombatV2Proto CombatContext::GetJoinCombatProto() const
{
    CombatV2::JoinNpcCombatV2Proto join;
    // The region fields are filled in only when the fight has a region, so the request does not
    // carry an empty id or a made-up centre.
    if (!m_regionID.empty())
        join.MapObjectId = m_regionID;
    if (m_regionCoordinates)
        join.MapObjectCenter = VertexProtoExtensions::ToVertexProto(*m_regionCoordinates);
    switch (m_combatType) {
    case Type::COMBAT_TYPE_STANDARD:
        join.SetCombatParams({
            .CombatCharacterV2TemplateId = m_playerCharacterTemplateID,
            .CharacterSpawnpointId = m_enemySpawnpointID.value_or(0),
            .SpawnCycle = m_enemySpawnCycle.value_or(0),
            .BeaconId = m_beaconID,
        });
        break;
    case Type::COMBAT_TYPE_RAID:
        join.SetRaidParams({.RaidId = m_raidID.value_or(0), .RaidEnemyId = m_raidEnemyID.value_or(0)});
        break;
    case Type::COMBAT_TYPE_DEBUG_STANDARD:
        join.SetDebugParams({
            .CombatCharacterV2TemplateId = m_playerCharacterTemplateID,
            .NpcCombatCharacterV2TemplateId = m_enemyCharacterTemplateID,
        });
        break;
    // A patrol enemy with spawnpoint id 42 joins with PatrolId 42. Without an id the join sends
    // -1, unlike the spawnpoint and raid ids above, which fall back to 0.
    case Type::COMBAT_TYPE_PATROL_STANDARD:
        join.SetPatrolParams({
            .CombatCharacterV2TemplateId = m_playerCharacterTemplateID,
            .PatrolId = m_mapPatrolId.value_or(NO_PATROL_ID),
        });
        break;
    default:
        // Tutorial fights join through a request of their own.
        break;
    }
    return join;
}

CombatV2::GetCombatRewardsV2Proto CombatContext::GetCombatRewardsProto(const std::string& combatId) const
{
    CombatV2::GetCombatRewardsV2Proto rewards{.CombatId = combatId};
    // Shared by the fights that belong to a region. Types that fall to the default, such as a
    // debug fight, ask for their rewards with the combat id alone.
    const auto addMapObject = [&] {
        if (m_regionCoordinates)
            rewards.MapObjectCenter = VertexProtoExtensions::ToVertexProto(*m_regionCoordinates);
        rewards.MapObjectId = m_regionID;
    };
    switch (m_combatType) {
    case Type::COMBAT_TYPE_STANDARD:
        addMapObject();
        rewards.SetCombatParams(
            {.CharacterSpawnpointId = m_enemySpawnpointID.value_or(0), .SpawnCycle = m_enemySpawnCycle.value_or(0)});
        break;
    case Type::COMBAT_TYPE_PATROL_STANDARD:
        addMapObject();
        rewards.SetPatrolParams({.PatrolId = m_enemySpawnpointID.value_or(0)});
        break;
    // This is the origin that VXCombatService::TryGetRewards looks for when it puts the tutorial
    // into the rewards signal.
    case Type::COMBAT_TYPE_TUTORIAL_STANDARD:
        addMapObject();
        rewards.SetTutorialParams({.Tutorial = m_tutorial});
        break;
    // A raid sets no origin parameters, so TryGetRewards treats it as a fight without a tutorial.
    case Type::COMBAT_TYPE_RAID:
        addMapObject();
        break;
    default:
        break;
    }
    return rewards;
}

} // namespace Tavro
