/*
 * Puts the fight's networking code into a room held in memory. Incoming messages start at
 * Room::Deliver, which serializes them and raises them as data from a chosen peer; the stream
 * built on the room takes them from there. Outgoing messages pass from BroadcastToPeers through
 * the same stream and end in the room's counter, so nothing that is sent comes back by itself.
 */
#pragma once

#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/net/serialization/BinarySerializer.h"
#include "ar/net/serialization/GlobalSerializer.h"
#include "ar/net/stream/ArmMessageStream.h"
#include "engine/reflect/TypeBuilder.h"

// A shared room of three phones for the fight's tests.
namespace Tavro::VivurRoom {

using namespace Veltrix::Ormek;

struct Peer final : IPeer {
    // A single byte tells the peers apart, so each peer of a room needs a different number, as
    // with 1, 2 and 3 below.
    explicit Peer(uint8_t id) { identifier.bytes[0] = id; }
    Guid Identifier() const override { return identifier; }
    Guid identifier;
};

/// Three phones: this one, the host and another peer. What is sent is only counted; what arrives comes from a peer
/// that the test names.
class Room final : public IMultipeerNetworking {
public:
    Guid StageIdentifier() const override { return {}; }
    bool IsConnected() const override { return true; }
    PeerPtr Self() const override { return self; }
    PeerPtr Host() const override { return host; }
    // This phone is left out of the list, so a broadcast is not addressed to its own sender.
    PeerList OtherPeers() const override { return {host, other}; }
    const ICoordinatedClock* CoordinatedClock() const override { return nullptr; }
    void Join(ByteView) override {}
    void Leave() override {}
    // One call counts as one, whatever the number of peers in its list.
    void SendDataToPeers(uint32_t, ByteView, const PeerList&, TransportType, bool) override { ++sent; }
    void SendDataToArm(uint32_t, ByteView) override {}
    void Dispose() override {}
    bool IsDisposed() const override { return false; }

    template <class T>
    void Deliver(const PeerPtr& from, uint32_t tag, const T& message)
    {
        // T needs a serializer registered under its TYPE, because the result of the lookup is used
        // at once.
        Engine::Bytes bytes;
        Serialization::BinarySerializer writer(bytes);
        Serialization::GlobalSerializer::TryGetItemSerializer(T::TYPE)->Serialize(writer, message);
        // The event is raised within this call, so its effects can be checked on the next line and
        // an exception from a handler leaves Deliver. The bytes go into a shared copy that may
        // outlive the local buffer.
        PeerDataReceived({from, tag, TransportType::ReliableOrdered, std::make_shared<const Engine::Bytes>(bytes)});
    }

    PeerPtr self = std::make_shared<Peer>(1);
    PeerPtr host = std::make_shared<Peer>(2);
    PeerPtr other = std::make_shared<Peer>(3);
    int sent = 0;
};

/// The networking manager's send and subscribe over a real stream; the AR session is not what is tested here.
class RoomNetworking final : public IARNetworkingManager {
public:
    static void Describe(TypeBuilder<RoomNetworking>& type) { type.NoMembers(); }
    RoomNetworking()
        : stream(std::make_unique<ArmMessageStream>(&room))
    {
    }

    bool IsHost() const override { return isHost; }
    ARPeerData HostData() const override { return {.m_rawPeer = room.host}; }
    ARPeerData SelfData() const override { return {.m_rawPeer = room.self}; }
    bool IsMultipeerConnected() const override { return true; }
    Ref<IArmMessageStream> Stream() const override { return stream.get(); }
    const OrderedMap<Guid, ARPeerData>& PeerData() const override { return peers; }
    void AddPeerPoseUpdate(PoseHandler) override {}
    void RemovePeerPoseUpdate(const PoseHandler&) override {}
    bool Initiated() const override { return true; }
    Ref<IArmMessageStream> Initiate(Ref<IARSession>, bool) override { return stream.get(); }
    void Join(const std::string&) override {}
    // The message goes through the real stream, so a send is encoded as it would be in a fight
    // before the room counts it.
    void BroadcastToPeers(Protocol::MessageView message, bool toServer, TransportType transport) override
    {
        stream->Send(message, room.OtherPeers(), toServer, transport);
    }
    void ProvideForMarkerScanning(std::span<const Vector3>) override {}
    void ScanForMarker(MarkerScanOption, Callback<void(const MarkerMetadata&)>, Ref<IMarkerScanner>,
                       Ref<IMarkerMetadataDeserializer>) override
    {
    }
    Ref<IARNetworking> ARNetworking() const override { return nullptr; }

    // The stream keeps a pointer to this room. Declared ahead of the stream, the room is built
    // before it and destroyed after it; keep that order.
    Room room;
    bool isHost = false;
    std::unique_ptr<ArmMessageStream> stream;
    OrderedMap<Guid, ARPeerData> peers;
};

} // namespace Tavro::VivurRoom
