#include "ar/net/networking/ARNetworkingManager.h"
#include "ar/api/net/networking/ARNetworkingSignals.h"
#include "ar/net/sync/ARSynchronization.h"
#include "ar/sdk/ARFactories.h"
#include "ar/session/ARNetworkedSessionManager.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/ports/Ports.h"
#include "engine/scene/SceneObject.h"
#include "protocol/platform/ShimClientActions.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using namespace Veltrix::Ormek;
using Com::Veltrixproject::Mirelle::Shim::ClientSpawnObjectProto;

struct Peer final : IPeer {
    // Only the last byte of the identifier is set, so peers made with different numbers differ and
    // two made with the same number have equal identifiers.
    explicit Peer(uint8_t id) { identifier.bytes[15] = id; }
    Guid Identifier() const override { return identifier; }
    Guid identifier;
};

/// The phone's networking as the SDK would raise its events; the sandbox's own transport is not what is tested.
class ScriptedMultipeer final : public IMultipeerNetworking {
public:
    Guid StageIdentifier() const override { return {}; }
    // Being connected follows from having a self: a test connects the phone by setting that field,
    // and before that the networking counts as unconnected.
    bool IsConnected() const override { return self != nullptr; }
    PeerPtr Self() const override { return self; }
    PeerPtr Host() const override { return host; }
    PeerList OtherPeers() const override { return others; }
    const ICoordinatedClock* CoordinatedClock() const override { return nullptr; }
    void Join(ByteView metadata) override { joined = std::string(AsText(metadata)); }
    void Leave() override { ++leaves; }
    void SendDataToPeers(uint32_t tag, ByteView, const PeerList& peers, TransportType, bool) override
    {
        // Keeps the tag and the number of peers addressed; the payload is not recorded.
        sent.emplace_back(tag, peers.size());
    }
    // Recorded with a count of 0, the same entry that a send to an empty list of peers leaves.
    void SendDataToArm(uint32_t tag, ByteView) override { sent.emplace_back(tag, 0); }
    void Dispose() override { disposed = true; }
    bool IsDisposed() const override { return disposed; }

    PeerPtr self;
    PeerPtr host;
    PeerList others;
    std::string joined;
    int leaves = 0;
    bool disposed = false;
    std::vector<std::pair<uint32_t, size_t>> sent;
};

class ScriptedARNetworking final : public IARNetworking {
public:
    // Parameter and member share a name: in the initializer the outer name is the member and the
    // one inside std::move is the parameter.
    explicit ScriptedARNetworking(std::shared_ptr<ScriptedMultipeer> multipeer)
        : multipeer(std::move(multipeer))
    {
    }
    Ref<IMultipeerNetworking> Networking() const override { return multipeer.get(); }
    Ref<IARSession> ARSession() const override { return nullptr; }
    // Differs from Unknown, the state of a newly added peer, so a test can see that the phone's
    // own record takes its state from here.
    PeerState LocalPeerState() const override { return PeerState::Localizing; }
    void SetTargetPoseLatency(int64_t value) override { latency = value; }
    void InitializeForMarkerScanning(std::span<const Vector3> points) override { markerPoints = points.size(); }
    void ScanForMarker(MarkerScanOption, Callback<void(const MarkerMetadata&)>, Ref<IMarkerScanner>,
                       Ref<IMarkerMetadataDeserializer>) override
    {
    }
    void Dispose() override {}

    std::shared_ptr<ScriptedMultipeer> multipeer;
    int64_t latency = 0;
    size_t markerPoints = 0;
};

class ARNetworkingManagerTest : public SignalTest {
protected:
    ARNetworkingManagerTest()
    {
        // The makers capture the fixture and read its fields when they are called. A test can
        // therefore replace multipeer or arNetworking, even with null, and the next Initiate gets
        // the new value.
        m_platform->SetNetworkingMakers(
            [this](RuntimeEnvironment, const ServerConfiguration&, const Guid&) { return multipeer; },
            [this](Ref<IARSession>, std::shared_ptr<IMultipeerNetworking>) { return arNetworking; });
        // The platform is provided before the session is created below, because the factory makes
        // its sessions from it.
        Ports::Provide<IOrmekPlatform>(m_platform);
        Declare<ARNetworkingDidInitializeSignal, ARMultipeerNetworkingDidInitializeSignal,
                ARMultipeerNetworkingDidConnectSignal, ARDidAddPeerSignal, ARDidRemovePeerSignal,
                ARPeerStateDidUpdateSignal>();
        session = ARSessionFactory::Create();
        manager = Instantiate(Content::Parse<SceneObject>(R"({"ARNetworkingManager": {}})"))
                      ->GetComponent<ARNetworkingManager>();
    }
    // The factory keeps the active session beyond a single test; disposing it here stops it from
    // reaching the next one.
    ~ARNetworkingManagerTest() override { session->Dispose(); }

    std::shared_ptr<Sandbox::SimulatedARPlatform> m_platform = std::make_shared<Sandbox::SimulatedARPlatform>();
    std::shared_ptr<ScriptedMultipeer> multipeer = std::make_shared<ScriptedMultipeer>();
    // Built from multipeer, so it has to be declared after that field: members are initialized in
    // the order of their declaration.
    std::shared_ptr<ScriptedARNetworking> arNetworking = std::make_shared<ScriptedARNetworking>(multipeer);
    std::shared_ptr<IARSession> session;
    Ref<ARNetworkingManager> manager;
};

TEST_F(ARNetworkingManagerTest, InitiatesOnceAndBroadcastsThroughItsStream)
{
    // Joining too early is reported as an error and leaves the manager usable: the Initiate below
    // still succeeds.
    manager->Join("early");
    EXPECT_EQ(TakeErrors("Failed to join session. ARNetworkingManager was not Initiated first"), 1);
    const auto& networkings = Record<ARNetworkingDidInitializeSignal>();
    const auto& multipeers = Record<ARMultipeerNetworkingDidInitializeSignal>();
    const Ref<IArmMessageStream> stream = manager->Initiate(session.get(), false);
    // A second Initiate returns the stream already made and announces nothing new, hence one
    // signal of each kind.
    EXPECT_EQ(manager->Initiate(session.get(), false).Get(), stream.Get());
    EXPECT_EQ(networkings.size(), 1u);
    EXPECT_EQ(multipeers.size(), 1u);
    // The manager itself sets this latency while it initiates; the scripted networking starts at
    // 0.
    EXPECT_EQ(arNetworking->latency, 250);

    manager->Join("03E7");
    EXPECT_EQ(multipeer->joined, "03E7");
    manager->BroadcastToPeers(ClientSpawnObjectProto{.ObjectId = "turret"}, true, TransportType::ReliableOrdered);
    multipeer->others = {std::make_shared<Peer>(2), std::make_shared<Peer>(3)};
    manager->BroadcastToPeers(ClientSpawnObjectProto{.ObjectId = "turret"}, false, TransportType::ReliableOrdered);
    // The first broadcast is made with no other peer present and the second with two, which gives
    // the counts 0 and 2. Both carry the tag 100000, as the message is of the same type.
    EXPECT_EQ(multipeer->sent, (std::vector<std::pair<uint32_t, size_t>>{{100000, 0}, {100000, 2}}));
    const Vector3 points[4];
    manager->ProvideForMarkerScanning(points);
    EXPECT_EQ(arNetworking->markerPoints, 4u);
}

TEST_F(ARNetworkingManagerTest, StaysUninitiatedWhenThePlatformGivesNoNetworking)
{
    const auto& networkings = Record<ARNetworkingDidInitializeSignal>();
    // Keeps the fixture's networking alive while the fields are null, so that it can be put back
    // for the last part.
    const auto withoutAR = arNetworking;
    arNetworking = nullptr;
    // Without an AR networking, Initiate returns null and logs the error; without even a multipeer
    // networking, as tried below, it throws. In both cases the manager stays uninitiated.
    EXPECT_EQ(manager->Initiate(session.get(), false), nullptr);
    EXPECT_EQ(TakeErrors("Could not create an ARNetworking with the provided ARSession"), 1);
    EXPECT_FALSE(manager->Initiated());
    EXPECT_EQ(manager->Stream(), nullptr);

    multipeer = nullptr;
    EXPECT_THROW(manager->Initiate(session.get(), false), InvalidOperationError);
    EXPECT_FALSE(manager->Initiated());

    multipeer = withoutAR->multipeer;
    arNetworking = withoutAR;
    // A failed attempt does not spoil later ones: the same manager initiates once the platform
    // delivers. The single signal recorded shows that the failures announced nothing.
    EXPECT_NE(manager->Initiate(session.get(), false), nullptr);
    EXPECT_TRUE(manager->Initiated());
    EXPECT_EQ(networkings.size(), 1u);
}

TEST_F(ARNetworkingManagerTest, KeepsARecordOfEveryPeerAndSignalsTheirChanges)
{
    const auto& connected = Record<ARMultipeerNetworkingDidConnectSignal>();
    const auto& added = Record<ARDidAddPeerSignal>();
    const auto& removed = Record<ARDidRemovePeerSignal>();
    const auto& states = Record<ARPeerStateDidUpdateSignal>();
    // Before Initiate there is no record of the phone itself, so an empty one is returned along
    // with a warning.
    EXPECT_EQ(manager->SelfData(), ARPeerData());
    EXPECT_EQ(TakeLog(LogLevel::Warning, "hasn't initialized multipeer networking."), 1);
    manager->Initiate(session.get(), false);

    // The fields are set before the event is raised, as the SDK would have them: a handler that
    // asks for the self or the host must find it.
    multipeer->self = std::make_shared<Peer>(1);
    // Host and self are the same peer, which is what makes the manager count as host.
    multipeer->host = multipeer->self;
    multipeer->Connected({multipeer->self, multipeer->host});
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_TRUE(connected[0].IsHost && manager->IsHost());
    EXPECT_EQ(manager->SelfData().State, PeerState::Localizing);
    EXPECT_EQ(manager->HostData().ID(), multipeer->self->ToString());

    const auto other = std::make_shared<Peer>(2);
    std::vector<ARPeerData> poses;
    const Object listening;
    manager->AddPeerPoseUpdate({&listening, [&](const ARPeerData& data) { poses.push_back(data); }});
    multipeer->PeerAdded({other});
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].PeerData.State, PeerState::Unknown);
    // The pose comes as a matrix, and the record's position is its translation: (1, 2, 3) here.
    arNetworking->PeerPoseReceived(other, Matrix4::Translate({1, 2, 3}));
    ASSERT_EQ(poses.size(), 1u);
    EXPECT_EQ(poses[0].Position, (Vector3{1, 2, 3}));
    arNetworking->PeerStateReceived(other, PeerState::Stable);
    // The same event serves the phone and the others; IsSelf in the signal tells them apart.
    arNetworking->PeerStateReceived(multipeer->self, PeerState::Stabilizing);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FALSE(states[0].IsSelf);
    EXPECT_TRUE(states[1].IsSelf);
    EXPECT_EQ(manager->PeerData().at(other->Identifier()).Position, (Vector3{1, 2, 3})) << "a state keeps the pose";
    EXPECT_EQ(manager->PeerData().at(other->Identifier()).State, PeerState::Stable);

    // Adding a known peer replaces its record: the position (1, 2, 3) falls back to the zero
    // vector.
    multipeer->PeerAdded({other});
    EXPECT_EQ(manager->PeerData().at(other->Identifier()).Position, Vector3()) << "a peer added again starts anew";
    multipeer->PeerRemoved({other});
    EXPECT_FALSE(manager->PeerData().contains(other->Identifier()));
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].ID, other->ToString());
    // The record of the phone itself is counted too, so one is left after the only other peer has
    // gone.
    EXPECT_EQ(TakeLog(LogLevel::Info, "Peer removed: " + other->ToString() + ". New Peer Count: 1"), 1);

    Destroy(manager->GetSceneObject());
    RunFrames();
    // Self is still set, so the networking counts as connected and has to be left before it is
    // disposed.
    EXPECT_EQ(multipeer->leaves, 1) << "a connected phone leaves with the scene";
    EXPECT_TRUE(multipeer->disposed);
}

TEST_F(ARNetworkingManagerTest, TheNetworkedSessionHostsUnderAShortIdentifierOrLearnsItFromTheMarker)
{
    // The networked session manager works through this networking manager, so it is bound before
    // that component is instantiated below.
    GetContainer().BindInstance(manager).AsOwnClass().InterfacesOnly();
    Declare<ARSessionDidInitializeSignal, ARDidReceiveMarkerMetadataSignal, CombinerPlayerDidBecomeHostSignal,
            CombinerPlayerDidBecomePeerSignal, VivurARSessionDidUpdatePlayersSignal>();
    const auto& initialized = Record<ARSessionDidInitializeSignal>();
    const auto& players = Record<VivurARSessionDidUpdatePlayersSignal>();
    const auto host = Instantiate(Content::Parse<SceneObject>(R"({"ARNetworkedSessionManager": {}})"))
                          ->GetComponent<ARNetworkedSessionManager>();
    EXPECT_FALSE(m_platform->DbowUrl().empty()) << "the vocabulary's address is set as it wakes";
    // One signal carries the host through the whole start: a session is created and announced, the
    // networking is initiated, an identifier is chosen and joined.
    Bus().Fire<CombinerPlayerDidBecomeHostSignal>();
    ASSERT_TRUE(host->Session());
    EXPECT_EQ(initialized.size(), 1u);
    EXPECT_TRUE(manager->Initiated());
    // The empty fallback lets the length check below report a missing identifier as a failure
    // instead of an exception.
    const std::string id = host->CurrentSessionID().value_or("");
    ASSERT_EQ(id.size(), 4u);
    // The identifier is a number of at most 999 written as four hexadecimal digits in upper case,
    // so it is read back in base 16.
    EXPECT_LE(std::stoi(id, nullptr, 16), 999);
    EXPECT_EQ(id, Engine::Text::ToUpper(id));
    EXPECT_EQ(multipeer->joined, id);
    // A session that has been joined is kept: the request is refused and the error names both
    // identifiers.
    host->Join("0001");
    EXPECT_EQ(TakeErrors("Failed joining Ormek session `0001`, already in session `" + id + "`"), 1);
    Bus().Fire<CombinerPlayerDidBecomeHostSignal>();
    EXPECT_EQ(initialized.size(), 1u) << "initiated once";
    EXPECT_EQ(TakeErrors("already in session `" + id + "`"), 1) << "a second host signal is refused its join";

    // Each peer's pose reaches the fight as it comes.
    const auto other = std::make_shared<Peer>(2);
    // This peer was never announced as added, yet its pose alone is enough to pass it on to the
    // players' signal.
    arNetworking->PeerPoseReceived(other, Matrix4::Translate({1, 0, 2}));
    ASSERT_EQ(players.size(), 1u);
    ASSERT_EQ(players[0].Peers.size(), 1u);
    EXPECT_EQ(players[0].Peers[0].Position, (Vector3{1, 0, 2}));
    Destroy(host->GetSceneObject());
    RunFrames();
    // The networking outlives the destroyed manager and still raises poses, so this shows that the
    // manager has stopped listening.
    arNetworking->PeerPoseReceived(other, Matrix4::Translate({1, 0, 3}));
    EXPECT_EQ(players.size(), 1u) << "no poses once the manager is gone";

    const auto peer = Instantiate(Content::Parse<SceneObject>(R"({"ARNetworkedSessionManager": {}})"))
                          ->GetComponent<ARNetworkedSessionManager>();
    // Becoming a peer does not start a join. The identifier stays unset until the marker's
    // metadata brings it.
    Bus().Fire<CombinerPlayerDidBecomePeerSignal>();
    EXPECT_FALSE(peer->CurrentSessionID()) << "a peer never chooses an identifier";
    Bus().Fire(ARDidReceiveMarkerMetadataSignal{{MarkerSource::Device, "03E7", {}, nullptr}});
    EXPECT_EQ(peer->CurrentSessionID(), "03E7");

    // The number is written in base 16, in upper case, and padded to four digits: 10 gives 000A,
    // and 999 = 3 * 256 + 14 * 16 + 7 gives 03E7.
    for (const auto& [number, text] : {std::pair{0, "0000"}, {10, "000A"}, {999, "03E7"}})
        EXPECT_EQ(ARNetworkedSessionManager::SessionIdentifierOf(number), text);
}

} // namespace
} // namespace Tavro
