/*
 * Runs the AR session code against a simulated phone: session factories, frames and hit tests, the
 * local session manager, the camera and hit-test controllers and the plane renderers. The fixture
 * provides a simulated platform through Ports, so sessions made by ARSessionFactory see that
 * platform's room. Tests build components from JSON, drive them by firing signals on the bus, and
 * let time pass with RunFrames or RunUntil. Planes turn up only as frames run, so most checks on
 * anchors wait for a count first. Signals are recorded before the step that should fire them.
 */
#include "ar/editor/EditorARMocks.h"
#include "ar/placement/ARHitTestController.h"
#include "ar/planes/ARPlaneRenderers.h"
#include "ar/sdk/ARFactories.h"
#include "ar/session/ARCameraController.h"
#include "ar/session/LocalARSessionManager.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Screen.h"
#include "engine/ports/Ports.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "sandbox/device/ar/SimulatedARSession.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using namespace Veltrix::Ormek;

class ARSessionTest : public SignalTest {
protected:
    ARSessionTest()
    {
        // m_platform is already built at this point: default member initializers run before the
        // constructor's body, even for a field declared at the end of the class.
        Ports::Provide<IOrmekPlatform>(m_platform);
        Declare<ARMomentInitializedSignal, ARSessionDidInitializeSignal, ARHitTestDidToggleSignal,
                ARDidDetectHitTestSignal, ARPlaneRenderingStateDidChangeSignal, CombinerGameStateDidChangeSignal>();
    }

    /// A running session that has found both of the room's surfaces.
    std::shared_ptr<IARSession> RunningSession(PlaneDetection detection = PlaneDetection::Horizontal)
    {
        // Returns right after Run without running a frame, so the session may hold no anchors yet.
        // A caller that needs the surfaces has to run frames until AnchorCount reports them. Every
        // call makes and runs a session of its own.
        std::shared_ptr<IARSession> session = ARSessionFactory::Create();
        IARWorldTrackingConfiguration configuration;
        configuration.PlaneDetection = detection;
        session->Run(configuration, ARSessionRunOptions::None);
        return session;
    }

    // Counts 0 while the session has no current frame, so it can be polled in RunUntil straight
    // after Run.
    static size_t AnchorCount(const IARSession& session)
    {
        return session.CurrentFrame() ? session.CurrentFrame()->Anchors().size() : 0;
    }

    // Parses the JSON into an object, instantiates it and returns the T found on the instance. The
    // component therefore has to stand at the top level of the JSON, not under "children".
    template <class T>
    static Ref<T> Make(const std::string& json)
    {
        return Instantiate(Content::Parse<SceneObject>(json))->GetComponent<T>();
    }

    std::shared_ptr<Sandbox::SimulatedARPlatform> m_platform = std::make_shared<Sandbox::SimulatedARPlatform>();
};

// A listener added before any session exists hears nothing until Create, while one added
// afterwards is told of the live session during the call that adds it.
TEST_F(ARSessionTest, FactoriesTellLateListenersOfTheLiveSessionAndReuseItsFeed)
{
    std::vector<Ref<IARSession>> heard;
    const Object listener;
    const ARSessionFactory::InitializedHandler handler{
        &listener, [&](Ref<IARSession> session, bool) { heard.push_back(session); }};
    ARSessionFactory::AddSessionInitialized(handler);
    EXPECT_TRUE(heard.empty());

    const std::shared_ptr<IARSession> session = ARSessionFactory::Create();
    ASSERT_EQ(heard.size(), 1u);
    std::vector<Ref<IARSession>> late;
    // A session reported as not local is stored as null, so the pointer comparison below also
    // proves that isLocal was true.
    ARSessionFactory::AddSessionInitialized(
        {&listener, [&](Ref<IARSession> active, bool isLocal) { late.push_back(isLocal ? active : nullptr); }});
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].Get(), session.get());

    // Two requests with equal settings must yield the same texture, which shows that the feed is
    // kept and not built anew on each call.
    const CameraFeedResolution resolution{.Width = 540, .Height = 960, .Mode = ResolutionMode::Custom};
    EXPECT_EQ(ARSessionCameraFeedExtension::GetCameraFeed(session.get(), resolution, TextureType::Platform),
              ARSessionCameraFeedExtension::GetCameraFeed(session.get(), resolution, TextureType::Platform));

    // The two failures differ in kind: a null session is a bad argument, while a live session on
    // this platform, for which the fixture sets no networking makers, is an invalid operation.
    // StrEq pins the second message as a whole, where HasSubstr only asks that the first one
    // mentions the session.
    EXPECT_THAT([] { ARNetworkingFactory::Create(nullptr, ServerConfiguration::ARBE()); },
                testing::ThrowsMessage<ArgumentError>(testing::HasSubstr("session")));
    EXPECT_THAT([&] { ARNetworkingFactory::Create(session.get()); },
                testing::ThrowsMessage<InvalidOperationError>(
                    testing::StrEq("Could not create an ARNetworking with the provided ARSession")));

    // The shared pointer still holds the session here, so it is Dispose, and not the loss of the
    // last owner, that makes the factory forget it.
    session->Dispose();
    EXPECT_FALSE(ARSessionFactory::ActiveSession());
}

TEST_F(ARSessionTest, SimulatedSessionFindsTheFloorAndHitTestsIt)
{
    // The control case: 120 frames without plane detection leave no anchors, so the two found
    // later are owed to the horizontal detection.
    const std::shared_ptr<IARSession> none = RunningSession(PlaneDetection::None);
    RunFrames(120);
    EXPECT_EQ(AnchorCount(*none), 0u);

    const std::shared_ptr<IARSession> session = RunningSession();
    ASSERT_TRUE(RunUntil([&] { return AnchorCount(*session) == 2; }));
    const std::shared_ptr<IARFrame> frame = session->CurrentFrame();
    ASSERT_NE(frame->CapturedImageBuffer(), nullptr);
    // Plane 0 holds one byte for each pixel, so its size is exactly width times height, with no
    // padding at the ends of the rows.
    const ARImagePlane& luminance = frame->CapturedImageBuffer()->Planes.at(0);
    EXPECT_EQ(luminance.Pixels->size(), static_cast<size_t>(luminance.Width * luminance.Height));

    // The first two arguments give the view's size and the third a point within it, so x = 270 is
    // the middle of a view 540 wide. The hit's height of about 0 shows that the floor lies at
    // world height 0.
    const HitTestResults hits = frame->HitTest(540, 960, {270, 300}, ARHitTestResultType::ExistingPlaneUsingExtent);
    ASSERT_FALSE(hits.empty());
    EXPECT_NEAR(hits[0]->WorldTransform().Position().y, 0, 1e-4);
    EXPECT_EQ(hits[0]->Anchor()->Type(), AnchorType::Plane);
    EXPECT_TRUE(frame->HitTest(540, 960, {270, 900}, ARHitTestResultType::ExistingPlaneUsingExtent).empty())
        << "beyond the floor's edge";
    // The same point that missed above now hits, because ExistingPlane ignores the extent and
    // treats the floor as endless.
    EXPECT_FALSE(frame->HitTest(540, 960, {270, 900}, ARHitTestResultType::ExistingPlane).empty());
    // This point did hit the floor when planes were asked for, so the empty result comes from the
    // requested type and not from the aim.
    EXPECT_TRUE(frame->HitTest(540, 960, {270, 300}, ARHitTestResultType::FeaturePoint).empty());
}

// A frame is a snapshot: its camera, pose and pixels must stay as they were however far the
// session moves on. The test keeps a frame, changes the room twice and compares everything at the
// end.
TEST_F(ARSessionTest, AFrameThatIsHeldKeepsWhatItSawWhileTheCameraMovesOn)
{
    const std::shared_ptr<IARSession> session = RunningSession();
    ASSERT_TRUE(RunUntil([&] { return AnchorCount(*session) == 2; }));
    const std::shared_ptr<IARFrame> held = session->CurrentFrame();
    const std::shared_ptr<IARCamera> heldCamera = held->Camera();
    const Matrix4 heldPose = heldCamera->Transform();
    const std::shared_ptr<const Bytes> heldPicture = held->CapturedImageBuffer()->Planes.at(0).Pixels;
    // A real copy of the bytes, besides the shared pointer to them. Comparing the pointer's
    // content with itself could not reveal a buffer that later frames overwrite in place.
    const Bytes heldBytes = *heldPicture;

    // The phone turns to the wall: what the camera sees now differs in pose and picture.
    Sandbox::SimulatedRoom& room = m_platform->Room();
    // The phone is set 1.4 units above the floor and turned by 90 degrees about the vertical axis.
    room.SetPhonePose(Matrix4::Trs({0, 1.4f, 0}, Quaternion::Euler(0, 90, 0), Vector3::One()));
    RunFrames(6);
    const std::shared_ptr<IARFrame> now = session->CurrentFrame();
    EXPECT_NE(now, held);
    EXPECT_EQ(now->Camera()->Transform(), room.PhonePose());
    EXPECT_NE(*now->CapturedImageBuffer()->Planes.at(0).Pixels, heldBytes);
    // Anchors belong to the session and not to the view, so both remain after the phone has turned
    // away.
    EXPECT_EQ(now->Anchors().size(), 2u);

    // A black screen held up before the still phone darkens what the camera sees, and lowered it is gone again.
    const Bytes turned = *now->CapturedImageBuffer()->Planes.at(0).Pixels;
    // The offset is multiplied on the right of the phone's pose, so the screen stands 0.5 ahead
    // along the phone's own forward axis, whichever way it is turned. Its picture is 2 by 2
    // pixels, hence the four zero bytes.
    room.Screens().push_back({room.PhonePose() * Matrix4::Translate({0, 0, 0.5f}),
                              {0.4f, 0.4f},
                              2,
                              2,
                              std::make_shared<const Bytes>(Bytes(4, 0))});
    RunFrames(6);
    const Bytes withTheScreen = *session->CurrentFrame()->CapturedImageBuffer()->Planes.at(0).Pixels;
    // The screen need not fill the view, so the test counts black pixels before and after instead
    // of expecting a wholly black picture.
    EXPECT_LT(std::ranges::count(turned, 0), std::ranges::count(withTheScreen, 0));
    room.Screens().clear();
    RunFrames(6);
    // Exact equality works only because the phone has not moved and the simulated picture is the
    // same for the same room and pose.
    EXPECT_EQ(*session->CurrentFrame()->CapturedImageBuffer()->Planes.at(0).Pixels, turned);

    // The pose is read both through the frame and through the camera taken from it earlier, so
    // neither path may lead to live data.
    EXPECT_EQ(held->Camera()->Transform(), heldPose);
    EXPECT_EQ(heldCamera->Transform(), heldPose);
    EXPECT_EQ(*held->CapturedImageBuffer()->Planes.at(0).Pixels, heldBytes);
    EXPECT_EQ(*heldPicture, heldBytes);
}

TEST_F(ARSessionTest, SessionManagerRunsOneSessionForEveryStart)
{
    const auto& initialized = Record<ARSessionDidInitializeSignal>();
    const auto manager = Make<GenericARSessionManager>(R"({"GenericARSessionManager": {}})");
    EXPECT_FALSE(manager->Session());
    EXPECT_EQ(manager->CurrentSessionID(), std::nullopt);

    // Both starts must announce the same session. The second one runs it again instead of making
    // another, which is why RunCount is 2 while the two recorded sessions are equal.
    Bus().Fire<ARMomentInitializedSignal>();
    Bus().Fire<ARMomentInitializedSignal>();
    ASSERT_EQ(initialized.size(), 2u);
    EXPECT_EQ(initialized[0].Session, initialized[1].Session);
    // A cast to a reference throws std::bad_cast if the manager's session is of another class, so
    // the checks below cannot read a wrong type.
    const auto& session = dynamic_cast<Sandbox::SimulatedARSession&>(*manager->Session());
    EXPECT_EQ(session.RunCount(), 2);
    EXPECT_EQ(session.LastConfiguration().WorldAlignment, WorldAlignment::GravityAndHeading);
    EXPECT_EQ(session.LastConfiguration().PlaneDetection, PlaneDetection::Horizontal);
    EXPECT_FALSE(session.LastConfiguration().IsSharedExperienceEnabled);
    // A local session has no identifier to share, neither before it starts nor while it runs.
    EXPECT_EQ(manager->CurrentSessionID(), std::nullopt);

    Destroy(manager->GetSceneObject());
    RunFrames();
    EXPECT_FALSE(ARSessionFactory::ActiveSession()) << "disposed with its manager";
}

TEST_F(ARSessionTest, CameraControllerDrawsTheFeedWhileTheSessionLivesAndRestoresTheScreen)
{
    // Sets a rate that differs from the 30 the controller asks for, so that the restoring at the
    // end can be told from a rate that was left alone.
    Screen::SetTargetFrameRate(60);
    const auto controller = Make<AldricARCameraController>(R"({"Camera": {}, "AldricARCameraController": {}})");
    RunFrames();
    EXPECT_FALSE(controller->IsAttached());

    std::shared_ptr<IARSession> session = RunningSession();
    // No frame has run since the session was created, so the controller attaches on the factory's
    // notice and not in a later update.
    EXPECT_TRUE(controller->IsAttached());
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NEVER_SLEEP);
    ASSERT_TRUE(controller->VideoFrameTexture());
    // The revision grows with each new picture put into the texture, so a larger number after four
    // frames proves that the feed is being drawn.
    const uint64_t revision = controller->VideoFrameTexture()->Revision();
    RunFrames(4);
    EXPECT_GT(controller->VideoFrameTexture()->Revision(), revision);
    EXPECT_TRUE(controller->GetCamera()->customProjection.has_value());

    session->Dispose();
    EXPECT_FALSE(controller->IsAttached());

    // Disposing the session only detaches the controller. The screen's former rate is checked once
    // the controller itself is gone.
    Destroy(controller->GetSceneObject());
    RunFrames();
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
}

TEST_F(ARSessionTest, HitTestControllerFiresTheFirstSurfacePointWhileEnabled)
{
    const auto& toggles = Record<ARHitTestDidToggleSignal>();
    const auto& hits = Record<ARDidDetectHitTestSignal>();
    const Ref<SceneObject> cameraObject = SceneObject::Create("AR camera");
    // Bound before the controller is made, so that the camera is there to be injected when the
    // controller is instantiated.
    GetContainer().BindInstance(cameraObject->AddComponent<Camera>()).WithId("AR");
    // "Continuous" makes hits come frame after frame; no touch is simulated anywhere in the test.
    const auto controller = Make<ARHitTestController>(R"({"ARHitTestController": {"m_hitTestType": "Continuous"}})");
    controller->Toggle(true);
    // Repeating the current state is silent: two calls with true give one signal, and the later
    // false gives the second.
    controller->Toggle(true);
    EXPECT_EQ(toggles.size(), 1u);

    const std::shared_ptr<IARSession> session = RunningSession();
    // A session is live and the controller is on, yet nothing is hit for 60 frames, since the
    // controller takes its session from the signal and not from the factory.
    RunFrames(60);
    EXPECT_TRUE(hits.empty()) << "no session announced yet";
    Bus().Fire(ARSessionDidInitializeSignal{.Session = session.get()});
    ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }));
    EXPECT_NEAR(hits.back().Position.y, 0, 1e-4);

    controller->Toggle(false);
    const size_t count = hits.size();
    RunFrames(5);
    EXPECT_EQ(hits.size(), count);
    EXPECT_EQ(toggles.size(), 2u);
}

TEST_F(ARSessionTest, OverTheEditorSessionTheHitTestMeetsAMockFloorBelow)
{
    const auto& hits = Record<ARDidDetectHitTestSignal>();
    const Ref<SceneObject> cameraObject = SceneObject::Create("AR camera");
    GetContainer().BindInstance(cameraObject->AddComponent<Camera>()).WithId("AR");
    cameraObject->GetTransform().SetPosition({0, 1.4f, 0});
    // A positive pitch looks down. With the floor at -1, for instance, the camera is 2.4 above it
    // and meets it about 2.4 / tan 35° = 3.4 ahead; at -4 it is 5.4 above and 7.7 ahead.
    cameraObject->GetTransform().SetEulerAngles({35, 0, 0});
    const auto controller = Make<ARHitTestController>(R"({"ARHitTestController": {"m_hitTestType": "Continuous"}})");
    // The height is read from the controller because it is only known to lie between -4 and -1;
    // the expected hits are measured against it.
    const float floor = controller->EditorPlanePosition();
    EXPECT_TRUE(floor >= -4 && floor <= -1) << floor;
    const auto session = std::make_shared<Tavro::AR::EditorMocks::EditorARSession>();
    // Here the session is announced before the controller is switched on, the reverse of the test
    // above. Either order has to work.
    Bus().Fire(ARSessionDidInitializeSignal{.Session = session.get()});
    controller->Toggle(true);
    ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }));
    EXPECT_NEAR(hits.back().Position.y, floor, 1e-3);
    EXPECT_GT(hits.back().Position.z, 0) << "ahead of the camera";
    ASSERT_TRUE(controller->UpdatedRayCastParams());
    const auto& ray = *controller->UpdatedRayCastParams();
    EXPECT_GT(ray.distance, 0);
    EXPECT_NEAR((ray.origin + ray.direction * ray.distance).y, floor, 1e-3)
        << "the ray kept for drawing ends at the hit";

    // Looking up, nothing is met.
    cameraObject->GetTransform().SetEulerAngles({-35, 0, 0});
    // One frame passes before the count is taken, so that a hit still due from the old angle is
    // not mistaken for one made looking up.
    RunFrames();
    const size_t count = hits.size();
    RunFrames(5);
    EXPECT_EQ(hits.size(), count);
}

// The inactive child "Plane" serves as the prefab, and the renderer refers to it by name. The %s
// stands for the renderer's component name, which RendererJson fills in.
constexpr const char* PLANE_RENDERER =
    R"({"children": {"Plane": {"active": false, "MeshRenderer": {"primitive": "Plane"}}},
    "%s": {"m_planePrefab": "Plane"}})";

std::string RendererJson(std::string_view type)
{
    std::string json = PLANE_RENDERER;
    // Replaces the two characters of the placeholder. Should the placeholder vanish from the text,
    // find returns npos and replace throws std::out_of_range.
    json.replace(json.find("%s"), 2, type);
    return json;
}

TEST_F(ARSessionTest, GenericPlaneRendererDrawsOnlyPlanesAddedWhileOn)
{
    const auto renderer = Make<GenericARPlaneRenderer>(RendererJson("GenericARPlaneRenderer"));
    const std::shared_ptr<IARSession> session = RunningSession();
    // Fifty frames are enough for the first surface and too few for the second, as the next check
    // confirms. The test needs this gap so that one plane comes before the renderer is on and one
    // after.
    RunFrames(50);
    EXPECT_EQ(AnchorCount(*session), 1u);
    EXPECT_EQ(renderer->PlaneCount(), 0u) << "off at first";

    Bus().Fire(ARPlaneRenderingStateDidChangeSignal{.ShouldRenderPlanes = true});
    ASSERT_TRUE(RunUntil([&] { return AnchorCount(*session) == 2; }));
    EXPECT_EQ(renderer->PlaneCount(), 1u) << "the table, not the floor found before";

    Bus().Fire(ARPlaneRenderingStateDidChangeSignal{.ShouldRenderPlanes = false});
    EXPECT_EQ(renderer->PlaneCount(), 0u);
    // Switching on again does not bring back the planes dropped before. Both surfaces are already
    // found, so no new one arrives and the count stays 0.
    Bus().Fire(ARPlaneRenderingStateDidChangeSignal{.ShouldRenderPlanes = true});
    RunFrames(10);
    EXPECT_EQ(renderer->PlaneCount(), 0u);
}

TEST_F(ARSessionTest, OneShotPlaneRendererStopsForGoodAndLeavesTheSession)
{
    const auto renderer = Make<InitializationARPlaneRenderer>(RendererJson("InitializationARPlaneRenderer"));
    const std::shared_ptr<IARSession> session = RunningSession();
    // Unlike the generic renderer, this one draws from the start, with no signal to switch it on.
    ASSERT_TRUE(RunUntil([&] { return renderer->PlaneCount() == 1; }));

    Bus().Fire(ARPlaneRenderingStateDidChangeSignal{.ShouldRenderPlanes = false});
    EXPECT_EQ(renderer->PlaneCount(), 0u);
    // For this renderer the first "off" is final: neither this signal nor the plane found next
    // makes it draw again.
    Bus().Fire(ARPlaneRenderingStateDidChangeSignal{.ShouldRenderPlanes = true});
    ASSERT_TRUE(RunUntil([&] { return AnchorCount(*session) == 2; }));
    EXPECT_EQ(renderer->PlaneCount(), 0u) << "a plane found after the end is not drawn";
}

} // namespace
} // namespace Tavro
