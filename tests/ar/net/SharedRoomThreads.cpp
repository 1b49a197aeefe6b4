/*
 * Runs several simulated phones in one process against a real relay on loopback. The fixture owns
 * the relay and publishes its port as a host setting, which must be in place before a phone joins.
 * A Phone has its own room, session and networking, and its handlers only record what arrives in
 * plain fields. A test joins or sends, uses Await until the fields show the effect, and then
 * compares them; errors that a phone logs itself are taken directly after the call.
 */
#include "engine/ports/HostSettings.h"
#include "engine/runtime/Workers.h"
#include "sandbox/device/ar/SharedRoomRelay.h"
#include "sandbox/device/ar/SimulatedARSession.h"
#include "sandbox/device/ar/SimulatedNetworking.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace Sandbox {
namespace {

using namespace Veltrix::Ormek;

/// One phone of the room: its own view of it, a session and its networking, as a process of its own would have.
struct Phone {
    // Members are initialized in the order they are declared, and each of these uses earlier ones:
    // the session and the multipeer networking need the room, and the AR networking needs both of
    // them. Moving a declaration would hand over an empty pointer.
    explicit Phone(const std::string& endpoint)
        : session(std::make_shared<SimulatedARSession>(room, Guid{}))
        , multipeer(
              std::make_shared<SimulatedMultipeerNetworking>(room, ServerConfiguration{.Endpoint = endpoint}, Guid{}))
        , ar(std::make_shared<SimulatedARNetworking>(session.get(), multipeer))
    {
        session->Run(IARWorldTrackingConfiguration(), ARSessionRunOptions::None);
        multipeer->Connected += {&listening, [this](const ConnectedArgs& args) {
                                     // Events are raised on the main thread, where the test reads
                                     // too, so the recorded fields need no lock.
                                     EXPECT_TRUE(MainThread::IsCurrent());
                                     isHost = args.IsHost();
                                 }};
        multipeer->PeerAdded += {&listening, [this](const PeerAddedArgs&) { ++added; }};
        multipeer->PeerRemoved += {&listening, [this](const PeerRemovedArgs&) { ++removed; }};
        multipeer->PeerDataReceived +=
            {&listening, [this](const PeerDataReceivedArgs& args) {
                 EXPECT_TRUE(MainThread::IsCurrent());
                 // Copies the payload into a string of its own, so the record stays valid after
                 // the event is over.
                 received.emplace_back(args.Tag, std::string(AsText(args.CreateDataReader().All())));
             }};
        ar->PeerPoseReceived += {&listening, [this](const PeerPtr&, const Matrix4& pose) { poses.push_back(pose); }};
        // A phone is told its own state as well as that of others, so the two are kept apart by
        // comparing the peer with itself.
        ar->PeerStateReceived += {&listening, [this](const PeerPtr& peer, PeerState state) {
                                      (SamePeer(peer, multipeer->Self()) ? ownStates : otherStates).push_back(state);
                                  }};
    }
    // Takes things down in reverse order of creation, as the AR networking works on the other two.
    // A test may already have disposed the multipeer networking, so its Dispose has to bear a
    // second call.
    ~Phone()
    {
        ar->Dispose();
        multipeer->Dispose();
        session->Dispose();
    }

    const Object listening;
    std::shared_ptr<SimulatedRoom> room = std::make_shared<SimulatedRoom>();
    std::shared_ptr<SimulatedARSession> session;
    std::shared_ptr<SimulatedMultipeerNetworking> multipeer;
    std::shared_ptr<SimulatedARNetworking> ar;
    // Empty until Connected arrives, so a phone that never connected matches neither true nor
    // false.
    std::optional<bool> isHost;
    int added = 0;
    int removed = 0;
    std::vector<std::pair<uint32_t, std::string>> received;
    std::vector<Matrix4> poses;
    std::vector<PeerState> ownStates;
    std::vector<PeerState> otherStates;
};

class SharedRoomThreads : public Di::EngineTest {
protected:
    // The relay is a member and therefore already constructed when this body asks for its port.
    SharedRoomThreads() { HostSettings::Set(SimulatedMultipeerNetworking::PORT_SETTING, std::to_string(relay.Port())); }

    /// The relay answers in real time, while the frames run on the simulated clock.
    bool Await(const std::function<bool()>& condition)
    {
        return RunUntil([&] {
            // Frames on the simulated clock could use up the time limit before the relay has
            // answered at all. The pause gives it two real milliseconds for each check.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return condition();
        });
    }

    // Phones are locals of the test body and are gone before the fixture destroys the relay.
    SharedRoomRelay relay;
    const std::string endpoint = "https://127.0.0.1:8084/publickey";
};

TEST_F(SharedRoomThreads, PhonesMeetInASessionAndPassMessagesOnEveryTransport)
{
    Phone host(endpoint);
    Phone joiner(endpoint);
    // There is no shared clock before a session is joined; both phones have one by the time they
    // are compared below.
    EXPECT_EQ(host.multipeer->CoordinatedClock(), nullptr);
    host.multipeer->Join(AsBytes("03E7"));
    // The host must be connected before the joiner starts, as the roles checked below depend on
    // who came first.
    ASSERT_TRUE(Await([&] { return host.multipeer->IsConnected(); }));
    joiner.multipeer->Join(AsBytes("03E7"));
    ASSERT_TRUE(Await([&] { return host.added == 1 && joiner.added == 1; }));
    EXPECT_EQ(host.isHost, true);
    EXPECT_EQ(joiner.isHost, false);
    EXPECT_TRUE(SamePeer(joiner.multipeer->Host(), host.multipeer->Self()));
    EXPECT_TRUE(SamePeer(host.multipeer->OtherPeers().at(0), joiner.multipeer->Self()));
    // The two clocks are read one after the other and corrected separately, so they are compared
    // with a tolerance and not for equality.
    EXPECT_NEAR(static_cast<double>(host.multipeer->CoordinatedClock()->CurrentCorrectedTime()),
                static_cast<double>(joiner.multipeer->CoordinatedClock()->CurrentCorrectedTime()), 100);

    // The transport's own number serves as the tag, so a receiver can tell the messages apart.
    // ReliableOrdered goes last and is expected last, with tag 4.
    for (const TransportType transport : {TransportType::UnreliableUnordered, TransportType::UnreliableOrdered,
                                          TransportType::ReliableUnordered, TransportType::ReliableOrdered})
        host.multipeer->SendDataToPeers(static_cast<uint32_t>(transport), AsBytes("to the joiner"),
                                        host.multipeer->OtherPeers(), transport, false);
    joiner.multipeer->SendDataToPeers(7, AsBytes("to the host"), joiner.multipeer->OtherPeers(),
                                      TransportType::ReliableOrdered, true);
    // The joiner gets the host's four messages and, through the final true argument, a copy of its
    // own, which makes five. The host gets just the one.
    ASSERT_TRUE(Await([&] { return joiner.received.size() == 5 && host.received.size() == 1; }));
    EXPECT_EQ(joiner.received.front(), (std::pair<uint32_t, std::string>{7, "to the host"})) << "sent to itself too";
    EXPECT_EQ(joiner.received.back(), (std::pair<uint32_t, std::string>{4, "to the joiner"}));
    EXPECT_EQ(host.received.front(), (std::pair<uint32_t, std::string>{7, "to the host"}));

    const std::string large(8001, 'x');
    // One byte over the limit for unreliable messages: it is logged as an error and dropped, and
    // the call does not throw.
    host.multipeer->SendDataToPeers(1, AsBytes(large), host.multipeer->OtherPeers(), TransportType::UnreliableOrdered,
                                    false);
    EXPECT_EQ(TakeErrors("Attempting to send an unreliable message of 8001 bytes, over the limit of 8000 bytes"), 1);
    // An empty message is not delivered either, even on a reliable transport; the count of five
    // below covers both refusals.
    host.multipeer->SendDataToPeers(1, {}, host.multipeer->OtherPeers(), TransportType::ReliableOrdered, false);

    joiner.multipeer->Leave();
    ASSERT_TRUE(Await([&] { return host.removed == 1; }));
    EXPECT_TRUE(host.multipeer->OtherPeers().empty());
    EXPECT_EQ(joiner.received.size(), 5u) << "nothing of what was refused arrived";
    joiner.multipeer->Dispose();
    // After Dispose, sending throws even though the list of receivers is empty.
    EXPECT_THROW(joiner.multipeer->SendDataToPeers(1, AsBytes("late"), {}, TransportType::ReliableOrdered, false),
                 InvalidOperationError);
}

TEST_F(SharedRoomThreads, ScreensPosesAndStatesReachTheOtherPhone)
{
    Phone host(endpoint);
    // Two by three pixels, so exactly six brightness bytes.
    const RoomWire::ScreenPicture screen{
        host.room->PhonePose(), {0.07f, 0.15f}, 2, 3, Bytes{0, 50, 100, 150, 200, 250}};
    // The screen is held up before the host joins, which shows that screens do not depend on a
    // session.
    host.multipeer->HoldUpScreen(screen);
    host.multipeer->Join(AsBytes("room"));
    ASSERT_TRUE(Await([&] { return host.multipeer->IsConnected(); }));

    // A phone that comes into the room sees the host's screen before it is in any session.
    Phone joiner(endpoint);
    ASSERT_TRUE(Await([&] { return !joiner.room->Screens().empty(); }));
    EXPECT_EQ(joiner.room->Screens()[0].owner, host.multipeer->Self()->Identifier());
    // Compares the pixels themselves, as each room holds its picture through a pointer of its own.
    EXPECT_EQ(*joiner.room->Screens()[0].luminance, screen.luminance);

    joiner.multipeer->Join(AsBytes("room"));
    ASSERT_TRUE(Await([&] { return !joiner.poses.empty() && !host.poses.empty(); }));
    EXPECT_EQ(joiner.poses.back(), host.room->PhonePose()) << "an unsynced phone takes the host's world as its own";
    // The first recorded state is what counts: the host is stable from the start, while the joiner
    // first waits for localization data.
    EXPECT_EQ(host.ownStates.at(0), PeerState::Stable);
    EXPECT_EQ(joiner.ownStates.at(0), PeerState::WaitingForLocalizationData);
    ASSERT_TRUE(Await([&] { return !joiner.otherStates.empty(); }));
    EXPECT_EQ(joiner.otherStates.back(), PeerState::Stable);

    // The host goes without a Leave. Its screen must vanish from the other room and its peer must
    // be reported as removed, so the wait covers both.
    host.multipeer->Dispose();
    ASSERT_TRUE(Await([&] { return joiner.room->Screens().empty() && joiner.removed == 1; }))
        << "a phone that went takes its screen along";
}

TEST_F(SharedRoomThreads, APhoneWithoutTheRoomSaysSo)
{
    Phone phone("https://192.0.2.1:8084/publickey");
    EXPECT_EQ(TakeLog(LogLevel::Error, ""), 0) << "a phone need not be in the room";
    // An endpoint outside loopback does no harm when the phone is built; the error comes only with
    // Join.
    phone.multipeer->Join(AsBytes("room"));
    EXPECT_EQ(TakeErrors("The shared AR room is reached on loopback only"), 1);
    // The second phone has a loopback endpoint, so the emptied port setting is the only thing that
    // can stop it. It is cleared after the first phone's Join, to keep the two errors apart.
    HostSettings::Set(SimulatedMultipeerNetworking::PORT_SETTING, "");
    Phone other(endpoint);
    other.multipeer->Join(AsBytes("room"));
    EXPECT_EQ(TakeErrors("The shared AR room has no port"), 1);
    EXPECT_FALSE(phone.multipeer->IsConnected() || other.multipeer->IsConnected());
}

} // namespace
} // namespace Sandbox
