#include "ar/net/indicators/ARPeerIndicators.h"
#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/vivur/CombinerSceneCamera.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using namespace Veltrix::Ormek;

// Two objects built with the same number have equal identifiers, so a peer is recognised by value
// and not by pointer.
struct Peer final : IPeer {
    explicit Peer(uint8_t id) { identifier.bytes[15] = id; }
    Guid Identifier() const override { return identifier; }
    Guid identifier;
};

/// The poses and states a networking manager would pass on; the peers' transport is not what is tested.
class PoseSource final : public IARNetworkingManager {
public:
    bool IsHost() const override { return false; }
    ARPeerData HostData() const override { return {}; }
    ARPeerData SelfData() const override { return self; }
    bool IsMultipeerConnected() const override { return true; }
    Ref<IArmMessageStream> Stream() const override { return nullptr; }
    const OrderedMap<Guid, ARPeerData>& PeerData() const override { return peers; }
    // Subscribers gather in the event, so a test that calls `poses` reaches them just as an
    // arriving pose would.
    void AddPeerPoseUpdate(PoseHandler handler) override { poses += std::move(handler); }
    void RemovePeerPoseUpdate(const PoseHandler& handler) override { poses -= handler; }
    bool Initiated() const override { return true; }
    Ref<IArmMessageStream> Initiate(Ref<IARSession>, bool) override { return nullptr; }
    void Join(const std::string&) override {}
    void BroadcastToPeers(Protocol::MessageView, bool, TransportType) override {}
    void ProvideForMarkerScanning(std::span<const Vector3>) override {}
    void ScanForMarker(MarkerScanOption, Callback<void(const MarkerMetadata&)>, Ref<IMarkerScanner>,
                       Ref<IMarkerMetadataDeserializer>) override
    {
    }
    Ref<IARNetworking> ARNetworking() const override { return nullptr; }

    ARPeerData self;
    OrderedMap<Guid, ARPeerData> peers;
    Event<const ARPeerData&> poses;
};

class ARPeerIndicatorsTest : public SignalTest {
protected:
    ARPeerIndicatorsTest()
    {
        Declare<ARPeerStateDidUpdateSignal, ARDidAddPeerSignal, ARDidRemovePeerSignal>();
        // This phone is number 1 while the tests' poses come from number 2, which lets them tell
        // its own state from another phone's.
        source.self.m_rawPeer = std::make_shared<Peer>(1);
        GetContainer().BindInstance<IARNetworkingManager>(&source);
    }

    // Makes a new peer object on each call; repeated poses of one phone match through the
    // identifier alone.
    static ARPeerData Pose(uint8_t peer, Vector3 position)
    {
        ARPeerData data;
        data.m_rawPeer = std::make_shared<Peer>(peer);
        data.Position = position;
        return data;
    }

    PoseSource source;
};

TEST_F(ARPeerIndicatorsTest, ShowsOtherPhonesOnlyOnceThisOneHasSettled)
{
    const auto controller = Instantiate(Content::Parse<SceneObject>(R"({"ARPeerIndicatorsController": {
        "m_peerIndicatorPrefab": {"BillboardedARPeerIndicator": {}}}})"))
                                ->GetComponent<ARPeerIndicatorsController>();
    RunFrames();
    source.poses(Pose(2, {1, 0, 0}));
    EXPECT_EQ(controller->IndicatorCount(), 0u) << "not ready yet";
    Bus().Fire(ARPeerStateDidUpdateSignal{Pose(2, {}).m_rawPeer->Identifier(), PeerState::Stable, false});
    source.poses(Pose(2, {1, 0, 0}));
    EXPECT_EQ(controller->IndicatorCount(), 0u) << "another phone's state makes nothing ready";

    // Stabilizing is already enough for poses to count; Stable is not required.
    Bus().Fire(ARPeerStateDidUpdateSignal{source.self.m_rawPeer->Identifier(), PeerState::Stabilizing, true});
    source.poses(Pose(2, {1, 0, 0}));
    source.poses(Pose(2, {3, 0, 0}));
    EXPECT_EQ(controller->IndicatorCount(), 1u) << "a second pose moves the indicator that is there";
    EXPECT_EQ(TakeLog(LogLevel::Info, "Spawning peer indicator for"), 1);
}

TEST_F(ARPeerIndicatorsTest, AnIndicatorGlidesTowardsItsTargetUnlessItIsClose)
{
    const auto indicator = Instantiate(Content::Parse<SceneObject>(R"({"BillboardedARPeerIndicator": {}})"))
                               ->GetComponent<BillboardedARPeerIndicator>();
    indicator->Initialize("GUARDIAN", Pose(2, {0, 0, 0}));
    indicator->UpdatePose(Pose(2, {0.2f, 0, 0}));
    RunFrames(3);
    EXPECT_EQ(indicator->GetTransform().Position(), (Vector3{0, 0, 0})) << "within the epsilon";

    // The indicator is still at 0 after the step within the epsilon, so the distance is 1 and one
    // frame of 1/60 s at speed 2 covers 1 * 2/60, about 0.033.
    indicator->UpdatePose(Pose(2, {1, 0, 0}));
    RunFrames(1);
    EXPECT_NEAR(indicator->GetTransform().Position().x, 2.0f / 60, 1e-4) << "frame time times the lerp speed";
}

TEST_F(ARPeerIndicatorsTest, AMarkerFacesAwayFromTheFightsCameraAtItsOwnSize)
{
    const Ref<SceneObject> eye = SceneObject::Create("Fight camera");
    eye->AddComponent<Camera>();
    // Bound before the controller is instantiated, so that the camera can be found from the start.
    GetContainer().BindInstance(GetContainer().AddComponent<CombinerSceneCamera>(*eye)).AsOwnClass();
    Instantiate(Content::Parse<SceneObject>(R"({"ARPeerIndicatorsController": {
        "m_peerIndicatorPrefab": {"BillboardedARPeerIndicator": {}}}})"));
    RunFrames();
    Bus().Fire(ARPeerStateDidUpdateSignal{source.self.m_rawPeer->Identifier(), PeerState::Stable, true});
    // The first pose creates the marker and the second reaches the existing one, so both paths run
    // before the checks.
    source.poses(Pose(2, {0.6f, 0, 0}));
    source.poses(Pose(2, {0.6f, 0, 0}));
    RunFrames(2);
    const auto marker = Scenes::FindComponent<BillboardedARPeerIndicator>();
    ASSERT_TRUE(marker);
    // The marker lies along +x from the eye, so looking away from the camera means a forward of
    // +x; facing the camera would give -x.
    EXPECT_NEAR((marker->GetTransform().Forward() - Vector3{1, 0, 0}).Length(), 0.f, 1e-4f);
    EXPECT_EQ(marker->GetTransform().LocalScale(), Vector3::One()) << "close by as far away";
}

} // namespace
} // namespace Tavro
