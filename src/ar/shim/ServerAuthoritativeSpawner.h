#pragma once

#include "ar/sdk/IMultipeerNetworking.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Quaternion.h"

#include <memory>
#include <span>
#include <string>
#include <unordered_map>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Tavro {
class IArmMessageStream;
class IRegistration;
} // namespace Tavro

// Objects of a shared AR scene that the AR backend owns: it tells every phone to spawn one from a named template, to
// move it and to remove it, by typed messages or by the session's key-value pairs.

namespace Veltrix::Ormek::Networking::Mirelle {

struct MirelleServerTags {
    static constexpr uint32_t SpawnObjectServerTag = 100000;
    static constexpr uint32_t DespawnObjectServerTag = 100001;
    static constexpr uint32_t UpdateObjectPositionServerTag = 100002;
    /// Keys of objects begin so.
    static constexpr std::string_view SpawnObjectPrefix = "!ARObject";

    static bool IsObjectKey(std::string_view key) { return key.starts_with(SpawnObjectPrefix); }
};

/// Reads exactly `length` bytes into the buffer from `startIndex`. Throws ArgumentError for a missing stream or
/// buffer or a range that does not fit, IoError when the stream ends first.
void ReadOrThrow(ByteReader* stream, Bytes* buffer, int64_t startIndex, int64_t length);

/// Makes and removes the scene's copies of templates.
class ISceneNodeInstantiator {
public:
    virtual ~ISceneNodeInstantiator() = default;
    virtual Ref<SceneObject> Instantiate(const Ref<SceneObject>& prefab, Vector3 position, Quaternion rotation,
                                         Ref<Transform> parent) = 0;
    virtual void Destroy(const Ref<SceneObject>& object) = 0;
};

/// The templates that spawn messages may name.
class AddressablePrefabManifest {
public:
    /// False, with a warning, when the name is taken; the first stays.
    bool RegisterPrefab(const std::string& name, Ref<SceneObject> prefab);
    const OrderedMap<std::string, Ref<SceneObject>>& PrefabManifest() const { return m_prefabs; }

private:
    OrderedMap<std::string, Ref<SceneObject>> m_prefabs;
};

struct ServerSpawnParams {
    std::string ObjectId;
    std::string PrefabId;
    Vector3 Location;
    Vector3 Rotation; ///< Euler degrees.
};

struct UpdatePositionParams {
    std::string ObjectId;
    Vector3 Location;
    Vector3 Rotation;
};

struct ServerDespawnParams {
    std::string ObjectId;
};

/// Keeps the spawned objects by id. A move that comes before its object is kept for the spawn.
class ServerAuthoritativeSpawnerBase : public virtual Object {
public:
    void LoadPrefabManifest(std::shared_ptr<const AddressablePrefabManifest> manifest)
    {
        m_manifest = std::move(manifest);
    }
    void SetSceneNodeInstantiator(std::shared_ptr<ISceneNodeInstantiator> instantiator);
    void Spawn(const ServerSpawnParams& params);
    void UpdatePosition(const UpdatePositionParams& params);
    void Despawn(const ServerDespawnParams& params);
    Ref<SceneObject> Find(const std::string& objectId) const;

    Event<const std::string&, Ref<SceneObject>> DidSpawnObject;
    Event<const std::string&, Ref<SceneObject>> WillDespawnObject;

private:
    ISceneNodeInstantiator& Instantiator();

    bool m_haveSpawnedObject = false;
    std::shared_ptr<const AddressablePrefabManifest> m_manifest;
    std::unordered_map<std::string, Ref<SceneObject>> m_spawnedObjects;
    std::unordered_map<std::string, UpdatePositionParams> m_cachedUpdateParams;
    std::shared_ptr<ISceneNodeInstantiator> m_instantiator;
};

/// Follows the backend's spawn, move and despawn messages on a message stream.
class ServerAuthoritativeSpawner final : public ServerAuthoritativeSpawnerBase {
public:
    ServerAuthoritativeSpawner(Ref<Tavro::IArmMessageStream> stream,
                               std::shared_ptr<ISceneNodeInstantiator> instantiator = nullptr);
    /// Once; later calls do nothing.
    void Initialize(Ref<Tavro::IArmMessageStream> stream);
    void Dispose();

private:
    std::vector<std::shared_ptr<Tavro::IRegistration>> m_spawnHandlers;
    bool m_isInitialized = false;
};

/// Follows the session's key-value pairs of objects, and the backend's moves.
class KVServerAuthoritativeSpawner final : public ServerAuthoritativeSpawnerBase {
public:
    KVServerAuthoritativeSpawner(Ref<IMultipeerNetworking> networking,
                                 std::shared_ptr<ISceneNodeInstantiator> instantiator = nullptr);
    void Dispose();
    /// A value of one byte removes the key's object.
    void OnPersistentKeyValueUpdated(const PersistentKeyValueUpdatedArgs& args);
    void OnDataReceivedFromArm(const DataReceivedFromArmArgs& args);

private:
    Ref<IMultipeerNetworking> m_networking;
    std::unordered_map<std::string, std::string> m_keyToObjectIdLookup;
};

} // namespace Veltrix::Ormek::Networking::Mirelle
