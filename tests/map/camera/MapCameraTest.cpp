/*
 * Drives a map camera rig, built from JSON content, with state flags, zoom and pan deltas,
 * simulated touches and bus signals. The fixture wires a container with stub services, a flat map
 * and settings, then instantiates the rig and looks up its controller and input handler. A test
 * typically changes a flag or feeds input, runs frames until the effect is due, and reads the
 * result from the virtual cameras, the anchors, the recorded signals or the map. Input takes
 * effect as frames run, so the number of frames between two touch events is part of what a test
 * sets up.
 */
#include "core/api/scenes/ISceneStateManager.h"
#include "core/location/CompassHandler.h"
#include "core/options/GameOptions.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Math.h"
#include "engine/ports/Folders.h"
#include "engine/ports/Location.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/api/space/MapInjectID.h"
#include "map/camera/CameraInputHandlers.h"
#include "map/camera/MapCameraController.h"
#include "map/camera/MapCameraInputHandler.h"
#include "map/settings/MapSettings.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"
#include "tests/map/FlatMap.h"
#include "tests/support/SignalTest.h"

#include <numbers>

namespace Tavro {
namespace {

// Answers Active for whatever scene is asked about and ignores SetSceneState. A test that needs
// another state therefore has to fire SceneStateDidChangeSignal on the bus, and this object goes
// on answering Active even then.
struct ActiveScenes final : ISceneStateManager {
    SceneState CurrentSceneState() const override { return SceneState::Active; }
    SceneState GetSceneState(SceneID) const override { return SceneState::Active; }
    void SetSceneState(SceneID, SceneState) override {}
    bool ShouldShowIntro(SceneID, bool&) const override { return false; }
    bool ShouldShowIntro(SceneID) const override { return false; }
    void TryStartIntro() override {}
    void SetIsUsingAlternateIntro(SceneID, bool) override {}
};

// The heading stays 0 in these tests, so an anchor that still follows the compass is drawn to 0
// degrees. Any other lasting angle shows that something else has turned it.
struct NorthCompass final : ICompass {
    void SetEnabled(bool) override {}
    void SetCompensatesOrientation(bool) override {}
    float TrueHeading() const override { return heading; }
    float heading = 0;
};

// Having no fix at all keeps positions from the device out of the tests.
struct NoLocation final : ILocationService {
    void Start() override {}
    void Stop() override {}
    std::optional<LocationFix> LastFix() const override { return std::nullopt; }
};

/// The map scene's rig as content authors it: follow and pan cameras over their anchors, a zoom path, the input
/// handlers, and an avatar to follow.
constexpr std::string_view RIG = R"({"children": {
    "Avatar": {"position": [0, 0, 0]},
    "Camera": {"Camera": {}, "CameraBlender": {"blends": [{"from": "FollowCam", "to": "PanCam", "seconds": 0.5},
                                                          {"from": "PanCam", "to": "FollowCam", "seconds": 0.5}]}},
    "Rig": {
        "MapCameraController": {"m_cameraBrain": "Camera", "m_followVirtualCamera": "FollowCam",
            "m_playerFollowTransform": "PlayerFollow", "m_panVirtualCamera": "PanCam", "m_panFollowTransform": "PanFollow",
            "m_zoomOffsetTransform": "ZoomCart", "m_zoomCart": "ZoomCart", "m_baseZoomPositionFar": 1,
            "m_minFreeStateZoomPosition": 0.6, "m_maxFollowStateZoomPosition": 0.4,
            "m_mapSelectableVirtualCamera": "SelectableCam",
            "m_mapSelectableVirtualCamerasForFollow": [{"SelectableType": "LootBox", "Camera": "ChestCam"}]},
        "MapCameraInputHandler": {"m_defaultState": "FollowRotation"},
        "TouchCameraPanInputHandler": {},
        "TouchCameraRotateInputHandler": {},
        "TouchCameraZoomInputHandler": {},
        "MouseWheelZoomInputHandler": {"m_mouseZoomScale": 0.02},
        "MapCameraTapHandler": {}},
    "Overview": {"ViewStateObjectToggler": {"m_targetObjects": ["Overlay"]}},
    "Overlay": {},
    "PlayerFollow": {}, "PanFollow": {},
    "ZoomCart": {"CameraPathCart": {"path": [[0, 0, 0], [0, 100, -100]], "pathPosition": 0.1}},
    "FollowCam": {"VirtualCamera": {"follow": "PlayerFollow", "lookAt": "PlayerFollow"}},
    "PanCam": {"VirtualCamera": {"follow": "PanFollow", "lookAt": "PanFollow"}},
    "SelectableCam": {"VirtualCamera": {}},
    "ChestCam": {"VirtualCamera": {}}}})";

class MapCameraTest : public SignalTest {
protected:
    // The order matters: ports, signal declarations and recorders come first, then the bindings,
    // then the container's start, and only then the rig, whose components are looked up last. A
    // recorder added after the rig would miss what the rig tells while it starts.
    void SetUp() override
    {
        Ports::Provide<HostFolders>(std::make_shared<HostFolders>(HostFolders{Folder(), Folder(), {}}));
        Ports::Provide<ICompass>(compass);
        Ports::Provide<ILocationService>(location);
        Screen::SetSize(400, 800);
        Declare<SceneStateDidChangeSignal, MapCameraTacticalStateDidChangeSignal, MapViewStateDidChangeSignal,
                DidCloseMapRegionDetailsUISignal, WorldOffsetDidUpdateSignal>();
        // These recorders also hold what the rig tells during start-up, so a test that counts
        // state changes clears the list first.
        states = &Record<MapCameraStateDidChangeSignal>();
        tactical = &Record<MapCameraTacticalStateDidChangeSignal>();
        views = &Record<MapViewStateDidChangeSignal>();
        Content::AddFile("Rig.json", RIG);
        Container& container = GetContainer();
        const Ref<SceneObject> optionsObject = SceneObject::Create("Options");
        options = optionsObject->AddComponent<GameOptions>();
        // Taken alone, this offset puts the camera 50 units from the avatar (30 up, 40 back), well
        // within the 250 units that limit the map's centre.
        options->CurrentOptions().FollowerCameraOffset = {0, 30, -40};
        container.BindInstance(options);
        container.BindInstance(map).WithInterfaces();
        container.BindInstance(scenes).WithInterfaces();
        // The expected distances further down derive from this radius: half of it is 250, the
        // limit for the centre, and two diameters are 2000, the limit for the top of the screen.
        container.BindInstance(Content::Parse<MapSettings>(R"({"$type": "MapSettings", "m_mapAreaRadius": 500})"));
        container.Bind<CompassHandler>().WithInterfaces();
        container.Bind<MapCameraStateController>().InterfacesOnly().Eager();
        Ref<SceneObject> avatar = SceneObject::Create("Avatar");
        // Position and rotation targets are one and the same transform. It belongs to the object
        // created just above, not to the rig's own child that is also called Avatar, so moving
        // that child would not move the target.
        container.BindInstance(Ref<Transform>(&avatar->GetTransform()))
            .WithId(std::string(MapInjectIds::CameraTargetTransform));
        container.BindInstance(Ref<Transform>(&avatar->GetTransform()))
            .WithId(std::string(MapInjectIds::CameraRotationTargetTransform));
        // The rig's own components, as the map scene's installer binds them.
        container.Bind<Camera>().From([](Container&) { return Scenes::FindComponent<Camera>(true); });
        // The search sits in a lambda because the rig does not exist yet when the binding is made;
        // it is instantiated only after StartContainer.
        container.Bind<MapCameraController>().From(
            [](Container&) { return Scenes::FindComponent<MapCameraController>(true); });
        container.Bind<MapCameraInputHandler>().From(
            [](Container&) { return Scenes::FindComponent<MapCameraInputHandler>(true); });
        StartContainer();
        rig = container.Instantiate(Content::Load<SceneObject>("Rig"));
        RunFrames(2);
        controller = Find<MapCameraController>("Rig");
        handler = Find<MapCameraInputHandler>("Rig");
    }

    // Looks the path up below the rig's root, so objects that a test creates itself are not found
    // here. An unknown path gives null instead of failing.
    template <class T>
    Ref<T> Find(std::string_view path) const
    {
        const Ref<Transform> found = rig->GetTransform().Find(path);
        return found ? found->GetSceneObject().GetComponent<T>() : nullptr;
    }

    // Dereferences the result of Find unchecked, so the name has to be a child in RIG that carries
    // a VirtualCamera.
    bool IsOn(std::string_view camera) const { return Find<VirtualCamera>(camera)->IsEnabled(); }

    std::shared_ptr<NorthCompass> compass = std::make_shared<NorthCompass>();
    std::shared_ptr<NoLocation> location = std::make_shared<NoLocation>();
    // This initializer and the next already use the container. That works because the base class,
    // which holds it, is constructed before the members of this class.
    Ref<FlatMap> map = GetContainer().Create<FlatMap>();
    Ref<ActiveScenes> scenes = GetContainer().Create<ActiveScenes>();
    Ref<GameOptions> options;
    Ref<SceneObject> rig;
    Ref<MapCameraController> controller;
    Ref<MapCameraInputHandler> handler;
    // Points to the vector that Record returns by reference, so signals told later show up through
    // it. It is null until SetUp has run, as are the two below.
    std::vector<MapCameraStateDidChangeSignal>* states = nullptr;
    std::vector<MapCameraTacticalStateDidChangeSignal>* tactical = nullptr;
    std::vector<MapViewStateDidChangeSignal>* views = nullptr;
};

using enum MapCameraState;

TEST_F(MapCameraTest, EnteringTheStrategicViewTellsEachFlagAndBlendsTheZoomOut)
{
    // Drops the changes told while the rig started, so that the indices 0 to 2 below count from
    // the flag added next.
    states->clear();
    handler->AddStateFlag(StrategicView);

    ASSERT_EQ(tactical->size(), 1u);
    EXPECT_EQ(tactical->at(0).CurrentState, StrategicView);
    // One added flag leads to three changes: the view with FollowPosition joined to it, then
    // TransitioningZoom on top, then one more that is checked only by the state it came from.
    ASSERT_EQ(states->size(), 3u);
    EXPECT_EQ(states->at(0).CurrentState, FollowRotation | StrategicView | FollowPosition);
    EXPECT_EQ(states->at(1).CurrentState, FollowRotation | StrategicView | FollowPosition | TransitioningZoom);
    EXPECT_TRUE(HasFlags(states->at(2).PreviousState, StrategicView | FollowPosition));
    EXPECT_EQ(views->back().CurrentState, MapViewState::StrategicView);
    EXPECT_TRUE(IsOn("PanCam"));
    EXPECT_FALSE(IsOn("FollowCam"));

    const float before = controller->TargetZoomPosition();
    handler->ApplyZoomDelta(-0.5f);
    EXPECT_EQ(controller->TargetZoomPosition(), before) << "no zoom while the view changes";
    // Outlasts the blend of 0.5 seconds that RIG sets between the follow and pan cameras; the
    // other waits of 0.6 seconds have the same reason.
    RunSeconds(0.6);
    EXPECT_FALSE(handler->HasStateFlag(TransitioningZoom));
    // The value is m_baseZoomPositionFar from RIG.
    EXPECT_FLOAT_EQ(controller->ZoomPosition(), 1);

    // From 1, this would lead to 0.1, but m_minFreeStateZoomPosition stops the target at 0.6.
    handler->ApplyZoomDelta(-0.9f);
    EXPECT_FLOAT_EQ(controller->TargetZoomPosition(), 0.6f) << "the strategic view stays far out";
}

TEST_F(MapCameraTest, ReleasingAFocusThatNeverBeganLeavesTheStrategicViewAsItIs)
{
    handler->AddStateFlag(StrategicView);
    RunSeconds(0.6);

    // No focus was begun with UpdateMapSelectableTransform, so there is no earlier camera to go
    // back to. Treating this signal as the end of a focus could switch the follow camera on under
    // the strategic view.
    Bus().Fire(DidCloseMapRegionDetailsUISignal{"region"});
    EXPECT_TRUE(IsOn("PanCam"));
    EXPECT_FALSE(IsOn("FollowCam"));
}

TEST_F(MapCameraTest, AFocusEndsOnTheCameraThatWasLiveBeforeIt)
{
    const Ref<SceneObject> chest = SceneObject::Create("Chest");

    // Begun in the tactical view: the chest's own camera, with the follow camera left on.
    controller->UpdateMapSelectableTransform(&chest->GetTransform(), SelectableType::LootBox);
    EXPECT_TRUE(IsOn("ChestCam"));
    // The follow camera stays enabled during the focus, so this line and the one after the release
    // together show that it is on before and after alike.
    EXPECT_TRUE(IsOn("FollowCam"));
    // A null transform with the type None ends the focus.
    controller->UpdateMapSelectableTransform(nullptr, SelectableType::None);
    EXPECT_FALSE(IsOn("ChestCam"));
    EXPECT_TRUE(IsOn("FollowCam"));

    // Begun in the strategic view: the generic camera, and the pan camera again afterwards.
    handler->AddStateFlag(StrategicView);
    RunSeconds(0.6);
    // The same LootBox type now gets a different camera, since RIG pairs it with ChestCam only in
    // the list for the follow state.
    controller->UpdateMapSelectableTransform(&chest->GetTransform(), SelectableType::LootBox);
    EXPECT_TRUE(IsOn("SelectableCam"));
    // RIG gives SelectableCam no lookAt, so this target can only have been set when the focus
    // began.
    EXPECT_EQ(Find<VirtualCamera>("SelectableCam")->LookAt().Get(), &chest->GetTransform());
    controller->UpdateMapSelectableTransform(nullptr, SelectableType::None);
    EXPECT_FALSE(IsOn("SelectableCam"));
    EXPECT_TRUE(IsOn("PanCam"));
    EXPECT_FALSE(IsOn("FollowCam"));
}

TEST_F(MapCameraTest, TurningByHandEndsTheCompassTurning)
{
    // The flag comes from m_defaultState in RIG; the test needs it set at the start, or its later
    // absence would prove nothing.
    EXPECT_TRUE(handler->HasStateFlag(FollowRotation));
    handler->ApplyYRotationDelta(30);
    EXPECT_FALSE(handler->HasStateFlag(FollowRotation));
    // With the heading at 0, a compass that still had hold of the anchor would draw it back from
    // 30 degrees during these frames.
    RunFrames(5);
    EXPECT_NEAR(Find<Transform>("PlayerFollow")->EulerAngles().y, 30, 0.01f) << "the compass no longer turns it";
}

TEST_F(MapCameraTest, NothingMovesTheRigWhileTheSceneIsNotActive)
{
    // The signal alone has to stop the rig, because the bound scene manager still reports Active.
    // The flag and the pan delta that follow must then leave both the camera and the anchor as
    // they were.
    Bus().Fire(SceneStateDidChangeSignal{SceneID::Map, SceneState::Outro, SceneState::Active});
    handler->AddStateFlag(StrategicView);
    handler->ApplyPanDelta({10, 0, 0});
    EXPECT_TRUE(IsOn("FollowCam"));
    EXPECT_EQ(Find<Transform>("PanFollow")->Position(), Vector3::Zero());
}

TEST_F(MapCameraTest, TheCentreOfALookTowardsTheHorizonStaysWithinHalfTheMapsRadius)
{
    RunFrames(1);
    EXPECT_NEAR(map->center.x, 0, 0.01f) << "the follow camera looks down at the avatar";
    EXPECT_NEAR(map->center.z, 0, 0.01f);

    // Nearly level: the ray meets the ground far away, so the centre is the ground below 250 units along it.
    options->CurrentOptions().FollowerCameraOffset = {0, 10, -2000};
    // The offset is changed first, so that the reset and the frames after it work with the new
    // value.
    controller->ResetToDefaultValues();
    RunFrames(2);
    const Vector3 camera = controller->CameraPosition();
    // The camera's height is dropped because the centre lies on the ground. Going by the offset
    // alone, the ray sinks 10 in 2000, or 1.25 in 250 units, so the level distance is 249.997 and
    // fits the tolerance of 1.
    EXPECT_NEAR(Distance(Vector3{camera.x, 0, camera.z}, map->center), 250, 1);
}

TEST_F(MapCameraTest, SeenFromFarAboveTheGroundAskedForIsTheScreensAndNotTheCentresOwn)
{
    // High above, as the view from above stands: the centre's rule puts it south of the avatar, below the camera,
    // while the screen shows the ground from behind the camera to far north of the avatar.
    options->CurrentOptions().FollowerCameraOffset = {0, 1000, -200};
    controller->ResetToDefaultValues();
    handler->AddStateFlag(StrategicView);
    RunSeconds(0.6);
    const Ref<Camera> camera = Scenes::FindComponent<Camera>(true);
    // Gives the ground point seen at a height of the viewport, 0 being the bottom and 1 the top.
    // Solving origin.y + t * direction.y = 0 gives t: from 1000 up with a slope of -0.5 it is
    // 2000. The ray must point downwards, as a level one would divide by zero.
    const auto groundAt = [&](float viewportY) {
        const Ray ray = camera->ViewportPointToRay({0.5f, viewportY});
        return ray.GetPoint(-ray.origin.y / ray.direction.y).WithY(0);
    };
    const Vector3 top = groundAt(1);
    // This and the next line make sure that the centre and the screen's ground really differ here;
    // otherwise the checks on seen could pass with the centre's values. By the offset alone, 250
    // units along the ray from z -200 end near z -151.
    ASSERT_LT(map->center.z, -100);
    ASSERT_GT(top.z - map->center.z, 500) << "the top of the screen lies beyond the centre's radius";
    EXPECT_LT(Distance(map->seen.first, groundAt(0)), 1);
    EXPECT_LT(Distance(map->seen.second, top), 1);

    // Towards the horizon the top is taken at two diameters of the map from the camera, measured level.
    options->CurrentOptions().FollowerCameraOffset = {0, 10, -4000};
    controller->ResetToDefaultValues();
    RunFrames(2);
    // Flattened because the limit counts the distance over the ground, not along the ray.
    const Vector3 level = controller->CameraPosition().WithY(0);
    EXPECT_NEAR(Distance(map->seen.second, level), 2000, 1);

    // Close in, the follow camera's centre is all it asks for.
    handler->RemoveStateFlag(StrategicView);
    RunSeconds(0.6);
    // Clears what the strategic view asked for. If the pair is still zero after the frames, the
    // close view has asked for no ground of its own.
    map->seen = {};
    RunFrames(2);
    EXPECT_EQ(map->seen.second, Vector3::Zero());
}

TEST_F(MapCameraTest, AQuickDrawnDragMovesNothingAndALongerOneCoasts)
{
    handler->AddStateFlag(StrategicView);
    RunSeconds(0.6);
    const Ref<Transform> pan = Find<Transform>("PanFollow");
    const Vector3 start = pan->Position();

    // This drag covers 100 pixels, just as the second one does, but within a few frames. Only the
    // time differs, so it is the delay and not the distance that is tested.
    InputFeed::TouchDown({200, 400});
    RunFrames(1);
    InputFeed::TouchMove({200, 300});
    RunFrames(2);
    InputFeed::TouchUp({200, 300});
    RunFrames(2);
    EXPECT_EQ(pan->Position(), start) << "shorter than the drag delay";

    InputFeed::TouchDown({200, 400});
    RunFrames(1);
    // Twenty steps of 5 pixels, one to a frame, take the finger from 400 to 300 and keep it down
    // well past the delay.
    for (int step = 1; step <= 20; ++step) {
        InputFeed::TouchMove({200, 400 - 5.f * static_cast<float>(step)});
        RunFrames(1);
    }
    InputFeed::TouchUp({200, 300});
    RunFrames(2); // The lifted finger still counts in the frame it lifts.
    const Vector3 released = pan->Position();
    EXPECT_GT(Distance(released, start), 1) << "the drag moved the map";
    EXPECT_FALSE(handler->HasStateFlag(FollowPosition)) << "the player took over";
    const Ref<TouchCameraPanInputHandler> input = Find<TouchCameraPanInputHandler>("Rig");
    EXPECT_EQ(input->CurrentState(), TouchCameraPanInputHandler::State::Coasting);
    // Long enough for the coasting to run out, so that both the further movement and the return to
    // Idle can be seen.
    RunSeconds(3);
    EXPECT_GT(Distance(pan->Position(), released), 0.1f) << "it coasted on";
    EXPECT_EQ(input->CurrentState(), TouchCameraPanInputHandler::State::Idle);
}

TEST_F(MapCameraTest, AMoveOfTheMapsOriginInTheMiddleOfADragKeepsTheGroundUnderTheFinger)
{
    handler->AddStateFlag(StrategicView);
    RunSeconds(0.6);
    const Ref<Transform> pan = Find<Transform>("PanFollow");
    const Ref<Transform> camera = Find<Transform>("Camera");
    // Takes the height to start from, so that a second call carries on the same touch: 400 to 350
    // first, then 350 to 300, with no jump of the finger between them.
    const auto drag = [&](int steps, float from) {
        for (int step = 1; step <= steps; ++step) {
            InputFeed::TouchMove({200, from - 5.f * static_cast<float>(step)});
            RunFrames(1);
        }
    };
    InputFeed::TouchDown({200, 400});
    RunFrames(1);
    drag(10, 400);
    const Vector3 before = pan->Position();

    // The origin moves as the map does it: what stands on the ground, the anchor and the camera with it, shifts by
    // the move within the map's tick.
    const Vector3 move{0, 0, -3000};
    // The anchor and the camera are moved and the signal is fired with no frame in between. A
    // frame run halfway would show the drag a shift of 3000 units that nobody had announced yet.
    pan->SetPosition(pan->Position() + move);
    camera->SetPosition(camera->Position() + move);
    Bus().Fire(WorldOffsetDidUpdateSignal{0, move, Vector3::Zero(), std::nullopt});
    drag(10, 350);
    InputFeed::TouchUp({200, 300});
    RunFrames(2);
    // Taking off the origin's move leaves what the finger did: from z 5 before to z -2990 after,
    // the drag itself made 5. A drag that mistook the move for its own would come out near 3000.
    const Vector3 stepped = pan->Position() - move - before;
    EXPECT_GT(stepped.Length(), 1) << "the drag went on";
    EXPECT_LT(stepped.Length(), 100) << "and did not pan the view back by the move";
    RunSeconds(3);
    EXPECT_LT(Distance(pan->Position() - move, before), 200) << "nor coasted away with it";
}

TEST_F(MapCameraTest, AMoveOfTheMapsOriginDuringABlendCarriesTheBlendsStartWithIt)
{
    handler->AddStateFlag(StrategicView);
    // Stops inside the blend of 0.5 seconds; the assertion below guards that, as the test would be
    // empty without a running blend.
    RunSeconds(0.2);
    const Ref<Transform> camera = Find<Transform>("Camera");
    const Ref<Transform> pan = Find<Transform>("PanFollow");
    ASSERT_TRUE(controller->CameraBrain()->IsBlending());

    const Vector3 move{0, 0, -3000};
    pan->SetPosition(pan->Position() + move);
    camera->SetPosition(camera->Position() + move);
    Bus().Fire(WorldOffsetDidUpdateSignal{0, move, Vector3::Zero(), std::nullopt});
    float farthest = 0;
    // Looks at the distance in each frame, since a blend from the old place would still end at the
    // right one. The limit of 30 frames keeps the loop from running on if the blend never ends,
    // which the check after it would then report.
    for (int frame = 0; frame < 30 && controller->CameraBrain()->IsBlending(); ++frame) {
        RunFrames(1);
        farthest = std::max(farthest, Distance(camera->Position(), pan->Position()));
    }
    EXPECT_FALSE(controller->CameraBrain()->IsBlending());
    EXPECT_LT(farthest, 500) << "the blend went on from the camera's moved place, not from kilometres away";
}

TEST_F(MapCameraTest, AQuickDoubleTapLeavesNoGestureAndAHeldOneZooms)
{
    InputFeed::TouchDown({100, 100});
    RunFrames(1);
    EXPECT_TRUE(handler->HasStateFlag(OneFingerRotation));
    InputFeed::TouchUp({100, 100});
    RunFrames(3);
    EXPECT_FALSE(handler->HasStateFlag(OneFingerRotation));
    InputFeed::TouchDown({100, 100});
    RunFrames(1);
    InputFeed::TouchUp({100, 100});
    RunFrames(1);
    EXPECT_FALSE(handler->HasStateFlag(OneFingerRotation));
    // Keeps the next touch from counting as a continuation of the taps before it.
    RunSeconds(1);

    InputFeed::TouchDown({100, 100});
    RunFrames(3);
    InputFeed::TouchUp({100, 100});
    RunFrames(3);
    InputFeed::TouchDown({100, 100});
    // The hold must outlast 0.75 seconds; a shorter second touch is the quick double tap from the
    // first half, which starts no zoom.
    RunSeconds(0.8);
    EXPECT_TRUE(handler->HasStateFlag(OneFingerZooming)) << "the second touch is still held after 0.75 s";
    InputFeed::TouchUp({100, 100});
    RunFrames(2);
    EXPECT_FALSE(handler->HasStateFlag(OneFingerZooming));
}

TEST_F(MapCameraTest, AFingerTurnsTheCloseViewByItsSweepLessTheDeadBand)
{
    // Where the finger stands, that many degrees round the avatar's place on the screen, 100 pixels from it.
    const auto AroundTheAvatar = [&](float degrees) {
        // Projected anew on each call, because the turn that a test makes also moves the camera
        // through which the avatar is seen.
        const Vector3 avatar = Find<Camera>("Camera")->WorldToScreenPoint(Vector3::Zero());
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        return Vector2{avatar.x + 100 * std::cos(radians), avatar.y + 100 * std::sin(radians)};
    };
    // Leaves the finger as the only thing that turns the anchor.
    handler->RemoveStateFlag(FollowRotation);
    const Ref<Transform> follow = Find<Transform>("PlayerFollow");
    const auto turnBy = [&](float degrees) {
        const float before = follow->EulerAngles().y;
        InputFeed::TouchDown(AroundTheAvatar(0));
        RunFrames(1);
        InputFeed::TouchMove(AroundTheAvatar(degrees));
        RunFrames(1);
        // Read before the finger lifts, and as a wrapped difference, so that a turn from 359.5 to
        // 0.4 degrees counts as 0.9 and not as -359.1.
        const float turned = Math::DeltaAngle(before, follow->EulerAngles().y);
        InputFeed::TouchUp(AroundTheAvatar(degrees));
        RunSeconds(1); // past the double tap's interval
        return turned;
    };
    // The angle is measured with the avatar's depth in the direction, so it comes out a little below the finger's
    // sweep; the band of 0.1 degree is taken off as it stands, whichever way the finger goes.
    const float left = turnBy(1);
    const float right = turnBy(-1);
    EXPECT_GT(left, 0.5f);
    EXPECT_LT(right, -0.5f);
    // With a measured sweep of 1, the turns are 0.9 and -1.1: the sweeps cancel and the band
    // remains twice, whatever the exact sweep is.
    EXPECT_NEAR(left + right, -0.2f, 1e-3f);
    EXPECT_NEAR(turnBy(0.05f), 0, 1e-4f) << "within the band";

    // A second finger ends the turn; the first one alone does not take it up again.
    const float before = follow->EulerAngles().y;
    InputFeed::TouchDown(AroundTheAvatar(0));
    RunFrames(1);
    InputFeed::TouchDown({10, 10}, 1);
    RunFrames(1);
    InputFeed::TouchUp({10, 10}, 1);
    RunFrames(1);
    InputFeed::TouchMove(AroundTheAvatar(20));
    RunFrames(1);
    EXPECT_NEAR(Math::DeltaAngle(before, follow->EulerAngles().y), 0, 1e-4f);
    InputFeed::TouchUp(AroundTheAvatar(20));
    RunFrames(1);
}

TEST_F(MapCameraTest, SpreadingTwoFingersBringsTheCloseViewNearerButNotTheViewFromAbove)
{
    // Widens the gap between the fingers from 100 to 200 pixels in one frame, then waits so that
    // the gesture is over before the next input.
    const auto pinchOut = [&] {
        InputFeed::TouchDown({150, 400}, 0);
        InputFeed::TouchDown({250, 400}, 1);
        RunFrames(1);
        InputFeed::TouchMove({100, 400}, 0);
        InputFeed::TouchMove({300, 400}, 1);
        RunFrames(1);
        InputFeed::TouchUp({100, 400}, 0);
        InputFeed::TouchUp({300, 400}, 1);
        RunSeconds(1);
    };
    const float close = controller->TargetZoomPosition();
    pinchOut();
    EXPECT_NEAR(controller->TargetZoomPosition(), close - 100 * 0.0005f, 1e-5f) << "100 pixels wider";

    InputFeed::Wheel({0, 1});
    RunFrames(1);
    // The pinch has taken 0.05 already, and one wheel step adds m_mouseZoomScale, 0.02.
    EXPECT_NEAR(controller->TargetZoomPosition(), close - 0.07f, 1e-5f) << "the wheel turned forward brings it nearer";

    handler->AddStateFlag(StrategicView);
    RunSeconds(0.6);
    const float far = controller->TargetZoomPosition();
    pinchOut();
    InputFeed::Wheel({0, 1});
    RunFrames(1);
    // The strategic view rests at 1 and allows 0.6, so there was room to come nearer; an unchanged
    // target means that the input was ignored and not merely clamped.
    EXPECT_EQ(controller->TargetZoomPosition(), far);
}

TEST_F(MapCameraTest, ObjectsOfTheViewFromAboveShowOnlyInIt)
{
    const Ref<SceneObject> overlay = &Find<Transform>("Overlay")->GetSceneObject();
    EXPECT_FALSE(overlay->IsActiveSelf()) << "the close view";
    handler->AddStateFlag(StrategicView);
    // No frame runs between the flag and this check, so the toggler has to act on the change of
    // view itself, not on a later update.
    EXPECT_TRUE(overlay->IsActiveSelf());
    EXPECT_EQ(views->back().PreviousState, MapViewState::TacticalView);
    handler->RemoveStateFlag(StrategicView);
    EXPECT_FALSE(overlay->IsActiveSelf());
}

} // namespace
} // namespace Tavro
