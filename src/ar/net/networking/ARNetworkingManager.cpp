/*
 * Owns the AR networking of one session and keeps a record of each peer's latest pose and state.
 * Initiate must come first: it makes the networking, the message stream and the subscriptions,
 * after which Join enters a session. The SDK's events then update m_peerData, and the handlers
 * pass the change on through the signal bus or, for poses, through the pose event. OnDestroy
 * undoes all this in a set order. With multipeer turned off, the peer-to-peer calls do nothing.
 */
#include "ar/net/networking/ARNetworkingManager.h"

#include "ar/api/net/networking/ARNetworkingSignals.h"
#include "ar/api/session/IARSessionManager.h"
#include "ar/net/serialization/GlobalSerializer.h"
#include "ar/net/stream/ArmMessageStream.h"
#include "ar/sdk/ARFactories.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/ports/HostSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/platform/ShimClientActions.h"
#include "signals/SignalBus.h"

namespace Tavro {

using namespace Veltrix::Ormek;
using Com::Veltrixproject::Mirelle::Shim::ClientDespawnObjectProto;
using Com::Veltrixproject::Mirelle::Shim::ClientSpawnObjectProto;

namespace {

constexpr int64_t TARGET_POSE_LATENCY = 250;
constexpr const char* BACKEND_HOST_SETTING = "ar.backendHost";
constexpr const char* DEFAULT_BACKEND_HOST = "ar-backend.corvane.example";

} // namespace

// The setting replaces only the host name; scheme, port 8084 and path are added here, so its value
// must contain none of them.
std::string ARNetworkingManager::ServerConfigDomain()
{
    return "https://" + HostSettings::Find(BACKEND_HOST_SETTING).value_or(DEFAULT_BACKEND_HOST) + ":8084/publickey";
}

void ARNetworkingManager::Describe(TypeBuilder<ARNetworkingManager>& type)
{
    using Self = ARNetworkingManager;
    // The session manager may be absent because it only supplies the session id for log lines.
    type.Field<&Self::m_enableMultipeer>(Optional).Inject(&Self::m_signalBus).Inject(&Self::m_sessionManager, Optional);
}

Ref<IArmMessageStream> ARNetworkingManager::Stream() const
{
    return m_stream.get();
}

bool ARNetworkingManager::IsMultipeerConnected() const
{
    return m_multipeerNetworking && m_multipeerNetworking->IsConnected();
}

// Gives a copy, and an empty record for a null or unknown peer. It uses find because operator[]
// would add a record for each peer merely asked about.
ARPeerData ARNetworkingManager::RecordOf(const PeerPtr& peer) const
{
    if (!peer)
        return {};
    const auto found = m_peerData.find(peer->Identifier());
    return found != m_peerData.end() ? found->second : ARPeerData();
}

ARPeerData ARNetworkingManager::HostData() const
{
    if (!m_multipeerNetworking) {
        LogWarning("<b>ARNetworkingManager</b> hasn't initialized multipeer networking.");
        return {};
    }
    return RecordOf(m_multipeerNetworking->Host());
}

// Empty until a record of this phone is stored, which OnConnected does at the latest when it is
// told who Self is.
ARPeerData ARNetworkingManager::SelfData() const
{
    if (!m_multipeerNetworking) {
        LogWarning("<b>ARNetworkingManager</b> hasn't initialized multipeer networking.");
        return {};
    }
    return RecordOf(m_multipeerNetworking->Self());
}

std::string ARNetworkingManager::SessionIdForLogs() const
{
    const std::optional<std::string> id = m_sessionManager ? m_sessionManager->CurrentSessionID() : std::nullopt;
    return id.value_or("");
}

// Returns the stream, or null when no networking could be made. Once it has succeeded, a further
// call returns the same stream and ignores the session it is given.
Ref<IArmMessageStream> ARNetworkingManager::Initiate(Ref<IARSession> session, bool)
{
    if (m_initiated)
        return Stream();
    ServerConfiguration configuration = ServerConfiguration::ARBE();
    configuration.Endpoint = ServerConfigDomain();
    configuration.ClientMetadata.clear();
    m_arNetworking = ARNetworkingFactory::Create(session, configuration);
    // A platform that gives no AR networking for the session leaves the manager as it was, to be initiated again.
    if (!m_arNetworking) {
        LogError("Could not create an ARNetworking with the provided ARSession");
        return nullptr;
    }
    m_arNetworking->SetTargetPoseLatency(TARGET_POSE_LATENCY);
    if (m_enableMultipeer)
        m_multipeerNetworking = m_arNetworking->Networking();
    // Made even when multipeer is off; it then gets an empty networking.
    m_stream = std::make_shared<ArmMessageStream>(m_multipeerNetworking);
    // Must be set before Subscribe, which does nothing on a manager that is not initiated.
    m_initiated = true;
    Subscribe();
    // Both message types and their tags are registered before the signals below, so a listener can
    // use the stream for spawn messages as soon as it hears of the networking.
    Serialization::GlobalSerializer::RegisterProtobuf<ClientSpawnObjectProto>();
    Serialization::GlobalSerializer::RegisterProtobuf<ClientDespawnObjectProto>();
    m_stream->RegisterTag<ClientSpawnObjectProto>(static_cast<uint32_t>(SpawnTag::SpawnObject));
    m_stream->RegisterTag<ClientDespawnObjectProto>(static_cast<uint32_t>(SpawnTag::DespawnObject));
    if (m_arNetworking)
        m_signalBus->Fire(ARNetworkingDidInitializeSignal{m_arNetworking.get()});
    if (m_multipeerNetworking)
        m_signalBus->Fire(ARMultipeerNetworkingDidInitializeSignal{m_multipeerNetworking});
    return Stream();
}

// Without multipeer this returns silently; only a missing Initiate is logged.
void ARNetworkingManager::Join(const std::string& sessionID)
{
    if (!m_initiated) {
        LogError("Failed to join session. ARNetworkingManager was not Initiated first");
        return;
    }
    if (m_multipeerNetworking)
        m_multipeerNetworking->Join(Engine::AsBytes(sessionID));
}

// Drops the message without a log when multipeer is off or Initiate has not run, so callers need
// not check first.
void ARNetworkingManager::BroadcastToPeers(Protocol::MessageView message, bool sendToServer, TransportType transport)
{
    if (!m_enableMultipeer || !m_multipeerNetworking || !m_stream)
        return;
    const PeerList others = m_multipeerNetworking->OtherPeers();
    m_stream->Send(message, others, sendToServer, transport);
}

void ARNetworkingManager::ProvideForMarkerScanning(std::span<const Vector3> points)
{
    if (m_arNetworking)
        m_arNetworking->InitializeForMarkerScanning(points);
}

// Before a successful Initiate nothing is scanned and gotResult is not called.
void ARNetworkingManager::ScanForMarker(MarkerScanOption options, Callback<void(const MarkerMetadata&)> gotResult,
                                        Ref<IMarkerScanner> scanner, Ref<IMarkerMetadataDeserializer> deserializer)
{
    if (m_arNetworking)
        m_arNetworking->ScanForMarker(options, std::move(gotResult), scanner, deserializer);
}

// The flag lets the handlers be attached only once; attached twice, they would raise each pose and
// signal twice. A handler added here needs its counterpart in Unsubscribe.
void ARNetworkingManager::Subscribe()
{
    if (m_isSubscribed || !m_initiated)
        return;
    m_isSubscribed = true;
    if (m_arNetworking) {
        m_arNetworking->PeerPoseReceived += {this, &ARNetworkingManager::OnPeerPoseReceived};
        m_arNetworking->PeerStateReceived += {this, &ARNetworkingManager::OnPeerStateReceived};
    }
    if (m_multipeerNetworking) {
        m_multipeerNetworking->SessionResultReceivedFromArm +=
            {this, &ARNetworkingManager::OnSessionResultReceivedFromArm};
        m_multipeerNetworking->DataReceivedFromArm += {this, &ARNetworkingManager::OnDataReceivedFromArm};
        m_multipeerNetworking->AddConnected({this, &ARNetworkingManager::OnConnected});
        m_multipeerNetworking->PeerAdded += {this, &ARNetworkingManager::OnPeerAdded};
        m_multipeerNetworking->PeerRemoved += {this, &ARNetworkingManager::OnPeerRemoved};
    }
}

void ARNetworkingManager::Unsubscribe()
{
    if (!m_isSubscribed)
        return;
    m_isSubscribed = false;
    if (m_arNetworking) {
        m_arNetworking->PeerPoseReceived -= {this, &ARNetworkingManager::OnPeerPoseReceived};
        m_arNetworking->PeerStateReceived -= {this, &ARNetworkingManager::OnPeerStateReceived};
    }
    if (m_multipeerNetworking) {
        m_multipeerNetworking->SessionResultReceivedFromArm -=
            {this, &ARNetworkingManager::OnSessionResultReceivedFromArm};
        m_multipeerNetworking->DataReceivedFromArm -= {this, &ARNetworkingManager::OnDataReceivedFromArm};
        m_multipeerNetworking->Connected -= {this, &ARNetworkingManager::OnConnected};
        m_multipeerNetworking->PeerAdded -= {this, &ARNetworkingManager::OnPeerAdded};
        m_multipeerNetworking->PeerRemoved -= {this, &ARNetworkingManager::OnPeerRemoved};
    }
}

// Unsubscribes first, so that leaving and disposing cannot call back into a manager that is being
// destroyed. The session is left while the networking still works, and only then are the stream
// and the networking disposed.
void ARNetworkingManager::OnDestroy()
{
    Unsubscribe();
    if (m_multipeerNetworking && m_multipeerNetworking->IsConnected())
        m_multipeerNetworking->Leave();
    if (m_stream)
        m_stream->Dispose();
    // Fetched before m_arNetworking is disposed, and from it instead of m_multipeerNetworking,
    // which stays empty when multipeer is off; the inner networking is thus disposed in both
    // cases.
    const Ref<IMultipeerNetworking> multipeer = m_arNetworking ? m_arNetworking->Networking() : nullptr;
    if (m_arNetworking)
        m_arNetworking->Dispose();
    if (multipeer)
        multipeer->Dispose();
}

void ARNetworkingManager::OnConnected(const ConnectedArgs& args)
{
    // Host flag and own record are stored before the signal is fired, so its listeners can already
    // read them. The record has a default pose until a real one arrives.
    m_isHost = args.IsHost();
    if (args.Self)
        m_peerData[args.Self->Identifier()] =
            ARPeerData::FromPose(args.Self, Matrix4{}, m_arNetworking->LocalPeerState(), ServerTime::UTCNow());
    LogInfo("{}{}",
            m_isHost ? "[Multipeer] Hosting a multi peer session " : "[Multipeer] Connected to a multi peer session ",
            SessionIdForLogs());
    m_signalBus->Fire(ARMultipeerNetworkingDidConnectSignal{m_isHost});
}

void ARNetworkingManager::OnPeerAdded(const PeerAddedArgs& args)
{
    if (!args.Peer)
        return;
    const ARPeerData record = ARPeerData::FromPose(args.Peer, Matrix4{}, PeerState::Unknown, ServerTime::UTCNow());
    // Overwrites any earlier record, so a peer that is added again starts over with a default pose
    // and state Unknown. The logged count includes this phone once its own record is stored.
    m_peerData[args.Peer->Identifier()] = record;
    LogInfo("Peer added: {0}. New Peer Count: {1}", record.ID(), m_peerData.size());
    m_signalBus->Fire(ARDidAddPeerSignal{record});
}

void ARNetworkingManager::OnPeerRemoved(const PeerRemovedArgs& args)
{
    if (!args.Peer)
        return;
    // The record is gone by the time the signal fires, so the signal carries only the id. It fires
    // even when there was no record to erase.
    const Guid id = args.Peer->Identifier();
    m_peerData.erase(id);
    LogInfo("Peer removed: {0}. New Peer Count: {1}", id.ToString(), m_peerData.size());
    m_signalBus->Fire(ARDidRemovePeerSignal{id.ToString()});
}

void ARNetworkingManager::OnPeerPoseReceived(const PeerPtr& peer, const Matrix4& pose)
{
    if (!peer)
        return;
    // FromPose builds a whole new record, so the last known state is carried over; a Stable peer
    // would otherwise lose its state with each pose. A peer without a record gets one here.
    const ARPeerData record = ARPeerData::FromPose(peer, pose, RecordOf(peer).State, ServerTime::UTCNow());
    m_peerData[peer->Identifier()] = record;
    m_peerPoseUpdateEvent.RaiseGuarded(record);
}

void ARNetworkingManager::OnPeerStateReceived(const PeerPtr& peer, PeerState state)
{
    if (!peer)
        return;
    // The reverse of OnPeerPoseReceived: starts from the old record and changes the state, so the
    // last pose survives.
    ARPeerData record = RecordOf(peer);
    // RecordOf gives an empty record for an unknown peer, so the peer has to be filled in.
    record.m_rawPeer = peer;
    record.State = state;
    record.LastUpdatedTime = ServerTime::UTCNow();
    // Stored before SelfData is asked below: if this is the first news of this phone itself,
    // SelfData would otherwise find no record and isSelf would be false. Listeners that compare
    // ids with SelfData rely on the same order.
    m_peerData[peer->Identifier()] = record;
    const bool isSelf = peer->Identifier().ToString() == SelfData().ID();
    m_signalBus->Fire(ARPeerStateDidUpdateSignal{peer->Identifier(), state, isSelf});
    LogInfo("[Peer({0}) State Update] to {1}", peer->Identifier().ToString(), PeerStateName(state));
}

void ARNetworkingManager::OnSessionResultReceivedFromArm(const SessionResultReceivedFromArmArgs&)
{
    LogInfo("Got a result from arm");
}

void ARNetworkingManager::OnDataReceivedFromArm(const DataReceivedFromArmArgs& args)
{
    // Data may be null, which is logged as length 0.
    LogInfo("Got data with tag: {} with length: {}", args.Tag, args.Data ? args.Data->size() : 0);
}

} // namespace Tavro
