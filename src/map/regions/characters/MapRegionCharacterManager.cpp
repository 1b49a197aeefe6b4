/*
 * Supplies the region spawner with enemy records and the characters made from them. Region
 * messages become records, a record becomes a character through the factory, and a change in the
 * number of spawned characters is announced as a signal. Queries read either the records or the
 * spawned characters, and the two can differ, since a record may exist without a character. A won
 * fight marks the stored record, which then no longer passes its spawn check.
 */
#include "map/regions/characters/MapRegionCharacterManager.h"

#include "account/api/ftue/IPostFtueCombatCharacterManager.h"
#include "combat/api/session/ICombatContext.h"
#include "map/regions/characters/MapCharacter.h"
#include "protocol/combatv2/CombatV2.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace CombatV2 = Protos::CombatV2;
namespace Map = Protos::Map;

void MapRegionCharacterManager::Describe(TypeBuilder<MapRegionCharacterManager>& type)
{
    type.Inject(&MapRegionCharacterManager::m_postFtueCombatManager, Optional)
        .Inject(&MapRegionCharacterManager::m_characterFactory)
        .Inject(&MapRegionCharacterManager::m_signalBus);
}

uint32_t MapRegionCharacterManager::TickFrequency() const
{
    return m_mapSettings->MapCharacterUpdateFrequency();
}

void MapRegionCharacterManager::GetInfo(const Map::ClientMapObjectProto& proto, std::vector<CharacterDataPtr>& infoList)
{
    const auto region = proto.GameRegion();
    // A disabled region adds no records, even if its message still lists enemies.
    if (!region || region->Disabled)
        return;
    for (const Map::CharacterMapObjectProto& character : region->Characters)
        infoList.push_back(std::make_shared<MapCharacterData>(character, proto.Id));
}

Ref<MapCharacter> MapRegionCharacterManager::Spawn(const CharacterDataPtr& info)
{
    return m_characterFactory->Create(info, m_mapManager->GeoToWorldPosition(info->SpawnLocation()));
}

// The request for immediate destruction is ignored: a character that is still there is asked to
// leave with its animation.
void MapRegionCharacterManager::Despawn(MapCharacter& character, bool /*destroyImmediately*/)
{
    if (character.GetLifetime().IsAlive() && !character.GetSceneObject().IsBeingDestroyed())
        character.Despawn(true);
}

bool MapRegionCharacterManager::CanSpawnObjectForInfoType(const CharacterDataPtr&) const
{
    // The tutorial manager is optional; without it nothing holds spawning back. While its
    // tutorials run, no enemy may spawn, whichever record is asked about.
    return !m_postFtueCombatManager || !m_postFtueCombatManager->PostFtueCombatTutorialsAreActive();
}

void MapRegionCharacterManager::OnSpawnedObjectCountChanged(const std::string& regionId, int count, int)
{
    // Fired on every call, not only when the blocked state flips: going from 2 to 1 reports
    // blocked again, and 1 to 0 reports free.
    m_signalBus->Fire(MapRegionBlockedStatusDidChangeSignal{.RegionID = regionId, .IsBlockedByCharacter = count != 0});
}

bool MapRegionCharacterManager::IsRegionBlockedByCharacter(const std::string& regionId) const
{
    const InfoMap* infos = TryGetRegionObjectInfo(regionId);
    if (!infos)
        return false;
    // Judged by records and the clock, not by spawned characters, so an enemy without a character
    // still blocks its region.
    for (const auto& [key, info] : *infos) {
        if (info && info->IsSpawnValid())
            return true;
    }
    return false;
}

Ref<IMapCharacter> MapRegionCharacterManager::TryGetCharacter(const IMapCharacterData& data) const
{
    const Ref<MapCharacter>* spawned = TryGetSpawnedObject(data.RegionID(), data.ObjectKey());
    return spawned && *spawned ? Ref<IMapCharacter>(spawned->Get()) : nullptr;
}

bool MapRegionCharacterManager::RemoveCharacter(IMapCharacter& character)
{
    // Holding the record here keeps it alive through the removal below, whatever the character
    // lets go of.
    const std::shared_ptr<IMapCharacterData> data = character.CharacterData();
    if (!character.GetLifetime().IsAlive() || !data)
        return false;
    auto* record = const_cast<ObjectRecord*>(Records().TryGet(data->RegionID()));
    // Only a character spawned under this key counts as removed; a known record with no character
    // gives false.
    if (!record || !record->SpawnedObjects.contains(data->ObjectKey()))
        return false;
    record->RemoveObject(data->ObjectKey());
    return true;
}

bool MapRegionCharacterManager::TryGetRegionCharacterData(
    const std::string& regionId, std::vector<std::shared_ptr<IMapCharacterData>>& characters) const
{
    const InfoMap* infos = TryGetRegionObjectInfo(regionId);
    if (!infos)
        return false;
    // Finished and expired enemies are included, and what the caller's list already held stays in
    // it.
    for (const auto& [key, info] : *infos)
        characters.push_back(info);
    return !infos->empty();
}

void MapRegionCharacterManager::OnSignalFired(const CombatDidFinishSignal& signal)
{
    // Raids, fights without a context and any result but a win leave the records untouched.
    if (signal.CombatType() == CombatV2::CombatV2Proto_CombatType::COMBAT_TYPE_RAID || !signal.CombatContext
        || signal.Result != CombatV2::CombatV2Proto_CombatResult::COMBAT_RESULT_WIN)
        return;
    const std::shared_ptr<const IMapCharacterData> enemy = signal.CombatContext->EnemyMapCharacterData();
    if (!enemy)
        return;
    // The fight may carry another record of the same enemy, so the stored one is looked up by
    // region and key and marked itself. Marking only the fight's copy would leave the stored one
    // valid.
    if (const CharacterDataPtr* info = TryGetObjectInfo(enemy->RegionID(), enemy->ObjectKey()); info && *info)
        (*info)->FinishEncounter();
}

} // namespace Tavro
