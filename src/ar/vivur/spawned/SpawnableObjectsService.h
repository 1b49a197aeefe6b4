#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Type.h"
#include "engine/routine/Task.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavro {

/// What a shared AR session can spawn on every phone by name.
class ISpawnableObjectMediator : public virtual Object {
public:
    virtual void Initialize(std::string objectId, std::string prefabId) = 0;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
    virtual const std::string& ObjectId() const = 0;
    virtual const std::string& PrefabId() const = 0;
    virtual bool IsSpawned() const = 0;
    virtual bool IsInitialized() const = 0;
};

/// The base of the templates that a shared AR session spawns; a subclass says what spawning does.
class SpawnableObjectMediator : public Component, public ISpawnableObjectMediator {
public:
    static void Describe(TypeBuilder<SpawnableObjectMediator>& type);

    void Initialize(std::string objectId, std::string prefabId) override;
    const std::string& ObjectId() const override { return m_objectId; }
    const std::string& PrefabId() const override { return m_prefabId; }
    bool IsSpawned() const override { return m_isSpawned; }
    bool IsInitialized() const override { return m_isInitialized; }

protected:
    void SetIsSpawned(bool isSpawned) { m_isSpawned = isSpawned; }
    void SetIsInitialized(bool isInitialized) { m_isInitialized = isInitialized; }

private:
    std::string m_objectId;
    std::string m_prefabId;
    bool m_isSpawned = false;
    bool m_isInitialized = false;
};

/// The templates of a session by identifier.
class IAddressablePrefabManifest {
public:
    virtual ~IAddressablePrefabManifest() = default;
    virtual const OrderedMap<std::string, Ref<ISpawnableObjectMediator>>& PrefabManifest() const = 0;
    /// False, with a warning, when the identifier is taken; the first stays.
    virtual bool RegisterPrefab(const std::string& identifier, Ref<ISpawnableObjectMediator> prefab) = 0;
};

class AddressablePrefabManifest final : public IAddressablePrefabManifest {
public:
    const OrderedMap<std::string, Ref<ISpawnableObjectMediator>>& PrefabManifest() const override
    {
        return m_prefabManifest;
    }
    bool RegisterPrefab(const std::string& identifier, Ref<ISpawnableObjectMediator> prefab) override;

private:
    OrderedMap<std::string, Ref<ISpawnableObjectMediator>> m_prefabManifest;
};

/// Names the session's spawnable templates.
enum class CombinerARPrefabID : int32_t {
    CombinerProjectile = 0,
    CombinerAmmoPickup = 1,
    CombinerCombatantPrototyper = 2
};

/// The session's spawnable templates, one authored asset path for each, and the context of their bundles.
class CombinerARSessionSpawnableAssetArchive final
    : public BundledAssetArchiveBase<CombinerARPrefabID, SpawnableObjectMediator> {
public:
    using PrefabID = CombinerARPrefabID;

    static void Describe(TypeBuilder<CombinerARSessionSpawnableAssetArchive>& type) { type.NoMembers(); }

    /// Every key, in order.
    static const std::vector<PrefabID>& Ids();
};

/// Looks up and copies the session's spawnable templates, and lists them in a manifest for a spawner.
class ISpawnableObjectsService : public virtual Object {
public:
    template <class T>
    Ref<T> GetMediator(const std::string& id)
    {
        return FindMediator(id, TypeOf<T>()).template As<T>();
    }
    template <class T>
    Ref<T> InstantiateMediator(const std::string& id, Vector3 position, Quaternion rotation)
    {
        return CopyMediator(id, TypeOf<T>(), position, rotation).template As<T>();
    }
    virtual Task<std::shared_ptr<AddressablePrefabManifest>> GenerateManifest() = 0;

protected:
    /// None, with a log line, for an id it does not know; an argument error for a template of another type.
    virtual Ref<SpawnableObjectMediator> FindMediator(const std::string& id, const Type& type) = 0;
    virtual Ref<SpawnableObjectMediator> CopyMediator(const std::string& id, const Type& type, Vector3 position,
                                                      Quaternion rotation) = 0;
};

class SpawnableObjectsService final : public ISpawnableObjectsService {
public:
    static void Describe(TypeBuilder<SpawnableObjectsService>& type);
    SpawnableObjectsService();

    const OrderedMap<std::string, Ref<SpawnableObjectMediator>>& SpawnablePrefabs() const { return m_spawnablePrefabs; }
    Task<std::shared_ptr<AddressablePrefabManifest>> GenerateManifest() override;

protected:
    Ref<SpawnableObjectMediator> FindMediator(const std::string& id, const Type& type) override;
    Ref<SpawnableObjectMediator> CopyMediator(const std::string& id, const Type& type, Vector3 position,
                                              Quaternion rotation) override;

private:
    static Task<std::shared_ptr<AddressablePrefabManifest>> Generate(Ref<SpawnableObjectsService> self);
    static Task<Ref<SpawnableObjectMediator>>
    GetAndAssignSpawnableAsync(Ref<SpawnableObjectsService> self, std::shared_ptr<AddressablePrefabManifest> manifest,
                               CombinerARSessionSpawnableAssetArchive::PrefabID key);

    OrderedMap<std::string, Ref<SpawnableObjectMediator>> m_spawnablePrefabs;
    Ref<SceneObject> m_spawnedObjects;
    Ref<CombinerARSessionSpawnableAssetArchive> m_archive;
};

} // namespace Tavro
