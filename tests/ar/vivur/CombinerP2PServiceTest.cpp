/*
 * Drives the peer message service with messages that a test delivers from a named phone of a
 * three-phone room, and checks which of them reach the service's events. The fixture hooks four
 * events once and writes what they carry into vectors and counters, so a test delivers under a
 * numeric tag and then reads those members. A delivery passes through the registered serializers
 * and a real message stream, so a message type without a working serializer fails here too. Who
 * sends a message matters as much as what it holds.
 */
#include "ar/vivur/CombinerP2PService.h"
#include "ar/api/net/networking/ARNetworkingSignals.h"
#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/net/serialization/BinarySerializer.h"
#include "ar/net/serialization/GlobalSerializer.h"
#include "ar/net/stream/ArmMessageStream.h"
#include "ar/shim/Vector3ProtoSerializer.h"
#include "ar/vivur/ProtoSerializationRegistration.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/ar/vivur/RoomNetworking.h"
#include "tests/ar/vivur/VivurFightTest.h"

namespace Tavro {
namespace {

using namespace Veltrix::Ormek;
using namespace Protos::CombinerPeerActions;
using namespace VivurRoom;

class CombinerP2PServiceTest : public VivurFightTest {
protected:
    CombinerP2PServiceTest()
    {
        Declare<ARMultipeerNetworkingDidInitializeSignal>();
        GetContainer().Bind<RoomNetworking>().WithInterfaces().AsOwnClass();
        GetContainer().Bind<CombinerP2PService>();
        StartContainer();
        // The service is set up by hand before the handlers are attached. No message arrives until
        // a test delivers one, so this order loses no event.
        Service()->Initialize();
        Service()->OnTurretPlaced += Unowned([this](Vector3 position, Quaternion) { turrets.push_back(position); });
        Service()->OnARSetupFinished += Unowned([this] { ++setupsFinished; });
        Service()->OnActionPredictionReceived +=
            Unowned([this](const VivurCombatPlayerAction& action) { predictions.push_back(action.PlayerIndex); });
        // One event can carry several ids, so the counter grows by the length of the list: a scan
        // of "a" and "b" adds 2.
        Service()->OnScanCombiner += Unowned([this](const std::vector<std::string>& ids) { scans += ids.size(); });
    }

    static Ref<CombinerP2PService> Service() { return Resolve<CombinerP2PService>(); }
    // This is the room inside the networking object that the container resolves, so a delivery to
    // it enters the stream built on that same room.
    static Room& TheRoom() { return Resolve<RoomNetworking>()->room; }

    // The player index is the one thing that varies between calls; the ammo id and the times stay
    // the same, so acceptance cannot depend on them.
    static CombinerPeerActionPredictionProto PredictionOf(int32_t player)
    {
        return VivurCombatPlayerAction::CollectAmmoPickup(player, DateTime::FromUnixMilliseconds(NOW_MS),
                                                          OrmekObjectHandle("ammo", NOW_MS))
            .ToPeerPredictionProto();
    }

    std::vector<Vector3> turrets;
    int setupsFinished = 0;
    std::vector<int32_t> predictions;
    size_t scans = 0;
};

TEST_F(CombinerP2PServiceTest, OnlyTheHostPlacesTheTurretAndFinishesTheSetUp)
{
    const TurretPlacementProto turret{
        .TransformData = TransformProto{.Position = CombinerProtoExtensions::ToProto(Vector3{1, 0, 2}),
                                        .Rotation = CombinerProtoExtensions::ToProto(Quaternion::Identity())}};
    // The other peer sends the very messages that the host sends below. As nothing has been
    // recorded after this pair, the later counts of 1 can come from the host's messages alone.
    TheRoom().Deliver(TheRoom().other, 200000, turret);
    TheRoom().Deliver(TheRoom().other, 200001, CombinerSessionStartProto{});
    EXPECT_TRUE(turrets.empty());
    EXPECT_EQ(setupsFinished, 0);

    TheRoom().Deliver(TheRoom().host, 200000, turret);
    // A negative start time still finishes the set-up; the counter goes to 1 all the same.
    TheRoom().Deliver(TheRoom().host, 200001, CombinerSessionStartProto{.StartTimeMs = -5});
    ASSERT_EQ(turrets.size(), 1u);
    EXPECT_EQ(turrets[0], (Vector3{1, 0, 2}));
    EXPECT_EQ(setupsFinished, 1);
}

TEST_F(CombinerP2PServiceTest, APlacementThatIsNotFiniteIsMalformed)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const auto turret = [](Vector3Proto position, QuaternionProto rotation) {
        return TurretPlacementProto{.TransformData = TransformProto{.Position = position, .Rotation = rotation}};
    };
    const QuaternionProto identity = CombinerProtoExtensions::ToProto(Quaternion::Identity());
    // Each placement spoils a single number: the position's X or Z, or the rotation's X or W. The
    // error passes out through the stream and Deliver to the caller, which is why the throw can be
    // expected right here.
    for (const TurretPlacementProto& placement : {
             turret({.X = nan}, identity),
             turret({.Z = -inf}, identity),
             turret({}, {.X = nan, .W = 1}),
             turret({}, {.W = inf}),
         })
        EXPECT_THROW(TheRoom().Deliver(TheRoom().host, 200000, placement), FormatError);
    EXPECT_TRUE(turrets.empty());

    // A finite placement on the same service still gets through, so the four rejected ones left it
    // able to receive.
    TheRoom().Deliver(TheRoom().host, 200000, turret({.X = 1}, identity));
    EXPECT_EQ(turrets, (std::vector<Vector3>{{1, 0, 0}}));
}

TEST_F(CombinerP2PServiceTest, APhoneSpeaksForOnePlayerOnly)
{
    TheRoom().Deliver(TheRoom().host, 200002, PredictionOf(0));
    // The host may not speak for another player, nor another phone for the host's.
    TheRoom().Deliver(TheRoom().host, 200002, PredictionOf(1));
    TheRoom().Deliver(TheRoom().other, 200002, PredictionOf(0));
    TheRoom().Deliver(TheRoom().other, 200002, PredictionOf(1));
    // Four predictions were delivered and two recorded: player 0 from the host and player 1 from
    // the other phone. A refused prediction raises no error; it just leaves no entry.
    EXPECT_EQ(predictions, (std::vector<int32_t>{0, 1}));
}

TEST_F(CombinerP2PServiceTest, AScanIsSentAndHeardHereOnce)
{
    const std::string ids[] = {"a", "b"};
    Service()->ScanCombiner(ids);
    // The room counts what is sent and does not echo it, so these 2 come from the sender's own
    // event. Both ids travel in one message, hence a single send.
    EXPECT_EQ(scans, 2u);
    EXPECT_EQ(TheRoom().sent, 1);
    // A scan needs no host: one id from the other peer brings the count from 2 to 3.
    TheRoom().Deliver(TheRoom().other, 200016, ScanCombinerProto{.TargetIds = {"c"}});
    EXPECT_EQ(scans, 3u);
}

TEST_F(CombinerP2PServiceTest, TheShimsVectorKeepsItsPlainSerializer)
{
    // Registering the fight's messages must not turn the shim's vector into Base64 text.
    EXPECT_EQ(
        Serialization::GlobalSerializer::TryGetItemSerializer(Com::Veltrixproject::Mirelle::Shim::Vector3Proto::TYPE),
        Networking::Mirelle::Vector3ProtoSerializer::Instance);
    const auto turret = Serialization::GlobalSerializer::TryGetItemSerializer(TurretPlacementProto::TYPE);
    ASSERT_NE(turret, nullptr);
    // Compared by address, since the registry must hand out this very instance and not just some
    // serializer that handles the type.
    EXPECT_EQ(turret, TurretPlacementProtoSerializer::Instance);
}

} // namespace
} // namespace Tavro
