/*
 * Loads the spawnable templates of an AR session and gives out copies of them by name.
 * GenerateManifest starts one load per archive key, and each finished load records its template
 * both in the returned manifest and in m_spawnablePrefabs. FindMediator and CopyMediator read only
 * m_spawnablePrefabs, so an id resolves only once its load has finished. Copies go under one scene
 * object that the service creates in its constructor.
 */
#include "ar/vivur/spawned/SpawnableObjectsService.h"

#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

using PrefabID = CombinerARSessionSpawnableAssetArchive::PrefabID;

void SpawnableObjectMediator::Describe(TypeBuilder<SpawnableObjectMediator>& type)
{
    type.NoMembers();
}

void SpawnableObjectMediator::Initialize(std::string objectId, std::string prefabId)
{
    m_objectId = std::move(objectId);
    m_prefabId = std::move(prefabId);
    m_isInitialized = true;
}

bool AddressablePrefabManifest::RegisterPrefab(const std::string& identifier, Ref<ISpawnableObjectMediator> prefab)
{
    if (m_prefabManifest.contains(identifier)) {
        LogWarning("PrefabManifest already contains key: {}", identifier);
        return false;
    }
    m_prefabManifest.Add(identifier, std::move(prefab));
    return true;
}

const std::vector<PrefabID>& CombinerARSessionSpawnableAssetArchive::Ids()
{
    static const std::vector<PrefabID> ids{PrefabID::CombinerProjectile, PrefabID::CombinerAmmoPickup,
                                           PrefabID::CombinerCombatantPrototyper};
    return ids;
}

void SpawnableObjectsService::Describe(TypeBuilder<SpawnableObjectsService>& type)
{
    type.Inject(&SpawnableObjectsService::m_archive);
}

SpawnableObjectsService::SpawnableObjectsService()
    : m_spawnedObjects(SceneObject::Create("Spawned Objects"))
{
}

Task<std::shared_ptr<AddressablePrefabManifest>> SpawnableObjectsService::GenerateManifest()
{
    return Generate(this);
}

// The service is passed as a Ref by value, so the coroutine frame holds its own reference across
// each suspension instead of a bare this pointer.
Task<std::shared_ptr<AddressablePrefabManifest>> SpawnableObjectsService::Generate(Ref<SpawnableObjectsService> self)
{
    auto manifest = std::make_shared<AddressablePrefabManifest>();
    std::vector<Task<Ref<SpawnableObjectMediator>>> loads;
    // Every load task is created before the first is awaited, and the manifest is returned only
    // after the last await.
    for (const PrefabID key : CombinerARSessionSpawnableAssetArchive::Ids())
        loads.push_back(GetAndAssignSpawnableAsync(self, manifest, key));
    for (const auto& load : loads)
        co_await load;
    co_return manifest;
}

Task<Ref<SpawnableObjectMediator>>
SpawnableObjectsService::GetAndAssignSpawnableAsync(Ref<SpawnableObjectsService> self,
                                                    std::shared_ptr<AddressablePrefabManifest> manifest, PrefabID key)
{
    const Ref<SpawnableObjectMediator> prefab = co_await self->m_archive->GetAsync(key);
    const std::string identifier = EnumName(key);
    manifest->RegisterPrefab(identifier, prefab);
    // Assignment replaces an earlier entry, so a second GenerateManifest refreshes the lookup
    // table, while RegisterPrefab fills a new manifest each time.
    self->m_spawnablePrefabs[identifier] = prefab;
    co_return prefab;
}

Ref<SpawnableObjectMediator> SpawnableObjectsService::FindMediator(const std::string& id, const Type& type)
{
    // TryGet gives a pointer to the stored Ref, which keeps two cases apart: a null pointer is an
    // unknown id and returns none, while a known id that holds an empty Ref throws below.
    const Ref<SpawnableObjectMediator>* prefab = m_spawnablePrefabs.TryGet(id);
    if (!prefab) {
        LogInfo("Manifest does not contain prefab with ID: {}.", id);
        return nullptr;
    }
    if (!*prefab || !TypeOf(**prefab).IsA(type))
        throw ArgumentError("Prefab assigned to prefabId \"{0}\" does not resolve to type {1}", id, type.Name());
    return *prefab;
}

Ref<SpawnableObjectMediator> SpawnableObjectsService::CopyMediator(const std::string& id, const Type& type,
                                                                   Vector3 position, Quaternion rotation)
{
    const Ref<SpawnableObjectMediator> prefab = FindMediator(id, type);
    if (!prefab)
        return nullptr;
    return Instantiate(
        prefab, Placement{.parent = &m_spawnedObjects->GetTransform(), .position = position, .rotation = rotation});
}

} // namespace Tavro
