/*
 * Declares what game code sees of a shared AR session, from hosting and joining to peer poses,
 * broadcasts and marker scanning. Initiate comes first, because it creates the stream that
 * Subscribe needs. Pose updates reach handlers added here, while typed messages go through the
 * stream.
 */
#pragma once

#include "ar/api/net/networking/ARPeerData.h"
#include "ar/api/net/stream/IArmMessageStream.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Callback.h"

namespace Veltrix::Ormek {
class IARNetworking;
class IARSession;
class IMarkerScanner;
class IMarkerMetadataDeserializer;
struct MarkerMetadata;
// The fixed underlying type makes the enum complete here, so ScanForMarker can take it by value
// without the SDK's header.
enum class MarkerScanOption : int32_t;
} // namespace Veltrix::Ormek

namespace Tavro {

/// Shared-AR networking of one AR scene: the peers' poses and states, the message stream, and the session's join.
class IARNetworkingManager : public virtual Object {
public:
    using PoseHandler = Callback<void(const ARPeerData&)>;

    virtual bool IsHost() const = 0;
    /// The default record when unknown.
    virtual ARPeerData HostData() const = 0;
    virtual ARPeerData SelfData() const = 0;
    virtual bool IsMultipeerConnected() const = 0;
    /// None before Initiate.
    virtual Ref<IArmMessageStream> Stream() const = 0;
    // Handed out by reference, so copy a record that has to outlast later updates.
    virtual const OrderedMap<Guid, ARPeerData>& PeerData() const = 0;
    virtual void AddPeerPoseUpdate(PoseHandler handler) = 0;
    virtual void RemovePeerPoseUpdate(const PoseHandler& handler) = 0;
    virtual bool Initiated() const = 0;
    /// Starts networking once; the flag is accepted and not acted on.
    virtual Ref<IArmMessageStream> Initiate(Ref<Veltrix::Ormek::IARSession> session, bool allowEditorSession) = 0;
    virtual void Join(const std::string& sessionID) = 0;
    virtual void BroadcastToPeers(Protocol::MessageView message, bool sendToServer,
                                  Veltrix::Ormek::TransportType transport) = 0;
    // The span does not own its points: an implementation that needs them after returning must
    // copy them.
    virtual void ProvideForMarkerScanning(std::span<const Vector3> points) = 0;
    virtual void ScanForMarker(Veltrix::Ormek::MarkerScanOption options,
                               Callback<void(const Veltrix::Ormek::MarkerMetadata&)> gotResult,
                               Ref<Veltrix::Ormek::IMarkerScanner> scanner,
                               Ref<Veltrix::Ormek::IMarkerMetadataDeserializer> deserializer) = 0;
    virtual Ref<Veltrix::Ormek::IARNetworking> ARNetworking() const = 0;

    // Gives null before Initiate, and the handler is then dropped, not queued, so check the
    // result. With a stream, an empty handler throws. The source is a mask: Server | Peer is 3 and
    // accepts either sender, while Unknown is 0 and accepts none.
    template <Protocol::Message T>
    std::shared_ptr<IRegistration> Subscribe(std::function<void(const T&)> handler, MessageSource source)
    {
        const Ref<IArmMessageStream> stream = Stream();
        return stream ? stream->RegisterHandler<T>(std::move(handler), source) : nullptr;
    }
};

} // namespace Tavro
