/*
 * Holds what is known of one enemy, copied out of its message so that the record does not depend
 * on the message afterwards. The getters only read; finishing the encounter is the one change a
 * record takes once built.
 */
#pragma once

#include "map/api/regions/characters/IMapCharacterData.h"
#include "protocol/map/MapObjectFwd.h"

namespace Tavro {

/// An enemy that stands in a region, a patrol or a vivur, from the region's message and id.
class MapCharacterData final : public IMapCharacterData {
public:
    MapCharacterData(const Corvane::SharedProtos::Map::CharacterMapObjectProto& proto, std::string regionID);
    MapCharacterData(const Corvane::SharedProtos::Map::PatrolMapObjectProto& proto, std::string regionID);
    MapCharacterData(const Corvane::SharedProtos::Map::VivurMapObjectProto& proto, std::string regionID);

    Corvane::SharedProtos::Common::Character Character() const override { return m_character; }
    std::string CombatCharacterTemplateID() const override;
    VeltrixLabs::Client::LatLng SpawnLocation() const override { return m_spawnLocation; }
    DateTime SpawnActivateTime() const override { return m_spawnActivateTime; }
    DateTime SpawnStartTime() const override { return m_spawnStartTime; }
    DateTime SpawnEndTime() const override { return m_spawnEndTime; }
    int64_t SpawnCycle() const override { return m_spawnCycle; }
    bool IsEncounterFinished() const override { return m_isEncounterFinished; }
    int64_t SpawnpointID() const override { return m_spawnpointID; }
    bool IsSpawnValid() const override;
    const std::string& RegionID() const override { return m_regionID; }
    // True for vivurs as well as for patrols.
    bool IsEnemyPatrol() const override { return m_isEnemyPatrol; }
    std::optional<int32_t> Difficulty() const override { return m_difficulty; }
    // Nothing here clears the flag again, so this record fails the spawn check from then on, even
    // inside its time window.
    void FinishEncounter() override { m_isEncounterFinished = true; }
    /// Of spawn point and cycle.
    int32_t GetHashCode() const override;

private:
    Corvane::SharedProtos::Common::Character m_character{};
    // Must stay declared above the start time: members are initialized in declaration order, and
    // the patrol and vivur constructors copy the start from this one.
    DateTime m_spawnActivateTime;
    DateTime m_spawnStartTime;
    DateTime m_spawnEndTime;
    int64_t m_spawnCycle = 0;
    int64_t m_spawnpointID = 0;
    bool m_isEncounterFinished = false;
    std::string m_regionID;
    bool m_isEnemyPatrol = false;
    // Filled only from the message of an enemy standing in a region.
    VeltrixLabs::Client::LatLng m_spawnLocation;
    std::optional<int32_t> m_difficulty;
};

} // namespace Tavro
