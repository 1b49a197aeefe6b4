/*
 * Simulates the AR backend inside the process. MockMirelleBase keeps a list of mock networkings
 * and pushes messages, statuses, results and key-value pairs into them; each networking raises the
 * matching event for its listeners. In the other direction, SendDataToArm raises an event that the
 * backend subscribes to on registering. EditorMockMirelle links this to the scene: it registers
 * networkings as they connect, drops them as they disconnect, and turns its Invoke commands into
 * encoded messages or object keys.
 */
#include "ar/shim/MockMirelle.h"

#include "ar/editor/EditorARMocks.h"
#include "ar/net/serialization/GlobalSerializer.h"
#include "ar/sdk/ARFactories.h"
#include "ar/shim/ServerAuthoritativeSpawner.h"
#include "ar/shim/ShimProtoSerializers.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "protocol/platform/ShimClientActions.h"

namespace Veltrix::Ormek::Networking::Mirelle {

namespace Shim = Com::Veltrixproject::Mirelle::Shim;

// The peer gets a random id, and the same peer serves as both Self and Host, which makes this
// networking the host of its own session.
MockMultipeerNetworking::MockMultipeerNetworking(Guid stageIdentifier)
    : m_stageIdentifier(stageIdentifier)
    , m_self(std::make_shared<Tavro::AR::EditorMocks::EditorPeer>(Guid::New(SharedRandom())))
{
}

void MockMultipeerNetworking::SendDataToArm(uint32_t tag, ByteView data)
{
    // Disposal is the one state in which sending fails. Otherwise the event is raised within this
    // call, with this networking's own peer as the sender.
    if (m_isDisposed)
        throw InvalidOperationError("Multipeer networking was destroyed!");
    ArmDataReceivedFromClient(m_self, tag, data);
}

void MockMultipeerNetworking::AddConnected(Callback<void(const ConnectedArgs&)> listener)
{
    Connected += listener;
    // The mock counts as connected from construction until Dispose, and nothing in this class
    // raises Connected later. A listener must therefore be called right here or it would wait
    // forever. An empty listener is not called.
    if (IsConnected() && listener)
        listener(ConnectedArgs{.Self = m_self, .Host = m_self});
}

void MockMultipeerNetworking::ReceiveDataFromArm(uint32_t tag, ByteView data)
{
    // The bytes are copied into a shared buffer, so listeners may keep the arguments after the
    // caller's view has become invalid. Results and key-value pairs are copied the same way.
    DataReceivedFromArm({.Tag = tag, .Data = std::make_shared<const Bytes>(data.begin(), data.end())});
}

void MockMultipeerNetworking::ReceiveStatusFromArm(uint32_t status)
{
    SessionStatusReceivedFromArm(status);
}

void MockMultipeerNetworking::ReceiveResultFromArm(uint32_t outcome, ByteView details)
{
    SessionResultReceivedFromArm(
        {.Outcome = outcome, .Details = std::make_shared<const Bytes>(details.begin(), details.end())});
}

void MockMultipeerNetworking::ReceivePersistentKeyValue(const std::string& key, ByteView value)
{
    PersistentKeyValueUpdated({.Key = key, .Value = std::make_shared<const Bytes>(value.begin(), value.end())});
}

MockMirelleBase::~MockMirelleBase()
{
    // The networkings may outlive this backend, and their events hold callbacks bound to it, so
    // they must be unsubscribed before it goes away.
    Dispose();
}

void MockMirelleBase::RegisterNetworking(Ref<IMultipeerNetworking> networking)
{
    const Ref<MockMultipeerNetworking> router = networking.As<MockMultipeerNetworking>();
    if (!router)
        return LogError("Cannot register networking sessions that are not mock sessions");
    m_routers.push_back(router);
    // The pointer names the base method, but the call through it is virtual, so
    // MockMirelleHandler's override runs for a handler.
    router->ArmDataReceivedFromClient += {this, &MockMirelleBase::OnDataReceivedFromClient};
}

void MockMirelleBase::UnregisterNetworking(Ref<IMultipeerNetworking> networking)
{
    const Ref<MockMultipeerNetworking> router = networking.As<MockMultipeerNetworking>();
    if (!router)
        return LogError("Cannot unregister networking sessions that are not mock sessions");
    const auto found = std::find(m_routers.begin(), m_routers.end(), router);
    // A mock networking that was not registered, or was already removed, is ignored without an
    // error.
    if (found == m_routers.end())
        return;
    router->ArmDataReceivedFromClient -= {this, &MockMirelleBase::OnDataReceivedFromClient};
    m_routers.erase(found);
}

void MockMirelleBase::SendMessageToClients(uint32_t tag, ByteView data)
{
    // The loop runs over a copy of the list, because a listener may register or unregister a
    // networking while handling the message, which would invalidate iterators into m_routers. A
    // networking removed midway still gets this message. The status, result and key-value senders
    // do the same.
    for (const Ref<MockMultipeerNetworking>& router : std::vector(m_routers)) {
        if (router)
            router->ReceiveDataFromArm(tag, data);
    }
}

void MockMirelleBase::SendStatusToClients(uint32_t status)
{
    for (const Ref<MockMultipeerNetworking>& router : std::vector(m_routers)) {
        if (router)
            router->ReceiveStatusFromArm(status);
    }
}

void MockMirelleBase::SendResultToClients(uint32_t outcome, ByteView details)
{
    for (const Ref<MockMultipeerNetworking>& router : std::vector(m_routers)) {
        if (router)
            router->ReceiveResultFromArm(outcome, details);
    }
}

void MockMirelleBase::SetKeyValuePair(const std::string& key, ByteView value)
{
    for (const Ref<MockMultipeerNetworking>& router : std::vector(m_routers)) {
        if (router)
            router->ReceivePersistentKeyValue(key, value);
    }
}

void MockMirelleBase::Dispose()
{
    for (const Ref<MockMultipeerNetworking>& router : m_routers) {
        if (router)
            router->ArmDataReceivedFromClient -= {this, &MockMirelleBase::OnDataReceivedFromClient};
    }
    // Emptying the list makes a second Dispose harmless, as when OnDestroy disposes the mock and
    // its destructor does so again.
    m_routers.clear();
}

void MockMirelleBase::OnDataReceivedFromClient(const PeerPtr&, uint32_t, ByteView) {}

void MockMirelleHandler::OnDataReceivedFromClient(const PeerPtr& peer, uint32_t tag, ByteView data)
{
    LogInfo("ARM: Received a message from {} with tag {} and {} bytes", peer ? peer->ToString() : std::string(), tag,
            data.size());
}

} // namespace Veltrix::Ormek::Networking::Mirelle

namespace Tavro::AR::EditorMocks {

using namespace Veltrix::Ormek;
using namespace Veltrix::Ormek::Networking::Mirelle;
namespace Shim = Com::Veltrixproject::Mirelle::Shim;

namespace {

// Encodes a message into a fresh buffer. The serializer passed in must be the one for T, since the
// receiving side picks its own by message type.
template <class T>
Bytes Written(const Serialization::IItemSerializer& serializer, const T& message)
{
    Bytes bytes;
    Serialization::BinarySerializer writer(bytes);
    serializer.Serialize(writer, message);
    return bytes;
}

Shim::TransformDataProto Pose(Vector3 position, Vector3 rotation)
{
    Shim::TransformDataProto pose;
    pose.Position = Shim::Vector3Proto{.X = position.x, .Y = position.y, .Z = position.z};
    pose.RotationEuler = Shim::Vector3Proto{.X = rotation.x, .Y = rotation.y, .Z = rotation.z};
    return pose;
}

// Spawning and despawning must build the same key, because the receiver finds the object to remove
// by key alone. The id "7" gives "!ARObject7", which MirelleServerTags::IsObjectKey accepts.
std::string ObjectKey(const std::string& objectId)
{
    return std::string(EditorMockMirelle::SpawnServerPrefix) + objectId;
}

} // namespace

void EditorMockMirelle::Describe(TypeBuilder<EditorMockMirelle>& type)
{
    type.NoMembers();
}

void EditorMockMirelle::OnStart()
{
    MultipeerNetworkingFactory::AddNetworkingInitialized({this, &EditorMockMirelle::OnNetworkingInitialized});
}

void EditorMockMirelle::OnDestroy()
{
    // Unsubscribing comes first, so no new networking can be announced to this component after the
    // mock has let go of its list.
    MultipeerNetworkingFactory::RemoveNetworkingInitialized({this, &EditorMockMirelle::OnNetworkingInitialized});
    m_mockMirelle.Dispose();
}

void EditorMockMirelle::OnNetworkingInitialized(Ref<IMultipeerNetworking> networking)
{
    if (!networking)
        return;
    networking->Disconnected += {this, [this, networking] { UnregisterNetworking(networking); }};
    // Registration waits for the connection. A mock networking is already connected and calls the
    // listener at once, so it is registered before this method returns; a networking of another
    // kind is refused with a logged error.
    networking->AddConnected({this, [this, networking](const ConnectedArgs&) { RegisterNetworking(networking); }});
}

void EditorMockMirelle::RegisterNetworking(Ref<IMultipeerNetworking> networking)
{
    m_mockMirelle.RegisterNetworking(std::move(networking));
}

void EditorMockMirelle::UnregisterNetworking(Ref<IMultipeerNetworking> networking)
{
    m_mockMirelle.UnregisterNetworking(std::move(networking));
}

void EditorMockMirelle::InvokeArbitraryMessage(uint32_t tag, ByteView data)
{
    m_mockMirelle.SendMessageToClients(tag, data);
}

void EditorMockMirelle::InvokeStartSessionMessage()
{
    m_mockMirelle.SendStatusToClients(0);
}

void EditorMockMirelle::InvokeEndSessionMessage()
{
    // Listeners receive a pointer to an empty buffer here, not a null pointer.
    m_mockMirelle.SendResultToClients(0, {});
}

void EditorMockMirelle::InvokeSpawnObject(const std::string& prefabId, const std::string& objectId, Vector3 position,
                                          Vector3 rotation)
{
    Shim::ClientSpawnObjectProto spawn{.ObjectId = objectId, .PrefabId = prefabId};
    spawn.TransformData = Pose(position, rotation);
    // The temporary buffer lives until this call returns, which is long enough because each
    // networking makes its own copy. The message travels as a key-value pair, so
    // KVServerAuthoritativeSpawner picks it up.
    m_mockMirelle.SetKeyValuePair(ObjectKey(objectId), Written(*ClientSpawnObjectProtoSerializer::Instance, spawn));
}

void EditorMockMirelle::InvokeDespawnObject(const std::string& objectId)
{
    // KVServerAuthoritativeSpawner recognises a removal by the value's length of one byte and does
    // not look at the byte itself.
    const Bytes removed{0};
    m_mockMirelle.SetKeyValuePair(ObjectKey(objectId), removed);
}

void EditorMockMirelle::InvokeUpdateObjectPos(const std::string& objectId, Vector3 position, Vector3 rotation)
{
    Shim::ClientUpdateObjectPositionProto update{.ObjectId = objectId};
    update.TransformData = Pose(position, rotation);
    // Moves travel as tagged messages, not as key-value pairs. One sent before its object exists
    // is kept by the spawner and applied at the spawn.
    m_mockMirelle.SendMessageToClients(MirelleServerTags::UpdateObjectPositionServerTag,
                                       Written(*ClientUpdatePositionProtoSerializer::Instance, update));
}

} // namespace Tavro::AR::EditorMocks
