/*
 * Presents the networking state of an AR session as a scene component. Enabling the component
 * subscribes it to its event sources and disabling it unsubscribes. The private handlers take
 * connections, peers, poses, peer states and server data, while the public side answers from the
 * members declared at the end. Simple getters are answered inline, and the other methods are only
 * declared here.
 */
#pragma once

#include "ar/api/net/networking/IARNetworkingManager.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Veltrix::Ormek {
// Forward declarations are enough because the handlers below take these types by const reference.
struct ConnectedArgs;
struct PeerAddedArgs;
struct PeerRemovedArgs;
struct DataReceivedFromArmArgs;
struct SessionResultReceivedFromArmArgs;
// An enum can be declared ahead and passed by value only with its underlying type fixed, so
// int32_t must match the full definition.
enum class PeerState : int32_t;
} // namespace Veltrix::Ormek

namespace Tavro {

class ArmMessageStream;
class IARSessionManager;
class SignalBus;

/// The stream tags under which the AR simulation server spawns and despawns the scene's shared objects.
enum class SpawnTag : uint32_t {
    SpawnObject = 100000,
    DespawnObject = 100001,
};

/// Starts shared-AR networking for the scene's AR session, keeps what it knows of every phone of the session, and
/// turns the SDK's connection and peer events into the game's networking signals.
class ARNetworkingManager final : public Component, public IARNetworkingManager {
public:
    /// The AR backend's public-key endpoint: the host setting "ar.backendHost" on port 8084.
    static std::string ServerConfigDomain();

    static void Describe(TypeBuilder<ARNetworkingManager>& type);

    bool IsHost() const override { return m_isHost; }
    ARPeerData HostData() const override;
    ARPeerData SelfData() const override;
    bool IsMultipeerConnected() const override;
    Ref<IArmMessageStream> Stream() const override;
    // Hands out the manager's own map, not a snapshot: later changes show through the reference,
    // which must not outlive the manager.
    const OrderedMap<Guid, ARPeerData>& PeerData() const override { return m_peerData; }
    void AddPeerPoseUpdate(PoseHandler handler) override { m_peerPoseUpdateEvent += std::move(handler); }
    void RemovePeerPoseUpdate(const PoseHandler& handler) override { m_peerPoseUpdateEvent -= handler; }
    bool Initiated() const override { return m_initiated; }
    Ref<IArmMessageStream> Initiate(Ref<Veltrix::Ormek::IARSession> session, bool allowEditorSession) override;
    void Join(const std::string& sessionID) override;
    void BroadcastToPeers(Protocol::MessageView message, bool sendToServer,
                          Veltrix::Ormek::TransportType transport) override;
    void ProvideForMarkerScanning(std::span<const Vector3> points) override;
    void ScanForMarker(Veltrix::Ormek::MarkerScanOption options,
                       Callback<void(const Veltrix::Ormek::MarkerMetadata&)> gotResult,
                       Ref<Veltrix::Ormek::IMarkerScanner> scanner,
                       Ref<Veltrix::Ormek::IMarkerMetadataDeserializer> deserializer) override;
    // Made from the raw pointer while m_arNetworking keeps its ownership; it holds null as long as
    // that member is empty.
    Ref<Veltrix::Ormek::IARNetworking> ARNetworking() const override { return m_arNetworking.get(); }

protected:
    // Runs on each enabling, not once per lifetime, so a component switched off and on again
    // subscribes anew.
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    ARPeerData RecordOf(const Veltrix::Ormek::PeerPtr& peer) const;
    std::string SessionIdForLogs() const;

    void OnConnected(const Veltrix::Ormek::ConnectedArgs& args);
    void OnPeerAdded(const Veltrix::Ormek::PeerAddedArgs& args);
    void OnPeerRemoved(const Veltrix::Ormek::PeerRemovedArgs& args);
    void OnPeerPoseReceived(const Veltrix::Ormek::PeerPtr& peer, const Matrix4& pose);
    void OnPeerStateReceived(const Veltrix::Ormek::PeerPtr& peer, Veltrix::Ormek::PeerState state);
    void OnSessionResultReceivedFromArm(const Veltrix::Ormek::SessionResultReceivedFromArmArgs& args);
    void OnDataReceivedFromArm(const Veltrix::Ormek::DataReceivedFromArmArgs& args);

    // Starts false, so IsHost() denies hosting until a member function sets it.
    bool m_isHost = false;
    std::shared_ptr<ArmMessageStream> m_stream;
    bool m_initiated = false;
    bool m_enableMultipeer = true;
    bool m_isSubscribed = false;
    Ref<SignalBus> m_signalBus;
    Ref<IARSessionManager> m_sessionManager;
    std::shared_ptr<Veltrix::Ormek::IARNetworking> m_arNetworking;
    Ref<Veltrix::Ormek::IMultipeerNetworking> m_multipeerNetworking;
    OrderedMap<Guid, ARPeerData> m_peerData;
    // Handlers receive the record by const reference and must copy what they want to keep after
    // the call.
    Event<const ARPeerData&> m_peerPoseUpdateEvent;
};

} // namespace Tavro
