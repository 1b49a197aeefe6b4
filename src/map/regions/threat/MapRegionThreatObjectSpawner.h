#pragma once

#include "foundation/tarrow/values/Range.h"
#include "map/regions/threat/MapRegionThreatListenerBase.h"

#include <map>
#include <utility>
#include <vector>

namespace Tavro {

/// An object that stands on the map while the threat lies in its band: it plays "Spawn" as it comes, and "Despawn"
/// a while before it goes.
class MapRegionThreatObject final : public Component {
public:
    static void Describe(TypeBuilder<MapRegionThreatObject>& type);

    void Spawn();
    void Despawn();

private:
    Ref<Engine::Animator> m_animator;
    std::string m_spawnTriggerHandle = "Spawn";
    std::string m_despawnTriggerHandle = "Despawn";
    float m_despawnTimeSeconds = 3;
};

/// A template and the band of threat, both ends included, in which its object stands.
struct ThreatObjectInfo {
    static void Describe(TypeBuilder<ThreatObjectInfo>& type);

    Ref<MapRegionThreatObject> Prefab;
    Tarrow::Range ActiveThreatRange{0, 1};
};

/// Keeps one object of each band that holds the threat, under its own transform.
class MapRegionThreatObjectSpawner final : public MapRegionThreatListenerBase {
public:
    static void Describe(TypeBuilder<MapRegionThreatObjectSpawner>& type);

    void UpdateSpawnedObjects(float normalizedThreatValue);
    size_t ActiveObjectCount() const { return m_activeObjects.size(); }

protected:
    void OnThreatChanged(float normalizedValue) override { UpdateSpawnedObjects(normalizedValue); }

private:
    Ref<MapRegionThreatObject> SpawnObject(const Ref<MapRegionThreatObject>& prefab);

    std::vector<ThreatObjectInfo> m_threatObjectInfo;
    std::map<int, std::pair<Tarrow::Range, Ref<MapRegionThreatObject>>> m_activeObjects;
    std::vector<int> m_tempRemovalIndexes;
};

} // namespace Tavro
