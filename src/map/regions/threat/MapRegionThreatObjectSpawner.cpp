/*
 * Answers each new threat value in two passes: first it despawns the objects whose band no longer
 * holds the value, then it spawns one for each entry whose band does. Active objects are keyed by
 * their index in m_threatObjectInfo, so bands may overlap and an entry still has at most one
 * object. A despawned object leaves the active map at once, though its scene object lives on for
 * its delay.
 */
#include "map/regions/threat/MapRegionThreatObjectSpawner.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Tavro {

void MapRegionThreatObject::Describe(TypeBuilder<MapRegionThreatObject>& type)
{
    type.Field<&MapRegionThreatObject::m_animator>(Optional)
        .Field<&MapRegionThreatObject::m_spawnTriggerHandle>(Optional)
        .Field<&MapRegionThreatObject::m_despawnTriggerHandle>(Optional)
        .Field<&MapRegionThreatObject::m_despawnTimeSeconds>(Optional);
}

void MapRegionThreatObject::Spawn()
{
    if (m_animator)
        m_animator->SetTrigger(m_spawnTriggerHandle);
}

void MapRegionThreatObject::Despawn()
{
    if (m_animator)
        m_animator->SetTrigger(m_despawnTriggerHandle);
    // The delay gives the despawn animation time to play; without an animator the object still
    // waits as long.
    Destroy(GetSceneObject(), m_despawnTimeSeconds);
}

void ThreatObjectInfo::Describe(TypeBuilder<ThreatObjectInfo>& type)
{
    type.Field<&ThreatObjectInfo::Prefab>(Optional).Field<&ThreatObjectInfo::ActiveThreatRange>(Optional);
}

void MapRegionThreatObjectSpawner::Describe(TypeBuilder<MapRegionThreatObjectSpawner>& type)
{
    type.Field<&MapRegionThreatObjectSpawner::m_threatObjectInfo>(Optional);
}

void MapRegionThreatObjectSpawner::UpdateSpawnedObjects(float normalizedThreatValue)
{
    for (const auto& [index, active] : m_activeObjects) {
        if (active.first.Contains(normalizedThreatValue))
            continue;
        if (active.second)
            active.second->Despawn();
        // Erasing here would invalidate the iterator this loop stands on, so the indexes are
        // gathered and erased afterwards.
        m_tempRemovalIndexes.push_back(index);
    }
    for (const int index : m_tempRemovalIndexes)
        m_activeObjects.erase(index);
    m_tempRemovalIndexes.clear();
    for (int index = 0; index < std::ssize(m_threatObjectInfo); ++index) {
        const ThreatObjectInfo& info = m_threatObjectInfo[static_cast<size_t>(index)];
        // With bands 0 to 0.5 and 0.4 to 1, a value of 0.45 spawns both objects; 0.6 then drops
        // the first and leaves the second untouched.
        if (!info.Prefab || !info.ActiveThreatRange.Contains(normalizedThreatValue) || m_activeObjects.contains(index))
            continue;
        const Ref<MapRegionThreatObject> object = SpawnObject(info.Prefab);
        object->Spawn();
        m_activeObjects.emplace(index, std::pair{info.ActiveThreatRange, object});
    }
}

Ref<MapRegionThreatObject> MapRegionThreatObjectSpawner::SpawnObject(const Ref<MapRegionThreatObject>& prefab)
{
    return Instantiate(prefab, Ref(&GetTransform()));
}

} // namespace Tavro
