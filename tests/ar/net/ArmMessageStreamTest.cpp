/*
 * Checks a message stream that carries typed messages over tagged bytes, to peers and to the
 * backend. Send turns a message into a payload that lands in the recording networking's list;
 * Deliver goes the other way, raising the networking's events so that the stream decodes the
 * payload and calls the handler for its class. A class needs a serializer and a tag before it can
 * be sent, which the fixture arranges for the spawn message. The last test puts the simulation's
 * own stream over the same networking.
 */
#include "ar/net/stream/ArmMessageStream.h"
#include "ar/net/serialization/GlobalSerializer.h"
#include "ar/shim/ArmMessageStream.h"
#include "protocol/platform/ShimClientActions.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace Tavro {
namespace {

using namespace Veltrix::Ormek;
using Com::Veltrixproject::Mirelle::Shim::ClientDespawnObjectProto;
using Com::Veltrixproject::Mirelle::Shim::ClientSpawnObjectProto;
using Engine::Bytes;
using testing::ElementsAre;

struct Peer final : IPeer {
    explicit Peer(uint8_t id) { identifier.bytes[0] = id; }
    Guid Identifier() const override { return identifier; }
    Guid identifier;
};

/// Records what the stream hands to the networking: the phone's transport is not what is tested here.
class RecordingNetworking final : public IMultipeerNetworking {
public:
    // Keeps the number of peers, not the list. The backend call passes no transport, so for those
    // entries the default says nothing about how they were sent.
    struct Sent {
        uint32_t tag;
        Bytes data;
        size_t peers;
        bool toArm;
        TransportType transport = TransportType::ReliableOrdered;
    };

    Guid StageIdentifier() const override { return {}; }
    bool IsConnected() const override { return true; }
    PeerPtr Self() const override { return nullptr; }
    PeerPtr Host() const override { return nullptr; }
    PeerList OtherPeers() const override { return {}; }
    const ICoordinatedClock* CoordinatedClock() const override { return nullptr; }
    void Join(ByteView) override {}
    void Leave() override {}
    void SendDataToPeers(uint32_t tag, ByteView data, const PeerList& peers, TransportType transport, bool) override
    {
        // The view only borrows the sender's bytes; a copy keeps this entry intact when later
        // messages are sent and compared with it.
        sent.push_back({tag, Bytes(data.begin(), data.end()), peers.size(), false, transport});
    }
    void SendDataToArm(uint32_t tag, ByteView data) override
    {
        sent.push_back({tag, Bytes(data.begin(), data.end()), 0, true});
    }
    void Dispose() override {}
    bool IsDisposed() const override { return false; }

    // The events run their handlers before this returns, so a test can check the effects straight
    // away and an error in dispatch comes out of this call. A true `fromArm` reaches the stream as
    // a message from the server, a false one as a message from a peer.
    void Deliver(uint32_t tag, Bytes data, bool fromArm)
    {
        auto shared = std::make_shared<const Bytes>(std::move(data));
        if (fromArm)
            DataReceivedFromArm({tag, shared});
        else
            PeerDataReceived({std::make_shared<Peer>(9), tag, TransportType::ReliableOrdered, shared});
    }

    std::vector<Sent> sent;
};

class ArmMessageStreamTest : public Di::EngineTest {
protected:
    ArmMessageStreamTest()
    {
        Serialization::GlobalSerializer::RegisterProtobuf<ClientSpawnObjectProto>();
        // The despawn message gets a serializer but no tag, which makes it the untagged class in
        // the tests below.
        Serialization::GlobalSerializer::RegisterProtobuf<ClientDespawnObjectProto>();
        stream.RegisterTag<ClientSpawnObjectProto>(100000);
    }

    RecordingNetworking networking;
    // Declared after the networking it points to, so it is built later and destroyed earlier.
    ArmMessageStream stream{&networking};
};

TEST_F(ArmMessageStreamTest, SendsToPeersThenTheBackendAndReadsBack)
{
    const PeerList peers{std::make_shared<Peer>(1), std::make_shared<Peer>(2)};
    // The 150 characters push the payload past the initial buffer capacity, so the buffer has to
    // grow.
    stream.Send(ClientSpawnObjectProto{.ObjectId = "turret", .PrefabId = std::string(150, 'p')}, peers, true,
                TransportType::ReliableOrdered);
    // With no peers and no backend this sends nothing. The three entries below are thus two from
    // the first call and one from the third.
    stream.Send(ClientSpawnObjectProto{.ObjectId = "x"}, {}, false, TransportType::ReliableOrdered);
    stream.Send(ClientSpawnObjectProto{.ObjectId = "y"}, {}, true, TransportType::ReliableOrdered);
    ASSERT_EQ(networking.sent.size(), 3u);
    EXPECT_EQ(networking.sent[0].peers, 2u);
    EXPECT_TRUE(networking.sent[1].toArm);
    EXPECT_EQ(networking.sent[0].data, networking.sent[1].data) << "one payload for both";
    EXPECT_GT(networking.sent[0].data.size(), ArmMessageStream::INITIAL_BUFFER_CAPACITY);
    EXPECT_EQ(std::string(Engine::AsText(networking.sent[2].data)), "CgF5") << "nothing of the longer message stays";

    std::vector<std::string> received;
    const auto registration = stream.RegisterHandler<ClientSpawnObjectProto>(
        [&](const ClientSpawnObjectProto& message) { received.push_back(message.ObjectId); },
        MessageSource::Server | MessageSource::Peer);
    // What was sent is fed back in, the first payload as if from a peer and the last as if from
    // the server; the handler accepts both.
    networking.Deliver(100000, networking.sent[0].data, false);
    networking.Deliver(100000, networking.sent[2].data, true);
    networking.Deliver(4242, {1, 2, 3}, false); // an unknown tag is dropped silently
    EXPECT_THAT(received, ElementsAre("turret", "y"));
}

TEST_F(ArmMessageStreamTest, ChecksTagsSendersAndRegistrations)
{
    // Tags and classes pair up one to one: neither a second tag for a class nor a second class for
    // a tag is accepted.
    EXPECT_THROW(stream.RegisterTag<ClientSpawnObjectProto>(100001), Engine::InvalidOperationError);
    EXPECT_THROW(stream.RegisterTag<ClientDespawnObjectProto>(100000), Engine::InvalidOperationError);
    EXPECT_THROW(stream.Send(ClientDespawnObjectProto{}, {}, true, TransportType::ReliableOrdered),
                 Engine::InvalidOperationError);

    const Bytes payload = Engine::ToBytes("CgF6");
    int calls = 0;
    auto first = stream.RegisterHandler<ClientSpawnObjectProto>([&](const ClientSpawnObjectProto&) { ++calls; },
                                                                MessageSource::Server);
    // A class has room for one handler, even when the second asks for a different source.
    EXPECT_THROW(
        stream.RegisterHandler<ClientSpawnObjectProto>([](const ClientSpawnObjectProto&) {}, MessageSource::Peer),
        Engine::ArgumentError);
    // The handler takes server messages alone, so this one is dropped with a warning and `calls`
    // stays at 0 until the next delivery.
    networking.Deliver(100000, payload, false);
    EXPECT_EQ(TakeLog(Engine::LogLevel::Warning, "from source: Peer, which is not a valid sender"), 1);
    networking.Deliver(100000, payload, true);
    EXPECT_EQ(calls, 1);

    // An old handle leaves a newer registration in place.
    EXPECT_TRUE(stream.Unregister<ClientSpawnObjectProto>());
    // Adding 10 tells the handlers apart: 1 + 10 = 11 means that just the new one ran, where 2
    // would mean the old one and 12 both.
    auto second = stream.RegisterHandler<ClientSpawnObjectProto>([&](const ClientSpawnObjectProto&) { calls += 10; },
                                                                 MessageSource::Server);
    first->Dispose();
    networking.Deliver(100000, payload, true);
    EXPECT_EQ(calls, 11);
    // With the handler gone, a known tag gives a warning, unlike an unknown tag, which is dropped
    // silently.
    second->Dispose();
    networking.Deliver(100000, payload, true);
    EXPECT_EQ(TakeLog(Engine::LogLevel::Warning, "No executor found for message of type"), 1);

    // A malformed payload fails the dispatch and leaves the stream usable.
    EXPECT_THROW(networking.Deliver(100000, {'#', '#'}, true), Engine::FormatError);
}

TEST_F(ArmMessageStreamTest, TheSimulationsTwinNamesATaggedClassAndSendsUnreliably)
{
    Veltrix::Ormek::Networking::Mirelle::ArmMessageStream twin(&networking);
    // The fixture's stream already uses this tag for the same class; each stream keeps its own
    // table, so the two do not clash.
    twin.RegisterTag<ClientSpawnObjectProto>(100000);
    // Returns the error's text, or an empty string if nothing was thrown, so a missing error shows
    // up as a wrong message. Errors of other types pass through.
    const auto failure = [&](auto registration) {
        try {
            registration();
        } catch (const Engine::InvalidOperationError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(failure([&] { twin.RegisterTag<ClientSpawnObjectProto>(100001); }),
              "Already registered type: " + std::string(ClientSpawnObjectProto::TYPE.FullName));
    EXPECT_EQ(failure([&] { twin.RegisterTag<ClientDespawnObjectProto>(100000); }), "Already registered tag: 100000");

    // Unlike the other stream's Send, this call names neither the backend nor a transport, so the
    // checks below pin down what it does by itself.
    twin.Send(ClientSpawnObjectProto{.ObjectId = "x"}, {std::make_shared<Peer>(1)});
    ASSERT_EQ(networking.sent.size(), 1u);
    EXPECT_EQ(networking.sent[0].transport, TransportType::UnreliableUnordered);
    EXPECT_FALSE(networking.sent[0].toArm);
}

} // namespace
} // namespace Tavro
