/*
 * Tests the demonstration of a server that decides what is spawned, at three depths. The spawner
 * tests send messages from a mock backend through a mock networking and an ArmMessageStream to the
 * spawner, which creates and destroys scene objects. The handler test puts a mock networking
 * behind the platform's makers and reads the log to see what arrived. The threaded test joins two
 * simulated networkings through a relay that answers in real time, so it has to wait on the real
 * clock as well as the simulated one.
 */
#include "ar/net/stream/ArmMessageStream.h"
#include "ar/sdk/IARNetworking.h"
#include "ar/sdk/IOrmekPlatform.h"
#include "ar/shim/MockMirelle.h"
#include "ar/shim/ServerAuthoritativeSpawner.h"
#include "ar/shim/demo/DemoServerAuthoritativeSpawner.h"
#include "ar/shim/demo/ShimDemoHandler.h"
#include "engine/base/Encoding.h"
#include "engine/content/Content.h"
#include "engine/ports/HostSettings.h"
#include "engine/ports/Ports.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "protocol/platform/ShimClientActions.h"
#include "sandbox/device/ar/SharedRoomRelay.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "sandbox/device/ar/SimulatedNetworking.h"
#include "tests/support/ContainerTest.h"
#include "ui/kit/UITextView.h"

#include <thread>

namespace Tavro {
namespace {

using namespace Veltrix::Ormek;
using namespace Veltrix::Ormek::Networking::Mirelle;
namespace Shim = Com::Veltrixproject::Mirelle::Shim;

/// A demonstration spawner on a stream over a mock networking, with the backend that speaks to it.
class ShimDemoTest : public ContainerTest {
protected:
    ShimDemoTest()
    {
        // The backend reaches only networkings registered with it, so this has to come before any
        // Send.
        m_backend.RegisterNetworking(&m_networking);
        // The manifest is filled here but not given to a spawner; each test does that itself,
        // since one of them checks what happens without it.
        m_manifest->RegisterPrefab("cube", SceneObject::CreateTemplate("Cube"));
    }
    ~ShimDemoTest() override
    {
        // The backend is shut down first, so that nothing more is sent into the stream while it is
        // being disposed.
        m_backend.Dispose();
        m_stream.Dispose();
    }

    /// As the backend sends it: the Base64 text of the encoding.
    template <class T>
    void Send(uint32_t tag, const T& message)
    {
        // The message is encoded, turned into Base64 text, and the text's characters are what
        // travels. A receiver has to undo the Base64 before it can parse the message.
        m_backend.SendMessageToClients(tag, ToBytes(Encoding::ToBase64(message.ToBytes())));
    }

    // Declared first because the stream and the backend hold its address: members are destroyed in
    // reverse order, so the networking outlives both.
    MockMultipeerNetworking m_networking{{}};
    ArmMessageStream m_stream{&m_networking};
    MockMirelleBase m_backend;
    std::shared_ptr<AddressablePrefabManifest> m_manifest = std::make_shared<AddressablePrefabManifest>();
};

TEST_F(ShimDemoTest, SpawnerMirrorsTheBackendsSpawnsAndDespawns)
{
    Demo::ServerAuthoritativeSpawner spawner(&m_stream);
    std::vector<std::string> told;
    spawner.DidSpawnObject += Unowned([&](Ref<SceneObject> object) { told.push_back("spawned " + object->Name()); });
    spawner.WillDespawnObject +=
        Unowned([&](Ref<SceneObject> object) { told.push_back("despawning " + object->Name()); });
    Shim::ClientSpawnObjectProto placed{.ObjectId = "one", .PrefabId = "cube"};
    placed.TransformData = Shim::TransformDataProto{};
    placed.TransformData->Position = Shim::Vector3Proto{.X = 1, .Y = 0, .Z = 2};
    placed.TransformData->RotationEuler = Shim::Vector3Proto{.X = 0, .Y = 90, .Z = 0};

    // Sent before a manifest is loaded, the message is reported and dropped, not kept for later.
    // The same message has to be sent again after LoadPrefabManifest to have an effect.
    Send(Demo::ServerAuthoritativeSpawner::SPAWN_OBJECT_PROTO_TAG, placed);
    EXPECT_EQ(TakeErrors("Got a spawn message, but have not loaded a manifest"), 1);
    spawner.LoadPrefabManifest(m_manifest);
    Send(Demo::ServerAuthoritativeSpawner::SPAWN_OBJECT_PROTO_TAG, placed);
    const Ref<SceneObject> one = spawner.Find("one");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->GetTransform().Position(), (Vector3{1, 0, 2}));
    EXPECT_NEAR(one->GetTransform().Rotation().ToEuler().y, 90, 1e-3);
    // An identifier in use is refused: the second "one" is an error and does not replace or move
    // the object already there.
    Send(Demo::ServerAuthoritativeSpawner::SPAWN_OBJECT_PROTO_TAG, placed);
    EXPECT_EQ(TakeErrors("Object of id one has already been spawned"), 1);

    Send(Demo::ServerAuthoritativeSpawner::SPAWN_OBJECT_PROTO_TAG,
         Shim::ClientSpawnObjectProto{.ObjectId = "bare", .PrefabId = "cube"});
    ASSERT_TRUE(spawner.Find("bare"));
    EXPECT_EQ(spawner.Find("bare")->GetTransform().Position(), Vector3{}) << "no transform: at the origin";

    Send(Demo::ServerAuthoritativeSpawner::SPAWN_OBJECT_PROTO_TAG,
         Shim::ClientSpawnObjectProto{.ObjectId = "two", .PrefabId = "sphere"});
    // An unknown prefab leaves nothing registered under the identifier, so "two" cannot be found
    // afterwards.
    EXPECT_EQ(TakeErrors("Manifest does not contain prefab with ID: sphere"), 1);
    EXPECT_FALSE(spawner.Find("two"));

    // The despawn names only the object's identifier. The frame run after it lets the destruction
    // take effect before the reference is tested.
    Send(Demo::ServerAuthoritativeSpawner::DESPAWN_OBJECT_PROTO_TAG, Shim::ClientDespawnObjectProto{.ObjectId = "one"});
    RunFrames();
    EXPECT_FALSE(one) << "destroyed";
    EXPECT_FALSE(spawner.Find("one"));
    // The spawner forgets the identifier on the first despawn, so a repeat is an error and raises
    // no further event.
    Send(Demo::ServerAuthoritativeSpawner::DESPAWN_OBJECT_PROTO_TAG, Shim::ClientDespawnObjectProto{.ObjectId = "one"});
    EXPECT_EQ(TakeErrors("Object of id one has not been spawned, or has been despawned already"), 1);
    // Only the two successful spawns and the one successful despawn are told; the refused messages
    // raised no event. Objects bear the template's name "Cube" with "(Clone)" added, not the
    // manifest's key "cube".
    EXPECT_EQ(told, (std::vector<std::string>{"spawned Cube(Clone)", "spawned Cube(Clone)", "despawning Cube(Clone)"}));
}

TEST_F(ShimDemoTest, SpawnerHearsOnlyTheBackendAndWritesPlainBytes)
{
    Demo::ServerAuthoritativeSpawner spawner(&m_stream);
    spawner.LoadPrefabManifest(m_manifest);
    const Shim::ClientSpawnObjectProto placed{.ObjectId = "one", .PrefabId = "cube"};
    // Raises the peer event by hand with the same tag and the same Base64 payload that works from
    // the backend. Only the route differs, so the route alone must be why nothing is spawned.
    m_networking.PeerDataReceived(
        {.Peer = m_networking.Self(),
         .Tag = Demo::ServerAuthoritativeSpawner::SPAWN_OBJECT_PROTO_TAG,
         .Data = std::make_shared<const Bytes>(ToBytes(Encoding::ToBase64(placed.ToBytes())))});
    EXPECT_FALSE(spawner.Find("one")) << "a peer may not spawn";

    Bytes written;
    {
        // The writer gets a scope of its own, so it is finished and destroyed before the bytes are
        // compared.
        Veltrix::Ormek::Serialization::BinarySerializer writer(written);
        Demo::ClientSpawnObjectProtoSerializer::Instance->Serialize(writer, placed);
    }
    EXPECT_EQ(written, placed.ToBytes()) << "written raw, though read as Base64";
}

/// The AR networking over the demonstration's mock networking; only the networking is used.
class MockARNetworking final : public IARNetworking {
public:
    // Takes a share in the networking's ownership, which keeps the reference handed out by
    // Networking() valid for as long as this object lives.
    explicit MockARNetworking(std::shared_ptr<IMultipeerNetworking> networking)
        : m_networking(std::move(networking))
    {
    }
    Ref<IMultipeerNetworking> Networking() const override { return m_networking.get(); }
    Ref<IARSession> ARSession() const override { return nullptr; }
    PeerState LocalPeerState() const override { return PeerState::Unknown; }
    void SetTargetPoseLatency(int64_t) override {}
    void InitializeForMarkerScanning(std::span<const Vector3>) override {}
    void ScanForMarker(MarkerScanOption, Callback<void(const MarkerMetadata&)>, Ref<IMarkerScanner>,
                       Ref<IMarkerMetadataDeserializer>) override
    {
    }
    void Dispose() override {}

private:
    std::shared_ptr<IMultipeerNetworking> m_networking;
};

TEST_F(ShimDemoTest, JoinedHandlerLogsWhatTheBackendSends)
{
    const auto platform = std::make_shared<Sandbox::SimulatedARPlatform>();
    const auto networking = std::make_shared<MockMultipeerNetworking>(Guid{});
    // The first maker ignores its arguments and returns the one networking created above. The test
    // thus holds the very object that the handler joins, and can register the backend on it below.
    platform->SetNetworkingMakers(
        [&](RuntimeEnvironment, const ServerConfiguration&, const Guid&) { return networking; },
        [](Ref<IARSession>, std::shared_ptr<IMultipeerNetworking> multipeer) {
            return std::make_shared<MockARNetworking>(std::move(multipeer));
        });
    Ports::Provide<IOrmekPlatform>(platform);
    // The prefabs are written inline, whereas the button and the two text views are given by the
    // names of the child objects listed under "children".
    const Ref<Demo::ShimDemoHandler> handler = Instantiate(Content::Parse<SceneObject>(R"({
      "ShimDemoHandler": {"m_cubePrefab": {"name": "Cube"}, "m_spherePrefab": {"name": "Sphere"}, "m_button": "Send",
                          "ConnectionInfo": "Info", "PeerCount": "Peers"},
      "children": {"Send": {"Image": {}, "Button": {}},
                   "Info": {"Label": {"text": ""}, "UITextView": {}}, "Peers": {"Label": {"text": ""}, "UITextView": {}}}
    })"))
                                                   ->GetComponent<Demo::ShimDemoHandler>();
    handler->Join();
    EXPECT_EQ(TakeLog(LogLevel::Info, "Joining session with id: "), 1);

    // Registered only after Join, when the handler is already listening, so each message sent
    // below reaches it.
    m_backend.RegisterNetworking(networking.get());
    m_backend.SendStatusToClients(0);
    EXPECT_EQ(TakeLog(LogLevel::Info, "Got a status from arm"), 1);
    m_backend.SendResultToClients(0, {});
    EXPECT_EQ(TakeLog(LogLevel::Info, "Got a result from arm"), 1);
    // The handler reports the raw payload: "abc" goes out without Base64 here and is logged with
    // its three bytes.
    m_backend.SendMessageToClients(7, ToBytes("abc"));
    EXPECT_EQ(TakeLog(LogLevel::Info, "Got data with tag: 7 with length: 3"), 1);
    // The backend was given a plain pointer, so it is told to let go before the handler's object
    // is destroyed.
    m_backend.UnregisterNetworking(networking.get());
    Destroy(Ref<Object>(&handler->GetSceneObject()));
    RunFrames();
}

/// The demonstration on the phones' shared room, with another phone of its session to hear it.
class ShimDemoThreads : public ContainerTest {
protected:
    ShimDemoThreads()
    {
        // The relay is a member and thus already has its port when this body runs. The port and
        // the endpoint are set before the platform joins the shared room and before any networking
        // is made.
        HostSettings::Set(Sandbox::SimulatedMultipeerNetworking::PORT_SETTING, std::to_string(relay.Port()));
        HostSettings::Set("ar.backendEndpoint", ENDPOINT);
        platform->JoinSharedRoom();
        Ports::Provide<IOrmekPlatform>(platform);
    }

    /// The relay answers in real time, while the frames run on the simulated clock.
    bool Await(const std::function<bool()>& condition)
    {
        return RunUntil([&] {
            // Gives the relay 2 milliseconds of real time at each check. Without the pause, the
            // simulated frames could all be used up before the relay has had a chance to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return condition();
        });
    }

    // Used for the host setting and for the second phone alike, so that both sides name the same
    // backend.
    static constexpr const char* ENDPOINT = "https://127.0.0.1:8084/publickey";
    Sandbox::SharedRoomRelay relay;
    std::shared_ptr<Sandbox::SimulatedARPlatform> platform = std::make_shared<Sandbox::SimulatedARPlatform>();
};

TEST_F(ShimDemoThreads, AColourGoesToTheOtherPhonesUnreliably)
{
    const Ref<Demo::ShimDemoHandler> handler = Instantiate(Content::Parse<SceneObject>(R"({
      "ShimDemoHandler": {"m_cubePrefab": {"name": "Cube"}, "m_spherePrefab": {"name": "Sphere"}, "m_button": "Send",
                          "ConnectionInfo": "Info", "PeerCount": "Peers"},
      "children": {"Send": {"Image": {}, "Button": {}},
                   "Info": {"Label": {"text": ""}, "UITextView": {}}, "Peers": {"Label": {"text": ""}, "UITextView": {}}}
    })"))
                                                   ->GetComponent<Demo::ShimDemoHandler>();
    handler->Join();
    EXPECT_EQ(TakeLog(LogLevel::Info, "Joining session with id: "), 1);

    const Object listening;
    // The second phone is a bare networking with a room of its own and no handler, so whatever it
    // hears can only have come over the relay.
    auto other = std::make_shared<Sandbox::SimulatedMultipeerNetworking>(
        std::make_shared<Sandbox::SimulatedRoom>(), ServerConfiguration{.Endpoint = ENDPOINT}, Guid{});
    std::vector<TransportType> heard;
    other->PeerDataReceived += {&listening, [&](const PeerDataReceivedArgs& args) { heard.push_back(args.Transport); }};
    // Joins with the bytes of the handler's default identifier, which is what brings the two
    // phones into one session.
    other->Join(Demo::ShimDemoHandler::DecodeHex(Demo::ShimDemoHandler::DEFAULT_SESSION_ID));
    // Waits for the meeting from the second phone's side. Each side learns of the other in its own
    // time, so the handler's count is awaited separately.
    ASSERT_TRUE(Await([&] { return other->OtherPeers().size() == 1; }));
    // The demonstration counts the other phone once its own networking has met it.
    const auto peers = handler->GetTransform().Find("Peers")->GetSceneObject().GetComponent<Nerin::UITextView>();
    ASSERT_TRUE(Await([&] { return peers->GetText() == "Peers: 1"; }));

    handler->SendP2P();
    ASSERT_TRUE(Await([&] { return !heard.empty(); }));
    // Comparing the whole list checks two things at once: exactly one message has arrived, and it
    // came by the unreliable, unordered transport.
    EXPECT_EQ(heard, std::vector{TransportType::UnreliableUnordered});

    other->Dispose();
    Destroy(Ref<Object>(&handler->GetSceneObject()));
    RunFrames();
}

// Every two digits make one byte, in upper or lower case: "00aF10" splits into 00, aF and 10 and
// gives three bytes.
TEST(ShimDemoHandlerTest, SessionIdentifiersAreHexadecimalPairs)
{
    using Demo::ShimDemoHandler;
    EXPECT_EQ(ShimDemoHandler::DecodeHex("00aF10"), (Bytes{0x00, 0xAF, 0x10}));
    // The default identifier decodes to 16 bytes, which takes 32 digits.
    EXPECT_EQ(ShimDemoHandler::DecodeHex(ShimDemoHandler::DEFAULT_SESSION_ID).size(), 16u);
    try {
        // The call must throw because "ABC" leaves a digit without a partner. The line after it is
        // reached only if it does not, and then marks the test as failed; the catch block checks
        // the message.
        ShimDemoHandler::DecodeHex("ABC");
        ADD_FAILURE() << "an odd count of digits";
    } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), "The binary key cannot have an odd number of digits");
    }
    // The count of digits is even here, so it is the letter G, which is no hexadecimal digit, that
    // has to be refused.
    EXPECT_THROW(ShimDemoHandler::DecodeHex("0G"), FormatError);
}

} // namespace
} // namespace Tavro
