#pragma once

#include "combat/api/session/IPreparableCombatContext.h"
#include "engine/object/Ref.h"
#include "map/tiles/kit/LatLng.h"

#include <memory>
#include <optional>
#include <string>

namespace Tavro {

class ICombatGameMasterTemplates;
struct MapPOIInfo;
struct MapRaidData;
struct RaidEnemyData;

/// Describes the fight that is about to start or is running. There is one, which each new fight overwrites: whoever
/// starts a fight prepares it, and the combat manager keeps it for the fight.
class CombatContext final : public IPreparableCombatContext {
public:
    using LatLng = VeltrixLabs::Client::LatLng;
    using CombatTypeValue = Protos::CombatV2::CombatV2Proto_CombatType;

    static void Describe(TypeBuilder<CombatContext>& type);

    CombatTypeValue CombatType() const override { return m_combatType; }
    Protos::Common::Character PlayerCharacter() const override { return m_playerCharacter; }
    Protos::Common::Character EnemyCharacter() const override { return m_enemyCharacter; }
    std::shared_ptr<const IMapCharacterData> EnemyMapCharacterData() const override { return m_enemyMapCharacterData; }
    std::optional<int64_t> RaidID() const override { return m_raidID; }
    bool IsRaid() const override { return m_raidID.has_value(); }
    Protos::Tutorial::Tutorial Tutorial() const override { return m_tutorial; }
    bool IsRemoteCombat() const override { return m_isRemoteCombat; }
    Protos::CombatV2::JoinNpcCombatV2Proto GetJoinCombatProto() const override;
    Protos::CombatV2::GetCombatRewardsV2Proto GetCombatRewardsProto(const std::string& combatId) const override;

    /// Read by the scene transition to pick the besieged combat scene.
    bool IsRaidInTheSameRegion() const override { return m_isRaidInTheSameRegion; }
    void SetIsRaidInTheSameRegion(bool isInSameRegion) { m_isRaidInTheSameRegion = isInSameRegion; }
    void SetCombatType(CombatTypeValue combatType) { m_combatType = combatType; }
    void SetPlayerCharacter(Protos::Common::Character character) { m_playerCharacter = character; }
    void SetEnemyCharacter(Protos::Common::Character character) { m_enemyCharacter = character; }
    void SetEnemyMapCharacterData(std::shared_ptr<const IMapCharacterData> data)
    {
        m_enemyMapCharacterData = std::move(data);
    }
    void SetRaidID(std::optional<int64_t> raidID) { m_raidID = raidID; }
    void SetTutorial(Protos::Tutorial::Tutorial tutorial) { m_tutorial = tutorial; }
    void SetIsRemoteCombat(bool isRemoteCombat) { m_isRemoteCombat = isRemoteCombat; }

    /// A fight against a map enemy in the region centred there. An unset type becomes a patrol's or a standing
    /// enemy's. False, and the context left unprepared, when the player's robot has no combat template.
    bool PrepareCombat(Protos::Common::Character playerCharacter,
                       std::shared_ptr<const IMapCharacterData> enemyCharacter, LatLng regionCoordinates,
                       CombatTypeValue combatType, Protos::Tutorial::Tutorial tutorial, bool isRaidInSameRegion,
                       bool isRemoteCombat, int64_t beaconID);
    /// The same, in the region of the point of interest.
    bool PrepareCombat(Protos::Common::Character playerCharacter,
                       std::shared_ptr<const IMapCharacterData> enemyCharacter, const MapPOIInfo& poi,
                       CombatTypeValue combatType, Protos::Tutorial::Tutorial tutorial, bool isRaidInSameRegion,
                       bool isRemoteCombat, int64_t beaconID);
    bool PrepareDebugCombat(Protos::Common::Character playerCharacter, Protos::Common::Character enemyCharacter,
                            bool isRemoteCombat) override;
    bool PrepareRaidCombat(const MapRaidData& raid, Protos::Common::Character playerCharacter,
                           const RaidEnemyData& enemy) override;
    void Clear();

private:
    /// Leaves the patrol, tutorial, beacon and raid-in-region values.
    void Reset();
    /// The first template of the robot.
    std::optional<std::string> TemplateIdOf(Protos::Common::Character character) const;

    CombatTypeValue m_combatType{};
    Protos::Common::Character m_playerCharacter{};
    Protos::Common::Character m_enemyCharacter{};
    std::shared_ptr<const IMapCharacterData> m_enemyMapCharacterData;
    std::optional<int64_t> m_raidID;
    bool m_isRaidInTheSameRegion = false;
    bool m_isRemoteCombat = false;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    std::string m_regionID;
    std::optional<LatLng> m_regionCoordinates;
    std::string m_playerCharacterTemplateID;
    std::string m_enemyCharacterTemplateID;
    std::optional<int64_t> m_enemySpawnpointID;
    std::optional<int64_t> m_enemySpawnCycle;
    std::optional<int64_t> m_raidEnemyID;
    std::optional<int64_t> m_mapPatrolId;
    Protos::Tutorial::Tutorial m_tutorial{};
    int64_t m_beaconID = 0;
};

} // namespace Tavro
