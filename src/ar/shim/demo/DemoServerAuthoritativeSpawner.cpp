/*
 * Keeps a table of scene objects in step with the spawn and despawn messages of the backend.
 * Construction registers the serializers, then the stream's handlers and tags; from then on each
 * message leads to Spawn or Despawn. Spawn needs a manifest to turn a prefab id into a prefab, so
 * one must be loaded before the first message. Both methods report a message they can't follow as
 * an error and leave the table as it was.
 */
#include "ar/shim/demo/DemoServerAuthoritativeSpawner.h"

#include "ar/api/net/stream/IArmMessageStream.h"
#include "ar/shim/ServerAuthoritativeSpawner.h"
#include "ar/shim/ShimProtoSerializers.h"
#include "engine/scene/SceneObject.h"

namespace Veltrix::Ormek::Networking::Mirelle::Demo {

namespace Shim = Com::Veltrixproject::Mirelle::Shim;

namespace {

Vector3 ToVector(const Protocol::Optional<Shim::Vector3Proto>& vector)
{
    // A vector left out of the message becomes the default one, so a spawn may carry a position
    // without a rotation.
    return vector ? Vector3{vector->X, vector->Y, vector->Z} : Vector3{};
}

/// The registry ends with each run, so every spawner registers them again; a registration replaces the last.
void RegisterDemoSerializers()
{
    // Inside this namespace the names mean the demonstration's own serializers, which write plain
    // bytes, and not those of the enclosing namespace, which write Base64.
    Serialization::GlobalSerializer::Register(ClientSpawnObjectProtoSerializer::Instance);
    Serialization::GlobalSerializer::Register(ClientDespawnObjectProtoSerializer::Instance);
}

} // namespace

// Defined here and not in the header, so it is instantiated for the two messages whose instances
// this file makes; a serializer for a further message has to be instantiated here too.
template <class T>
std::optional<T> DemoProtoSerializer<T>::DoDeserialize(Serialization::BinaryDeserializer& deserializer) const
{
    // Base64 is the same text read as Latin-1 or UTF-8, so one decoding serves both messages.
    return T::Parse(ServerProtoEncoder::ServerBytesToProto(deserializer.ReadBytes(deserializer.Rest().size())));
}

const std::shared_ptr<const ClientSpawnObjectProtoSerializer> ClientSpawnObjectProtoSerializer::Instance =
    std::make_shared<ClientSpawnObjectProtoSerializer>();
const std::shared_ptr<const ClientDespawnObjectProtoSerializer> ClientDespawnObjectProtoSerializer::Instance =
    std::make_shared<ClientDespawnObjectProtoSerializer>();

ServerAuthoritativeSpawner::ServerAuthoritativeSpawner(Ref<Tavro::IArmMessageStream> stream)
    : m_stream(stream)
{
    RegisterDemoSerializers();
    Initialize();
}

ServerAuthoritativeSpawner::~ServerAuthoritativeSpawner()
{
    // The exchange empties the member first, so the loop walks a list that nothing else can reach
    // while the handlers are disposed of.
    for (const auto& handler : std::exchange(m_spawnHandlers, {}))
        handler->Dispose();
}

void ServerAuthoritativeSpawner::Initialize()
{
    // Without a stream no messages arrive, but Spawn and Despawn can still be called directly.
    if (!m_stream)
        return;
    // Each handler holds its own copy and checks it before touching this, so a message that comes
    // after the spawner's end is dropped.
    const Lifetime lifetime = GetLifetime();
    m_spawnHandlers.push_back(m_stream->RegisterHandler<Shim::ClientSpawnObjectProto>(
        [this, lifetime](const Shim::ClientSpawnObjectProto& message) {
            if (lifetime.IsAlive())
                Spawn(message);
        },
        Tavro::MessageSource::Server));
    m_spawnHandlers.push_back(m_stream->RegisterHandler<Shim::ClientDespawnObjectProto>(
        [this, lifetime](const Shim::ClientDespawnObjectProto& message) {
            if (lifetime.IsAlive())
                Despawn(message);
        },
        Tavro::MessageSource::Server));
    m_stream->RegisterTag<Shim::ClientSpawnObjectProto>(SPAWN_OBJECT_PROTO_TAG);
    m_stream->RegisterTag<Shim::ClientDespawnObjectProto>(DESPAWN_OBJECT_PROTO_TAG);
}

Ref<SceneObject> ServerAuthoritativeSpawner::Find(const std::string& objectId) const
{
    const auto found = m_spawnedObjects.find(objectId);
    return found == m_spawnedObjects.end() ? nullptr : found->second;
}

void ServerAuthoritativeSpawner::Spawn(const Shim::ClientSpawnObjectProto& message)
{
    if (!m_manifest)
        return LogError("Got a spawn message, but have not loaded a manifest");
    const auto prefab = m_manifest->PrefabManifest().find(message.PrefabId);
    if (prefab == m_manifest->PrefabManifest().end())
        return LogError("Manifest does not contain prefab with ID: {}", message.PrefabId);
    // A repeated id is refused, since overwriting the entry would lose track of the first object
    // and leave Despawn unable to reach it.
    if (m_spawnedObjects.contains(message.ObjectId))
        return LogError("Object of id {} has already been spawned", message.ObjectId);
    Vector3 position;
    Vector3 rotation;
    if (message.TransformData) {
        position = ToVector(message.TransformData->Position);
        rotation = ToVector(message.TransformData->RotationEuler);
    }
    const Ref<SceneObject> object =
        Engine::Instantiate(prefab->second, Placement{.position = position, .rotation = Quaternion::Euler(rotation)});
    // Recorded before the event, so a listener can already look the object up with Find.
    m_spawnedObjects[message.ObjectId] = object;
    DidSpawnObject(object);
}

void ServerAuthoritativeSpawner::Despawn(const Shim::ClientDespawnObjectProto& message)
{
    const auto found = m_spawnedObjects.find(message.ObjectId);
    if (found == m_spawnedObjects.end())
        return LogError("Object of id {} has not been spawned, or has been despawned already", message.ObjectId);
    // Erasing invalidates the iterator, so the reference is copied out first. Listeners then see
    // an object that still exists although Find no longer returns it, and it is destroyed after
    // they have run.
    const Ref<SceneObject> object = found->second;
    m_spawnedObjects.erase(found);
    WillDespawnObject(object);
    Engine::Destroy(object);
}

} // namespace Veltrix::Ormek::Networking::Mirelle::Demo
