#pragma once

#include "combat/api/CombatSignals.h"
#include "map/api/regions/characters/IMapRegionCharacterManager.h"
#include "map/regions/characters/MapCharacterData.h"
#include "map/regions/spawner/MapRegionObjectManagerBase.h"

#include <memory>

namespace Tavro {

class IPostFtueCombatCharacterManager;
class MapCharacter;
class MapCharacterFactory;
class SignalBus;

/// Keeps the enemies that the server stands in each region, spawns their characters near the player, and marks an
/// enemy beaten after a won fight so that it goes.
class MapRegionCharacterManager final
    : public MapRegionObjectManagerBase<MapCharacterData, MapCharacter, std::shared_ptr<MapCharacterData>>,
      public IMapRegionCharacterManager,
      public ISignalListener<CombatDidFinishSignal> {
public:
    using CharacterDataPtr = std::shared_ptr<MapCharacterData>;

    static void Describe(TypeBuilder<MapRegionCharacterManager>& type);

    explicit MapRegionCharacterManager(RegionTarget spawnArea = RegionTarget::AllRegionsByRange)
        : m_spawnArea(spawnArea)
    {
    }

    uint32_t TickFrequency() const override;

    Ref<IMapCharacter> TryGetCharacter(const IMapCharacterData& data) const override;
    bool RemoveCharacter(IMapCharacter& character) override;
    /// Whether the region holds an enemy that may stand there now.
    bool IsRegionBlockedByCharacter(const std::string& regionId) const;
    /// Appends the region's enemies; false when it has none or no record.
    bool TryGetRegionCharacterData(const std::string& regionId,
                                   std::vector<std::shared_ptr<IMapCharacterData>>& characters) const;

    using MapRegionObjectManagerBase::OnSignalFired;
    void OnSignalFired(const CombatDidFinishSignal& signal) override;

protected:
    RegionTarget SpawnArea() const override { return m_spawnArea; }
    void GetInfo(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto,
                 std::vector<CharacterDataPtr>& infoList) override;
    Ref<MapCharacter> Spawn(const CharacterDataPtr& info) override;
    void Despawn(MapCharacter& character, bool destroyImmediately) override;
    bool CanSpawnObjectForInfoType(const CharacterDataPtr& info) const override;
    void OnSpawnedObjectCountChanged(const std::string& regionId, int count, int previousCount) override;

private:
    RegionTarget m_spawnArea;
    Ref<IPostFtueCombatCharacterManager> m_postFtueCombatManager;
    Ref<MapCharacterFactory> m_characterFactory;
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
