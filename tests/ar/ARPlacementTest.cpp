/*
 * Exercises the placement helpers on a simulated AR platform: the preview arc, the ping on the
 * floor, the object placer and the mesh saver. Arc and ping are driven by hit signals on the bus,
 * while the placer needs a running session, a camera and real touch input. Components are built
 * from inline content, after whatever they depend on has been bound. Timing matters throughout,
 * since the effects play over frames and the session needs time before its floor can be hit.
 */
#include "ar/api/ARSignals.h"
#include "ar/placement/ARObjectPlacer.h"
#include "ar/placement/ARPlacementPreviewArcRenderer.h"
#include "ar/placement/GroundplanePingController.h"
#include "ar/sdk/ARFactories.h"
#include "ar/sdk/MeshObjSaver.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ports/Folders.h"
#include "engine/ports/Ports.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "sandbox/device/ar/SimulatedARPlatform.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using namespace Veltrix::Ormek;

class ARPlacementTest : public SignalTest {
protected:
    ARPlacementTest()
    {
        // Provided before any test body runs, because the sessions made there come from this
        // platform.
        Ports::Provide<IOrmekPlatform>(std::make_shared<Sandbox::SimulatedARPlatform>());
        Declare<ARDidDetectHitTestSignal, ARMomentDidStartSignal>();
    }

    template <class T>
    static Ref<T> Make(const std::string& json)
    {
        return Instantiate(Content::Parse<SceneObject>(json))->GetComponent<T>();
    }
};

TEST_F(ARPlacementTest, ArcRisesBetweenThePlayerAndTheHitUntilAMomentStarts)
{
    const Ref<SceneObject> player = SceneObject::Create("Player");
    // Bound before the arc is made, so the player's transform is there when the arc asks for it by
    // this id.
    GetContainer().BindInstance(Ref<Transform>(&player->GetTransform())).WithId("PlayerTransform");
    const auto arc = Make<ARPlacementPreviewArcRenderer>(R"({"LineRenderer": {},
        "ARPlacementPreviewArcRenderer": {"m_lineRenderer": "."}})");
    const auto line = arc->GetComponent<LineRenderer>();
    RunFrames();
    EXPECT_EQ(line->PositionCount(), 0) << "nothing before a hit";

    Bus().Fire(ARDidDetectHitTestSignal{.Position = {0, 0, 4}});
    RunFrames();
    // Five points from player to hit make index 2 the middle: half of the 4 m gives z = 2, and the
    // arc's height there is 1.25. The ends sit exactly on the two positions.
    ASSERT_EQ(line->PositionCount(), 5);
    EXPECT_EQ(line->GetPosition(0), (Vector3{0, 0, 0}));
    EXPECT_NEAR(line->GetPosition(2).y, 1.25f, 1e-4) << "the curve's top at the middle";
    EXPECT_NEAR(line->GetPosition(2).z, 2, 1e-4);
    EXPECT_EQ(line->GetPosition(4), (Vector3{0, 0, 4}));

    Bus().Fire<ARMomentDidStartSignal>();
    RunFrames();
    EXPECT_FALSE(arc->IsEnabled());
    EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(ARPlacementTest, PingRestartsAtTheNewestHitAndHidesAtItsEnd)
{
    const auto ping = Make<GroundplanePingController>(R"({"GroundplanePingController": {"m_pingRenderer": "Ring"},
        "children": {"Ring": {"MeshRenderer": {"primitive": "Disc"}}}})");
    const auto ring = ping->GetComponentInChildren<Renderer>();
    RunFrames();
    EXPECT_FALSE(ring->IsEnabled());

    Bus().Fire(ARDidDetectHitTestSignal{.Position = {1, 0, 2}});
    RunFrames(2);
    EXPECT_TRUE(ring->IsEnabled());
    // A ping lasts one second. The second hit comes 0.6 s into the first ping, and 0.6 s later the
    // first would have ended at 1.0 s while the second is only 0.6 s old, so a visible ring proves
    // the restart. Another 0.5 s takes the second ping to 1.1 s, past its end.
    RunSeconds(0.6);
    Bus().Fire(ARDidDetectHitTestSignal{.Position = {-1, 0, 3}});
    RunFrames(2);
    EXPECT_EQ(ring->GetTransform().Position(), (Vector3{-1, 0, 3}));
    RunSeconds(0.6);
    EXPECT_TRUE(ring->IsEnabled()) << "the second ping runs its full second";
    RunSeconds(0.5);
    EXPECT_FALSE(ring->IsEnabled());
    EXPECT_EQ(ring->GetTransform().Position(), Vector3::Zero());

    // The next ping shows from its own start, not at the size the last one ended with.
    Bus().Fire(ARDidDetectHitTestSignal{.Position = {1, 0, 2}});
    // Stops at the first frame that shows the ring, allowing three at most. Running a fixed number
    // could let the ring grow before its starting size is read.
    for (int frame = 0; frame < 3 && !ring->IsEnabled(); ++frame)
        RunFrames();
    ASSERT_TRUE(ring->IsEnabled());
    EXPECT_LT(ring->GetTransform().LocalScale().x, 0.1f);
}

TEST_F(ARPlacementTest, PlacerPutsOneObjectOnTheFirstTappedSurface)
{
    // The signals and the camera are bound before the placer is made, since it listens to one,
    // dispatches the other and needs the camera to aim.
    GetContainer().Bind<ARSignals::AnySessionDidInitialize>();
    GetContainer().Bind<ARSignals::ObjectDidPlace>();
    const Ref<SceneObject> cameraObject = SceneObject::Create("AR camera");
    GetContainer().BindInstance(cameraObject->AddComponent<Camera>()).WithId("AR");
    // The marker is an inactive child that serves as the pattern for the placed object.
    const auto placer = Make<ARObjectPlacer>(R"({"ARObjectPlacer": {"m_prefabToPlace": "Marker"},
        "children": {"Marker": {"active": false}}})");
    std::vector<Ref<SceneObject>> placed;
    Resolve<ARSignals::ObjectDidPlace>()->AddListener(
        Unowned([&](const Ref<SceneObject>& object) { placed.push_back(object); }));

    const std::shared_ptr<IARSession> session = ARSessionFactory::Create();
    IARWorldTrackingConfiguration configuration;
    configuration.PlaneDetection = PlaneDetection::Horizontal;
    session->Run(configuration, ARSessionRunOptions::None);
    // Gives the simulated session time to find the floor before it is tapped.
    RunSeconds(3);
    // Screen heights count from the bottom: 0.4 looks down at the floor, while 0.95 used below
    // points above the horizon.
    const Vector2 floor{static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.4f};
    const auto tap = [&](Vector2 at) {
        InputFeed::TouchDown(at);
        // Press and release each get a frame of their own, so that the input is seen as two
        // separate steps.
        RunFrames();
        InputFeed::TouchUp(at);
        RunFrames();
    };
    tap(floor);
    EXPECT_TRUE(placed.empty()) << "idle until a session is announced";

    // The session has been running all along; the placer reacts to this announcement, not to the
    // session itself. The same floor tap that did nothing before must work after it.
    Resolve<ARSignals::AnySessionDidInitialize>()->Dispatch(session.get());
    tap({floor.x, static_cast<float>(Screen::Height()) * 0.95f});
    EXPECT_TRUE(placed.empty()) << "above the horizon, no surface";
    tap(floor);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0]->GetTransform().Position().y, 0, 1e-4);
    tap(floor);
    EXPECT_EQ(placed.size(), 1u) << "one object, ever";
    EXPECT_EQ(placer->PlacedObject(), placed[0]);
}

TEST_F(ARPlacementTest, MeshSaverRefusesWithoutASessionOrMesh)
{
    // Points persistent storage at the test's own folder before the saver is made, so its path
    // leads there.
    Ports::Provide<HostFolders>(std::make_shared<HostFolders>(HostFolders{.persistent = Folder()}));
    const auto saver = Make<MeshObjSaver>(R"({"MeshObjSaver": {}})");
    saver->SaveMeshObj();
    EXPECT_EQ(TakeErrors("Failed to save mesh because no ARSession was initialized."), 1);
    // Creating a session, even without running it, is enough to move the saver past its first
    // refusal, so the next attempt fails on the absent mesh instead.
    const std::shared_ptr<IARSession> session = ARSessionFactory::Create();
    EXPECT_FALSE(saver->MeshPath().empty());
    saver->SaveMeshObj();
    EXPECT_EQ(TakeErrors("Mesh data was was not found in a form compatible with MeshSaver."), 1);
    // Disposing takes the session away from the saver again, so the first error must return and
    // not the one about the mesh.
    session->Dispose();
    saver->SaveMeshObj();
    EXPECT_EQ(TakeErrors("no ARSession was initialized"), 1);
}

} // namespace
} // namespace Tavro
