#include "ar/beacons/ARBeaconController.h"
#include "ar/editor/EditorARMocks.h"
#include "ar/proximity/ARProximityController.h"
#include "ar/session/TavroARCapabilityHelper.h"
#include "ar/vivur/CombinerSceneCamera.h"
#include "engine/content/Content.h"
#include "engine/ports/Ports.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {
namespace {

using namespace Veltrix::Ormek;

class ARComponentsTest : public ContainerTest {
protected:
    template <class T>
    static Ref<T> Make(const std::string& json)
    {
        return Instantiate(Content::Parse<SceneObject>(json))->GetComponent<T>();
    }
};

TEST_F(ARComponentsTest, CapabilityCheckReadiesACapablePhoneAndAsksForAnUpdateWhenNeeded)
{
    const auto platform = std::make_shared<Sandbox::SimulatedARPlatform>();
    Ports::Provide<IOrmekPlatform>(platform);
    platform->SetCapability(ARHardwareCapability::Capable, ARSoftwareSupport::SupportedNeedsUpdate);
    Make<TavroARCapabilityHelper>(R"({"TavroARCapabilityHelper": {}})");
    RunFrames(2);
    EXPECT_EQ(TakeLog(LogLevel::Info, "out of date or not installed"), 1);
    EXPECT_EQ(platform->InstallRequests(), 1);
    EXPECT_FALSE(TavroARCapabilityHelper::ARReady());

    TavroARCapabilityHelper::OnCapabilityChecked(ARHardwareCapability::Capable, ARSoftwareSupport::Supported);
    EXPECT_TRUE(TavroARCapabilityHelper::ARReady());
    TavroARCapabilityHelper::OnCapabilityChecked(ARHardwareCapability::NotCapable, ARSoftwareSupport::Supported);
    EXPECT_TRUE(TavroARCapabilityHelper::ARReady()) << "never cleared";
    EXPECT_EQ(TakeLog(LogLevel::Info, "Device not capable of world tracking!"), 1);
    EXPECT_THROW(TavroARCapabilityHelper::OnCapabilityChecked(static_cast<ARHardwareCapability>(3),
                                                              ARSoftwareSupport::Supported),
                 OutOfRangeError);
}

TEST_F(ARComponentsTest, EditorSubstitutesRunWithOneFloorAndHostAtOnce)
{
    using namespace AR::EditorMocks;
    EditorARSession session;
    EXPECT_EQ(session.State(), ARSessionState::Running);
    const auto first = session.CurrentFrame();
    const auto second = session.CurrentFrame();
    EXPECT_NE(first, second);
    ASSERT_EQ(first->Anchors().size(), 1u);
    EXPECT_EQ(first->Anchors(), second->Anchors());
    EXPECT_EQ(first->Anchors()[0]->Type(), AnchorType::Plane);
    const HitTestResults hits = first->HitTest(1, 1, {}, ARHitTestResultType::None);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->Type(), ARHitTestResultType::ExistingPlaneUsingExtent);

    EditorARNetworking networking(&session);
    std::optional<ConnectedArgs> connected;
    const Object listener;
    networking.Networking()->Connected += {&listener, [&](const ConnectedArgs& args) { connected = args; }};
    RunFrames();
    ASSERT_TRUE(connected.has_value());
    EXPECT_TRUE(connected->IsHost());
    EXPECT_EQ(networking.Networking()->StageIdentifier(), session.StageIdentifier());
    EXPECT_TRUE(networking.Networking()->OtherPeers().empty());
}

TEST_F(ARComponentsTest, OccupiedHandlerMeasuresAlongTheFloorAndTellsOnlyChanges)
{
    const auto camera = Make<CombinerSceneCamera>(R"({"Camera": {}, "CombinerSceneCamera": {}})");
    GetContainer().BindInstance(camera);
    const auto station = Make<ARProximityOccupiedHandler>(R"({"position": [0, 0, 5],
        "ARProximityOccupiedHandler": {"m_occupiedDistance": 1.5}})");
    std::vector<bool> changes;
    station->OnOccupiedStateChanged() += Unowned([&](bool isOccupied) { changes.push_back(isOccupied); });
    RunFrames();
    EXPECT_TRUE(changes.empty()) << "no controller, no updates";

    Make<ARProximityController>(R"({"ARProximityController": {}})");
    camera->GetTransform().SetPosition({0, 3, 3.5f});
    RunFrames(3);
    camera->GetTransform().SetPosition({1, 1.4f, 1});
    RunFrames(2);
    EXPECT_THAT(changes, testing::ElementsAre(true, false)) << "height ignored, exactly on the radius occupies";
}

TEST_F(ARComponentsTest, BeaconFacesAlongTheFloorAndLeavesWhenAsked)
{
    const auto beacon = Make<ARBeaconController>(R"({"ARBeaconController": {"m_animator": "Model"}, "children": {
        "Model": {"Animator": {"graph": {"parameters": {"Activate": "Trigger", "Deactivate": "Trigger"}, "states": [{"name": "Idle"}]}},
                  "ARBeaconAnimationEventListener": {}}}})");
    int activated = 0;
    int deactivated = 0;
    beacon->OnActivated() += Unowned([&] { ++activated; });
    beacon->OnDeactivated() += Unowned([&] { ++deactivated; });
    beacon->Activate({0, 1.5f, 0}, {3, 0.2f, 0});
    EXPECT_EQ(beacon->GetTransform().Position(), (Vector3{3, 0.2f, 0}));
    EXPECT_NEAR(beacon->GetTransform().Forward().x, 1, 1e-5);

    const auto listener = beacon->GetComponentInChildren<ARBeaconAnimationEventListener>();
    listener->OnActivate();
    beacon->Deactivate(false);
    listener->OnDeactivate();
    RunFrames();
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(deactivated, 1);
    EXPECT_TRUE(beacon) << "kept";
    beacon->Deactivate(true);
    listener->OnDeactivate();
    RunFrames();
    EXPECT_FALSE(beacon);
}

} // namespace
} // namespace Tavro
