/*
 * Creates, moves and removes scene objects on the backend's orders. The base class holds the
 * shared logic: a manifest maps prefab ids to templates, a map tracks live objects by id, and
 * early moves wait in a cache until their object is spawned. Two front ends decode the orders and
 * call Spawn, UpdatePosition and Despawn: one through typed handlers on a message stream, the
 * other through key-value updates plus tagged move messages. A manifest must be loaded before the
 * first spawn arrives, or that spawn is logged and dropped.
 */
#include "ar/shim/ServerAuthoritativeSpawner.h"

#include "ar/api/net/stream/IArmMessageStream.h"
#include "ar/net/serialization/GlobalSerializer.h"
#include "ar/shim/ShimProtoSerializers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "protocol/platform/ShimClientActions.h"

namespace Veltrix::Ormek::Networking::Mirelle {

namespace Shim = Com::Veltrixproject::Mirelle::Shim;

namespace {

/// Copies of templates in the active scene, with no parent unless asked.
class DefaultSceneNodeInstantiator final : public ISceneNodeInstantiator {
public:
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& prefab, Vector3 position, Quaternion rotation,
                                 Ref<Transform> parent) override
    {
        // The Engine qualifier is required: inside this class the bare name would find this method
        // instead of the engine's function. The same holds for Destroy below.
        return Engine::Instantiate(prefab, Placement{.parent = parent, .position = position, .rotation = rotation});
    }
    void Destroy(const Ref<SceneObject>& object) override { Engine::Destroy(object); }
};

Vector3 ToVector(const Protocol::Optional<Shim::Vector3Proto>& vector)
{
    return vector ? Vector3{vector->X, vector->Y, vector->Z} : Vector3{};
}

// Missing parts fall back separately: without a transform both vectors are defaults, while a
// transform lacking just its rotation keeps its position.
std::pair<Vector3, Vector3> PoseOf(const Protocol::Optional<Shim::TransformDataProto>& transform)
{
    if (!transform)
        return {};
    return {ToVector(transform->Position), ToVector(transform->RotationEuler)};
}

template <class T>
T ReadWith(ByteView bytes)
{
    // The lookup goes by message type, so it depends on RegisterShimSerializers having run, which
    // both spawner constructors do first. An unregistered type throws instead of yielding an empty
    // message.
    const auto serializer = Serialization::GlobalSerializer::TryGetItemSerializer(T::TYPE);
    if (!serializer)
        throw InvalidOperationError("No item serializer for {}", T::TYPE.FullName);
    Serialization::BinaryDeserializer deserializer(bytes);
    return serializer->Deserialize(deserializer).template As<T>();
}

/// The registry ends with each run, so every spawner registers them again; a registration replaces the last.
void RegisterShimSerializers()
{
    Serialization::GlobalSerializer::Register(ClientSpawnObjectProtoSerializer::Instance);
    Serialization::GlobalSerializer::Register(ClientDespawnObjectProtoSerializer::Instance);
    Serialization::GlobalSerializer::Register(ClientUpdatePositionProtoSerializer::Instance);
}

} // namespace

void ReadOrThrow(ByteReader* stream, Bytes* buffer, int64_t startIndex, int64_t length)
{
    if (!stream)
        throw ArgumentError("Value cannot be null. (Parameter 'stream')");
    if (!buffer)
        throw ArgumentError("Value cannot be null. (Parameter 'buffer')");
    if (startIndex < 0 || static_cast<uint64_t>(startIndex) > buffer->size())
        throw OutOfRangeError("Specified argument was out of the range of valid values. (Parameter 'startIndex')");
    // Subtracting from the size, after the check above has shown that startIndex is within it,
    // avoids the overflow that startIndex + length could cause. With a buffer of 10 and a
    // startIndex of 4, a length of 6 passes and 7 throws.
    if (length < 0 || static_cast<uint64_t>(length) > buffer->size() - static_cast<uint64_t>(startIndex))
        throw OutOfRangeError("Specified argument was out of the range of valid values. (Parameter 'length')");
    int64_t done = 0;
    // A stream may return fewer bytes than asked, so reading goes on where the last read stopped.
    // For startIndex 4 and length 6, a first read of 2 bytes leaves done at 2, and the next asks
    // for 4 bytes at offset 6. A length of 0 reads nothing.
    while (done < length) {
        const size_t read = stream->Read(
            std::span(*buffer).subspan(static_cast<size_t>(startIndex + done), static_cast<size_t>(length - done)));
        // Zero bytes means the stream has ended; without this check the loop would never finish.
        // Bytes read so far remain in the buffer.
        if (read == 0)
            throw IoError("Could not read the entire required buffer.");
        done += static_cast<int64_t>(read);
    }
}

bool AddressablePrefabManifest::RegisterPrefab(const std::string& name, Ref<SceneObject> prefab)
{
    if (m_prefabs.contains(name)) {
        LogWarning("PrefabManifest already contains key: {}", name);
        return false;
    }
    m_prefabs[name] = std::move(prefab);
    return true;
}

void ServerAuthoritativeSpawnerBase::SetSceneNodeInstantiator(std::shared_ptr<ISceneNodeInstantiator> instantiator)
{
    // Null is accepted and makes the next use fall back to the default instantiator. The new one
    // also destroys objects that its predecessor created, hence the warning, which does not stop
    // the change.
    m_instantiator = std::move(instantiator);
    if (m_haveSpawnedObject)
        LogWarning(
            "Set a new instantiator after an object has been spawned. Object managementmay not work as intended.");
}

ISceneNodeInstantiator& ServerAuthoritativeSpawnerBase::Instantiator()
{
    // Created on first use, so callers get a valid reference whether or not an instantiator was
    // ever set.
    if (!m_instantiator)
        m_instantiator = std::make_shared<DefaultSceneNodeInstantiator>();
    return *m_instantiator;
}

Ref<SceneObject> ServerAuthoritativeSpawnerBase::Find(const std::string& objectId) const
{
    const auto found = m_spawnedObjects.find(objectId);
    return found == m_spawnedObjects.end() ? nullptr : found->second;
}

void ServerAuthoritativeSpawnerBase::Spawn(const ServerSpawnParams& params)
{
    // The three checks run before anything changes, so a refused spawn creates no object and
    // leaves a cached move for that id in place.
    if (!m_manifest)
        return LogError("Got a spawn message, but have not loaded a manifest");
    const auto prefab = m_manifest->PrefabManifest().find(params.PrefabId);
    if (prefab == m_manifest->PrefabManifest().end())
        return LogError("Manifest does not contain prefab with ID: {}", params.PrefabId);
    if (m_spawnedObjects.contains(params.ObjectId))
        return LogError("Object of id {} has already been spawned", params.ObjectId);
    Vector3 location = params.Location;
    Vector3 rotation = params.Rotation;
    // A cached move replaces the pose in the spawn message. If a move of "a" to (1, 2, 3) came
    // first and the spawn says (0, 0, 0), the object is created at (1, 2, 3). The entry is then
    // erased so that it cannot affect a later spawn of the same id.
    if (const auto cached = m_cachedUpdateParams.find(params.ObjectId); cached != m_cachedUpdateParams.end()) {
        location = cached->second.Location;
        rotation = cached->second.Rotation;
        m_cachedUpdateParams.erase(cached);
    }
    const Ref<SceneObject> object =
        Instantiator().Instantiate(prefab->second, location, Quaternion::Euler(rotation), nullptr);
    m_haveSpawnedObject = true;
    // The object is recorded before the event is raised, so a listener can already look it up with
    // Find.
    m_spawnedObjects[params.ObjectId] = object;
    DidSpawnObject(params.ObjectId, object);
}

void ServerAuthoritativeSpawnerBase::UpdatePosition(const UpdatePositionParams& params)
{
    const Ref<SceneObject> object = Find(params.ObjectId);
    if (!object) {
        // Only the latest early move per id is kept, because a second one overwrites the first.
        m_cachedUpdateParams[params.ObjectId] = params;
        return;
    }
    object->GetTransform().SetPosition(params.Location);
    object->GetTransform().SetRotation(Quaternion::Euler(params.Rotation));
}

void ServerAuthoritativeSpawnerBase::Despawn(const ServerDespawnParams& params)
{
    const auto found = m_spawnedObjects.find(params.ObjectId);
    if (found == m_spawnedObjects.end())
        return LogError("Object of id {} has not been spawned, or has been despawned already", params.ObjectId);
    // This reference is taken before the erase, which invalidates the iterator; the event and the
    // destruction below still need the object.
    const Ref<SceneObject> object = found->second;
    m_spawnedObjects.erase(found);
    // Listeners run while the object still exists, but Find no longer returns it, so a listener
    // that despawns the same id again just gets the logged error instead of a second destruction.
    WillDespawnObject(params.ObjectId, object);
    Instantiator().Destroy(object);
}

ServerAuthoritativeSpawner::ServerAuthoritativeSpawner(Ref<Tavro::IArmMessageStream> stream,
                                                       std::shared_ptr<ISceneNodeInstantiator> instantiator)
{
    RegisterShimSerializers();
    Initialize(std::move(stream));
    if (instantiator)
        SetSceneNodeInstantiator(std::move(instantiator));
}

// A null stream returns before the flag is set, so a spawner constructed without one can still be
// initialised later. Dispose does not reset the flag, so a disposed spawner cannot be started
// again.
void ServerAuthoritativeSpawner::Initialize(Ref<Tavro::IArmMessageStream> stream)
{
    if (m_isInitialized || !stream)
        return;
    m_isInitialized = true;
    const Lifetime lifetime = GetLifetime();
    // The stream may still hold these handlers after the spawner is destroyed. Each handler
    // captures this check by value and asks it before using the captured this pointer, which would
    // otherwise dangle.
    const auto alive = [lifetime] { return lifetime.IsAlive(); };
    m_spawnHandlers.push_back(stream->RegisterHandler<Shim::ClientSpawnObjectProto>(
        [this, alive](const Shim::ClientSpawnObjectProto& message) {
            if (!alive())
                return;
            const auto [location, rotation] = PoseOf(message.TransformData);
            Spawn({message.ObjectId, message.PrefabId, location, rotation});
        },
        Tavro::MessageSource::Server));
    m_spawnHandlers.push_back(stream->RegisterHandler<Shim::ClientUpdateObjectPositionProto>(
        [this, alive](const Shim::ClientUpdateObjectPositionProto& message) {
            if (!alive())
                return;
            const auto [location, rotation] = PoseOf(message.TransformData);
            UpdatePosition({message.ObjectId, location, rotation});
        },
        Tavro::MessageSource::Server));
    m_spawnHandlers.push_back(stream->RegisterHandler<Shim::ClientDespawnObjectProto>(
        [this, alive](const Shim::ClientDespawnObjectProto& message) {
            if (alive())
                Despawn({message.ObjectId});
        },
        Tavro::MessageSource::Server));
    // Tags tie each message type to its number on the wire, so sender and receiver must agree on
    // them: a message tagged 100002 is read as a move.
    stream->RegisterTag<Shim::ClientSpawnObjectProto>(MirelleServerTags::SpawnObjectServerTag);
    stream->RegisterTag<Shim::ClientDespawnObjectProto>(MirelleServerTags::DespawnObjectServerTag);
    stream->RegisterTag<Shim::ClientUpdateObjectPositionProto>(MirelleServerTags::UpdateObjectPositionServerTag);
}

void ServerAuthoritativeSpawner::Dispose()
{
    // The list is emptied before any handler is disposed, so a second Dispose finds nothing to do.
    // Objects already spawned stay in the scene.
    for (const auto& handler : std::exchange(m_spawnHandlers, {}))
        handler->Dispose();
}

KVServerAuthoritativeSpawner::KVServerAuthoritativeSpawner(Ref<IMultipeerNetworking> networking,
                                                           std::shared_ptr<ISceneNodeInstantiator> instantiator)
    : m_networking(networking)
{
    RegisterShimSerializers();
    // A null networking is allowed: the spawner then hears no events, but Spawn, UpdatePosition
    // and Despawn can still be called directly.
    if (m_networking) {
        m_networking->PersistentKeyValueUpdated += {this, &KVServerAuthoritativeSpawner::OnPersistentKeyValueUpdated};
        m_networking->DataReceivedFromArm += {this, &KVServerAuthoritativeSpawner::OnDataReceivedFromArm};
    }
    if (instantiator)
        SetSceneNodeInstantiator(std::move(instantiator));
}

void KVServerAuthoritativeSpawner::Dispose()
{
    if (!m_networking)
        return;
    // Each removal must name the same object and method as the subscription in the constructor, or
    // the callback would stay attached.
    m_networking->PersistentKeyValueUpdated -= {this, &KVServerAuthoritativeSpawner::OnPersistentKeyValueUpdated};
    m_networking->DataReceivedFromArm -= {this, &KVServerAuthoritativeSpawner::OnDataReceivedFromArm};
}

void KVServerAuthoritativeSpawner::OnPersistentKeyValueUpdated(const PersistentKeyValueUpdatedArgs& args)
{
    if (!MirelleServerTags::IsObjectKey(args.Key))
        return;
    ByteReader reader = args.CreateValueReader();
    // The length alone decides the case: a one-byte value is a removal, and other lengths are
    // decoded as a spawn message.
    if (reader.Remaining() != 1) {
        Bytes value(reader.Remaining());
        ReadOrThrow(&reader, &value, 0, static_cast<int64_t>(value.size()));
        const auto message = ReadWith<Shim::ClientSpawnObjectProto>(value);
        // A removal carries no object id, so the id is remembered under its key. A spawn of object
        // "7" under "!ARObject7" stores that pair; a later one-byte value for the key finds "7",
        // erases the entry and despawns the object.
        m_keyToObjectIdLookup[args.Key] = message.ObjectId;
        const auto [location, rotation] = PoseOf(message.TransformData);
        return Spawn({message.ObjectId, message.PrefabId, location, rotation});
    }
    // A removal for a key that was never seen, or was already removed, is ignored without an
    // error.
    if (const auto found = m_keyToObjectIdLookup.find(args.Key); found != m_keyToObjectIdLookup.end()) {
        // The id must be copied out, because erasing the entry destroys the string it refers to.
        const std::string objectId = found->second;
        m_keyToObjectIdLookup.erase(found);
        Despawn({objectId});
    }
}

void KVServerAuthoritativeSpawner::OnDataReceivedFromArm(const DataReceivedFromArmArgs& args)
{
    // Only moves are taken from the data channel here, since spawns and removals arrive as
    // key-value updates. Other tags are skipped before any decoding is tried.
    if (args.Tag != MirelleServerTags::UpdateObjectPositionServerTag || !args.Data)
        return;
    const auto message = ReadWith<Shim::ClientUpdateObjectPositionProto>(*args.Data);
    const auto [location, rotation] = PoseOf(message.TransformData);
    UpdatePosition({message.ObjectId, location, rotation});
}

} // namespace Veltrix::Ormek::Networking::Mirelle
