#include "ar/vivur/CombinerP2PService.h"
#include "ar/net/networking/ARNetworkingSignals.h"
#include "ar/net/networking/IARNetworkingManager.h"
#include "ar/net/serialization/BinarySerializer.h"
#include "ar/net/serialization/GlobalSerializer.h"
#include "ar/net/stream/ArmMessageStream.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/ar/vivur/VivurFightTest.h"

namespace Tavro {
namespace {

using namespace Veltrix::Ormek;
using namespace Protos::CombinerPeerActions;

struct Peer final : IPeer {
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
    PeerList OtherPeers() const override { return {host, other}; }
    const ICoordinatedClock* CoordinatedClock() const override { return nullptr; }
    void Join(ByteView) override {}
    void Leave() override {}
    void SendDataToPeers(uint32_t, ByteView, const PeerList&, TransportType, bool) override { ++sent; }
    void SendDataToArm(uint32_t, ByteView) override {}
    void Dispose() override {}
    bool IsDisposed() const override { return false; }

    template <class T>
    void Deliver(const PeerPtr& from, uint32_t tag, const T& message)
    {
        Engine::Bytes bytes;
        Serialization::BinarySerializer writer(bytes);
        Serialization::GlobalSerializer::TryGetItemSerializer(T::TYPE)->Serialize(writer, message);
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

    bool IsHost() const override { return false; }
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

    Room room;
    std::unique_ptr<ArmMessageStream> stream;
    OrderedMap<Guid, ARPeerData> peers;
};

class CombinerP2PServiceTest : public VivurFightTest {
protected:
    CombinerP2PServiceTest()
    {
        Declare<ARMultipeerNetworkingDidInitializeSignal>();
        GetContainer().Bind<RoomNetworking>().WithInterfaces().AsOwnClass();
        GetContainer().Bind<CombinerP2PService>();
        StartContainer();
        Service()->Initialize();
        Service()->OnTurretPlaced += Unowned([this](Vector3 position, Quaternion) { turrets.push_back(position); });
        Service()->OnARSetupFinished += Unowned([this] { ++setupsFinished; });
        Service()->OnActionPredictionReceived +=
            Unowned([this](const VivurCombatPlayerAction& action) { predictions.push_back(action.PlayerIndex); });
        Service()->OnScanCombiner += Unowned([this](const std::vector<std::string>& ids) { scans += ids.size(); });
    }

    static Ref<CombinerP2PService> Service() { return Resolve<CombinerP2PService>(); }
    static Room& TheRoom() { return Resolve<RoomNetworking>()->room; }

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
    TheRoom().Deliver(TheRoom().other, 200000, turret);
    TheRoom().Deliver(TheRoom().other, 200001, CombinerSessionStartProto{});
    EXPECT_TRUE(turrets.empty());
    EXPECT_EQ(setupsFinished, 0);

    TheRoom().Deliver(TheRoom().host, 200000, turret);
    TheRoom().Deliver(TheRoom().host, 200001, CombinerSessionStartProto{.StartTimeMs = -5});
    ASSERT_EQ(turrets.size(), 1u);
    EXPECT_EQ(turrets[0], (Vector3{1, 0, 2}));
    EXPECT_EQ(setupsFinished, 1);
}

TEST_F(CombinerP2PServiceTest, APhoneSpeaksForOnePlayerOnly)
{
    TheRoom().Deliver(TheRoom().host, 200002, PredictionOf(0));
    // The host may not speak for another player, nor another phone for the host's.
    TheRoom().Deliver(TheRoom().host, 200002, PredictionOf(1));
    TheRoom().Deliver(TheRoom().other, 200002, PredictionOf(0));
    TheRoom().Deliver(TheRoom().other, 200002, PredictionOf(1));
    EXPECT_EQ(predictions, (std::vector<int32_t>{0, 1}));
}

TEST_F(CombinerP2PServiceTest, AScanIsSentAndHeardHereOnce)
{
    const std::string ids[] = {"a", "b"};
    Service()->ScanCombiner(ids);
    EXPECT_EQ(scans, 2u);
    EXPECT_EQ(TheRoom().sent, 1);
    TheRoom().Deliver(TheRoom().other, 200016, ScanCombinerProto{.TargetIds = {"c"}});
    EXPECT_EQ(scans, 3u);
}

} // namespace
} // namespace Tavro
