/*
 * Checks three pieces of the starter kit: camera panning by drag, scaling of the world's render
 * buffer to the screen's density, and the printing of a property bag. Input and screen values are
 * fed in first, and a frame then lets the components react. The results are read from the camera's
 * position, the buffer's size or the log.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/starterkit/CameraControls.h"
#include "map/starterkit/ResolutionScaler.h"
#include "map/starterkit/WorldController.h"
#include "protocol/prototype/PropertyBag.h"
#include "sandbox/device/Device.h"
#include "tests/support/EngineTest.h"

namespace Client::StarterKit {
namespace {

class CameraControlsTest : public EngineTest {
protected:
    static constexpr float DPI = 160;

    void SetUp() override
    {
        // A density of 160 makes an inch 160 pixels and the quarter inch of the drag test 40.
        Screen::SetDpi(DPI);
        camera = object->AddComponent<Camera>();
        controls = object->AddComponent<CameraControls>();
        controls->CameraPan += {controls, [this] { ++pans; }};
        RunFrames(1);
    }

    /// Presses in the middle of the screen and moves by `pixels` in one frame.
    void Drag(Vector2 from, Vector2 pixels)
    {
        // The press lands at `from`, wherever that is. Press, move and release get a frame each,
        // so the whole movement arrives as a single step after the press has been seen.
        InputFeed::MouseMove(from);
        InputFeed::MouseDown();
        RunFrames(1);
        InputFeed::MouseMove(from + pixels);
        RunFrames(1);
        InputFeed::MouseUp();
        RunFrames(1);
    }

    Vector3 GroundUnder(Vector2 point) const
    {
        const Ray ray = camera->ScreenPointToRay(point);
        // The hit is dereferenced unchecked, so `point` must lie below the horizon, where its ray
        // meets the plane y = 0.
        return ray.GetPoint(*Plane::FromNormalAndPoint(Vector3::Up(), Vector3::Zero()).Raycast(ray));
    }

    Sandbox::Device phone{GetRuntime(), Folder()};
    Ref<SceneObject> object = SceneObject::Create("Camera");
    Ref<Camera> camera;
    Ref<CameraControls> controls;
    int pans = 0;
};

TEST_F(CameraControlsTest, AFastDragMovesTheGroundAQuarterInchAtMost)
{
    // The controls start the location and the compass, without which the heading reads 0.
    phone.Location().SetHeading(90);
    EXPECT_EQ(phone.Location().TrueHeading(), 90);
    // Reading 90 showed that the compass runs; north again keeps the heading out of the drag.
    phone.Location().SetHeading(0);
    object->GetTransform().SetPosition({0, 10, 0});
    object->GetTransform().SetLocalEulerAngles({90, 0, 0});
    const Vector2 middle = Screen::Size() / 2;
    // Taken before the drag, as the camera's move changes what lies under each pixel. Dragging
    // right moves the camera left, hence middle minus the point 40 pixels to its right.
    const Vector3 expected = GroundUnder(middle) - GroundUnder(middle + Vector2{DPI / 4, 0});

    Drag(middle, {DPI, 0}); // an inch in one frame
    EXPECT_EQ(pans, 1);
    EXPECT_LT(Distance(object->GetTransform().Position(), Vector3{0, 10, 0} + expected), 1e-3f);
}

TEST_F(CameraControlsTest, ADragAboveTheHorizonMovesNothing)
{
    object->GetTransform().SetPosition({0, 10, 0});
    // The camera keeps its level rotation, so a point at 0.9 of the screen's height looks above
    // the horizon and its ray finds no ground to drag.
    Drag({Screen::Size().x / 2, Screen::Size().y * 0.9f}, {20, 0});
    EXPECT_EQ(pans, 0);
    EXPECT_EQ(object->GetTransform().Position(), (Vector3{0, 10, 0}));
}

class ResolutionScalerTest : public EngineTest {
protected:
    void SetUp() override
    {
        Screen::SetSize(1080, 1920);
        Screen::SetDpi(480);
        const Ref<SceneObject> object = SceneObject::Create("World");
        world = object->AddComponent<Camera>();
        // The scaler is set up on a template so that the world camera is already in place when the
        // instantiated copy starts.
        const Ref<ResolutionScaler> dormant = SceneObject::CreateTemplate("Scaler")->AddComponent<ResolutionScaler>();
        dormant->worldCamera = world;
        scaler = Instantiate(dormant, Placement{});
        const Ref<SceneObject> screen = SceneObject::Create("Output");
        output = screen->AddComponent<Camera>();
        screen->AddComponent<CameraRig>()->resolutionScaler = scaler;
        RunFrames(1);
    }

    Vector2Int Buffer() const { return {scaler->WorldRenderBuffer()->Width(), scaler->WorldRenderBuffer()->Height()}; }

    Ref<Camera> world;
    Ref<Camera> output;
    Ref<ResolutionScaler> scaler;
};

TEST_F(ResolutionScalerTest, RendersTheWorldAtTheTargetDensity)
{
    // The expected size is that of 150 dots per inch: 150 / 480 = 0.3125, so 1920 becomes 600 and
    // 1080 becomes 337.5, rounded to 338.
    EXPECT_EQ(Buffer(), (Vector2Int{338, 600}));
    EXPECT_EQ(world->targetTexture, scaler->WorldRenderBuffer());
    const Ref<RenderTexture> first = scaler->WorldRenderBuffer();

    Screen::SetSize(1920, 1080); // turned
    RunFrames(1);
    EXPECT_EQ(Buffer(), (Vector2Int{600, 338}));
    // The reference is still held here but reads as empty, because the buffer it pointed to was
    // destroyed when the turned screen got a new one.
    EXPECT_FALSE(first);

    scaler->AntiAlias = true;
    RunFrames(1);
    EXPECT_EQ(scaler->WorldRenderBuffer()->antiAliasing, 4);

    // A screen of 100 dots per inch is already below the target, so the buffer takes the full
    // screen size and is not enlarged.
    Screen::SetDpi(100);
    scaler->SetupRenderBuffers();
    EXPECT_EQ(Buffer(), (Vector2Int{1920, 1080}));

    output->Render();
    EXPECT_EQ(output->ReplacedImage(), scaler->WorldRenderBuffer());
}

TEST_F(ResolutionScalerTest, FollowsScreensWiderThanTwoThousandPixels)
{
    // Their width times a million is beyond what an int holds.
    Screen::SetSize(2560, 1440);
    RunFrames(1);
    EXPECT_EQ(Buffer(), (Vector2Int{800, 450}));

    Screen::SetSize(1440, 2560);
    RunFrames(1);
    EXPECT_EQ(Buffer(), (Vector2Int{450, 800}));
}

class WorldControllerTest : public EngineTest {};

TEST_F(WorldControllerTest, PrintsEachKeyWithItsValueAndNoneBeyondTheValues)
{
    Corvane::SharedProtos::Prototype::PropertyBag bag;
    bag.Key = {"Hello", "Empty", "Unpaired"};
    // Three keys but two values: "Empty" has an empty value and "Unpaired" has none, yet both
    // print alike. The whole bag is expected as one log entry, with a line break after each pair.
    bag.Value = {"World", ""};
    WorldController::PrintPropertyBag(bag);
    EXPECT_EQ(TakeLog(LogLevel::Info, "Key: Hello, Value: World\nKey: Empty, Value: \nKey: Unpaired, Value: \n"), 1);
}

} // namespace
} // namespace Client::StarterKit
