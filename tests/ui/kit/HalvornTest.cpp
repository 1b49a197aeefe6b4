/*
 * Drives the Halvorn view through simulated frames: JSON describes a view and its models, time
 * runs, and the test reads what was built, drawn or torn down. The view films a model in a scene
 * of its own and shows the camera's texture in its image. Much of that happens in later frames, so
 * the tests run some between a change and its check, and count camera renders to see when it drew.
 * The last test checks the end-of-frame queue without a view.
 */
#include "ui/kit/halvorn/Halvorn.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/scene/Scene.h"
#include "tests/engine/ui/UiTest.h"
#include "ui/kit/halvorn/HalvornLight.h"
#include "ui/kit/halvorn/HalvornParts.h"
#include "ui/kit/halvorn/HalvornTimer.h"

namespace Nerin {

namespace {

class HalvornTest : public UiTest {
protected:
    static constexpr int LAYER = 13;

    HalvornTest()
    {
        Layers::SetName(LAYER, "Halvorn");
        Content::AddFile("Tall.json", R"({"position": [0, 1, 0], "children": {
            "Body": {"scale": [1, 2, 1], "MeshRenderer": {"primitive": "Cube"}},
            "Aura": {"HalvornLayerExclusion": {}, "children": {"Spark": {}}}}})");
        Content::AddFile("Standing.json", R"({"children": {
            "Body": {"position": [0, 1, 0], "scale": [1, 2, 1], "MeshRenderer": {"primitive": "Cube"}}}})");
        Content::AddFile("Rigged.json", R"({"children": {"Rig": {
            "Camera": {"enabled": false}, "HalvornCamera": {}, "HalvornCameraController": {"m_camera": "."}}}})");
    }

    // Both extra strings are spliced in front of other members, so a non-empty one must end in a
    // comma. The text in fields lands inside the Nerin.Halvorn component, the text in others
    // beside it on the object.
    static std::string ViewOf(std::string_view name, std::string_view fields = "", std::string_view others = "")
    {
        return fmt::format(R"("{}": {{{} "RectTransform": {{"size": [200, 200]}},
            "Nerin.Halvorn": {{{} "m_objectPrefab": "@builtin/Tall"}}}})",
                           name, others, fields);
    }

    Halvorn& ShowView(std::string_view fields = "", std::string_view others = "")
    {
        Show(ViewOf("View", fields, others));
        RunSeconds(0.2);
        return Get<Halvorn>("View");
    }

    // Compares two readings of the camera's running count, so renders made while the scene was
    // built drop out. The view must be named View and keep the same camera for the whole span.
    int64_t RendersDuring(double seconds)
    {
        const Camera& camera = *Get<Halvorn>("View").TargetCamera();
        const int64_t before = camera.RenderCount();
        RunSeconds(seconds);
        return camera.RenderCount() - before;
    }
};

TEST_F(HalvornTest, FitsTheModelIntoASceneThatOnlyItsOwnCameraSees)
{
    const auto world = SceneObject::Create("World")->AddComponent<Camera>();
    Halvorn& view = ShowView();
    EXPECT_FALSE(world->cullingMask.Contains(LAYER));

    EXPECT_EQ(view.Target()->GetSceneObject().Path(), "Halvorn Scenes/_Halvorn_Tall/Target Container/Target");
    EXPECT_EQ(view.Target()->LocalPosition(), (Vector3{0, 1, 0}));
    EXPECT_NEAR(view.TargetContainer()->LocalScale().x, 0.6306f, 1e-4f);
    // The exclusion covers just the object that carries it: Aura stays on layer 0 while its child
    // Spark moves to layer 13.
    EXPECT_EQ(view.Target()->Find("Aura")->GetSceneObject().Layer(), 0);
    EXPECT_EQ(view.Target()->Find("Aura/Spark")->GetSceneObject().Layer(), LAYER);
    EXPECT_EQ(view.ImageComponent().GetTexture(), view.TargetCamera()->targetTexture);
    EXPECT_EQ(view.GetRenderTexture()->Width(), 200);

    // With nothing changed, nothing is drawn. The two setters below then share one render, and the
    // angles come back wrapped: -90 as 270 and 370 as 10.
    EXPECT_EQ(RendersDuring(0.5), 0);
    view.SetTargetRotation({-90, 370, 0});
    view.SetCameraFOV(40);
    EXPECT_EQ(view.TargetRotation(), (Vector3{270, 10, 0}));
    EXPECT_EQ(RendersDuring(0.5), 1);

    // These references don't keep their objects alive: they turn false once the destroyed view has
    // taken its texture and scene along.
    const Ref<Texture> texture = view.GetRenderTexture();
    const Ref<Transform> container = view.GetContainer();
    Destroy(At("View"));
    RunFrames(2);
    EXPECT_FALSE(texture);
    EXPECT_FALSE(container);
}

TEST_F(HalvornTest, AModelStandsOnItsOriginAtTheAuthoredOffsets)
{
    Show(R"("View": {"RectTransform": {"size": [300, 200]},
        "Nerin.Halvorn": {"m_cullingMask": ["Halvorn"], "m_objectPrefab": "@builtin/Standing"}})");
    RunSeconds(0.2);
    Halvorn& view = Get<Halvorn>("View");
    const std::optional<Rect> drawn = view.DrawnBounds();
    ASSERT_TRUE(drawn);
    EXPECT_NEAR(drawn->y, 0.5f, 0.01f) << "its feet on the camera's axis";
    EXPECT_NEAR(drawn->Center().x, 0.5f, 0.01f);

    // Half the fitted height down, in the scene's units, stands it in the middle.
    const float fittedHalfHeight = view.TargetContainer()->LocalScale().y;
    // The body is 2 units high, so half of it after fitting is 1 times the y scale, and the scale
    // itself serves as the half height.
    view.SetTargetOffset({0.25f, -fittedHalfHeight});
    EXPECT_EQ(view.TargetContainer()->LocalPosition(), (Vector3{0.25f, -fittedHalfHeight, 0}));
    view.SetTargetOffset({0, -fittedHalfHeight});
    EXPECT_NEAR(view.DrawnBounds()->Center().y, 0.5f, 0.01f);
    EXPECT_GT(view.DrawnBounds()->y, 0.1f);
}

TEST_F(HalvornTest, AResizedViewFilmsAtItsNewShapeWithoutRebuildingTheScene)
{
    Halvorn& view = ShowView();
    const Ref<Transform> target = view.Target();
    RectTransform::Of(view).SetSize({120, 300});
    RunFrames(2);
    const Ref<RenderTexture>& texture = view.GetRenderTexture();
    EXPECT_EQ(texture->Width(), 120);
    EXPECT_EQ(texture->Height(), 300);
    EXPECT_EQ(view.ImageComponent().GetTexture(), view.TargetCamera()->targetTexture);
    EXPECT_EQ(view.Target(), target);
}

TEST_F(HalvornTest, ScenesStandApartAndGapsAreNotReused)
{
    Show(ViewOf("A") + "," + ViewOf("B") + "," + ViewOf("C", "", R"("active": false,)"));
    RunSeconds(0.2);
    // C is inactive until A is gone, so it gets its place while A's is free. It still lands at
    // 500, one step of 250 past B.
    DestroyImmediate(At("A"));
    At("C").SetActive(true);
    RunSeconds(0.2);
    EXPECT_EQ(Get<Halvorn>("B").GetContainer()->Position().x, 250);
    EXPECT_EQ(Get<Halvorn>("C").GetContainer()->Position().x, 500);
}

TEST_F(HalvornTest, ConstantRenderingKeepsToTheCap)
{
    ShowView(R"("m_renderConstantly": true, "m_limitFrameRate": true, "m_frameRateLimit": 25,)");
    // A limit of 25 asks for 0.04 s between renders. At 60 frames a second two frames last 0.033 s
    // and three last 0.05 s, so every third frame draws: 60 / 3 = 20.
    EXPECT_EQ(RendersDuring(1), 20);
}

TEST_F(HalvornTest, TheColourWaitsForARebuildAndReturnsEvenIfTheViewWasInactiveMeanwhile)
{
    Show(ViewOf("View"));
    Halvorn& view = Get<Halvorn>("View");
    // Needs an image that is still clear when it starts, which is why no time runs after Show
    // above and why HardUpdateDisplay comes between the two calls: it clears the image until the
    // next rebuild.
    const auto napAndLook = [&](Color color) {
        view.SetImageColor(color);
        EXPECT_EQ(view.ImageComponent().GetColor(), Color::Clear());
        At("View").SetActive(false);
        RunSeconds(0.2);
        EXPECT_FALSE(view.TargetCamera());
        At("View").SetActive(true);
        RunFrames(2);
        EXPECT_EQ(view.ImageComponent().GetColor(), color);
        EXPECT_GT(view.TargetCamera()->RenderCount(), 0);
    };
    napAndLook(Color::Red());
    view.HardUpdateDisplay();
    napAndLook(Color::White());

    view.CrossFadeColor(Color::Black(), 1);
    RunSeconds(0.5);
    EXPECT_NEAR(view.ImageComponent().GetColor().r, 0.5f, 0.02f);
}

TEST_F(HalvornTest, ARebuildWithinOneFrameHasACameraAndALight)
{
    Halvorn& view = ShowView("", R"("HalvornLight": {"m_lightIntensity": 3},)");
    // Teardown and rebuild follow with no frame between them, so what is left of the old scene
    // must not be taken for the new camera and light.
    view.Cleanup();
    view.UpdateDisplay(true);
    RunFrames(2);
    EXPECT_GT(view.TargetCamera()->RenderCount(), 0);
    const auto light = view.GetContainer()->Find("HalvornLight")->GetComponent<Light>();
    EXPECT_EQ(light->intensity, 3);

    Get<HalvornLight>("View").SetLightIntensity(5);
    EXPECT_EQ(light->intensity, 5);
    EXPECT_EQ(RendersDuring(0.2), 1);
}

TEST_F(HalvornTest, AModelsOwnCameraIsUsedAndItsRigLeavesTheModel)
{
    Halvorn& view = ShowView();
    // The rig is authored inside the model with its camera disabled. It ends up beside the target
    // container, not under it, and its camera draws all the same.
    view.SetObjectPrefab(Content::Load<Transform>("Rigged"));
    RunSeconds(0.2);
    EXPECT_EQ(view.TargetCamera()->GetSceneObject().Path(), "Halvorn Scenes/_Halvorn_Rigged/Rig");
    EXPECT_EQ(view.TargetCamera()->fieldOfView, 60);
    EXPECT_GT(view.TargetCamera()->RenderCount(), 0);

    const Ref<SceneObject> instance = Instantiate(Content::Load<SceneObject>("Tall"));
    view.SetInstantiatedObject(instance);
    RunSeconds(0.2);
    EXPECT_EQ(view.Target(), &instance->GetTransform());
    EXPECT_NEAR(view.TargetContainer()->LocalScale().x, 0.6306f, 1e-4f);
}

TEST_F(HalvornTest, ACameraHandedInWithItsModelFilmsOnThroughARebuild)
{
    Content::AddFile("Filmed.json", R"({"children": {
        "Body": {"MeshRenderer": {"primitive": "Cube"}},
        "Lens": {"position": [0, 0.5, -5], "Camera": {"fieldOfView": 40}}}})");
    Halvorn& view = ShowView();
    const Ref<SceneObject> instance = Instantiate(Content::Load<SceneObject>("Filmed"));
    const Ref<Camera> lens = instance->GetTransform().Find("Lens")->GetComponent<Camera>();
    view.SetInstantiatedObject(instance);
    view.SetCustomCamera(lens);
    view.UpdateDisplay(true);

    // Lens is part of the instance, so the cleanup has to spare both: the rebuild must find the
    // same model and camera again and add no Camera to the container.
    view.Cleanup();
    const int64_t before = lens->RenderCount();
    view.UpdateDisplay(true);
    RunFrames(2);
    EXPECT_EQ(view.TargetCamera(), lens);
    EXPECT_EQ(view.Target(), &instance->GetTransform());
    EXPECT_EQ(lens->fieldOfView, 40);
    EXPECT_GT(lens->RenderCount(), before);
    EXPECT_FALSE(view.GetContainer()->Find("Camera"));
}

TEST_F(HalvornTest, ADragTurnsTheModel)
{
    Halvorn& view = ShowView("", R"("HalvornRotateDraggable": {},)");
    // This drag moves by nothing and leaves the finger down; the sideways move of 54 is fed by
    // hand. The final 260 is how a turn of -100 degrees reads once wrapped.
    Drag(Middle("View"), {}, 1);
    InputFeed::TouchMove(m_finger += Vector2{54, 0});
    PlayInput();
    Lift();
    RunSeconds(0.5);
    EXPECT_NEAR(view.TargetRotation().y, 260, 0.1f);
}

TEST_F(HalvornTest, AutomaticRotationRunsUnderThePointerAndSnapsBack)
{
    Halvorn& view = ShowView(R"("m_targetRotation": [0, 350, 0],)",
                             R"("HalvornAutoRotatable": {"RotationMode": "WhenMouseIsOverThenSnapBack"},)");
    EXPECT_EQ(view.TargetRotation().y, 350);
    Drag(Middle("View"), {}, 1);
    // Two seconds turn the model by 90 degrees. From 350 that ends at 80, where plain subtraction
    // would give -270, hence DeltaAngle.
    const float start = view.TargetRotation().y;
    RunSeconds(2);
    EXPECT_NEAR(Math::DeltaAngle(start, view.TargetRotation().y), 90, 1);
    Lift();
    RunSeconds(0.4);
    EXPECT_EQ(view.TargetRotation().y, 350);
}

TEST_F(HalvornTest, DelayedCallsRunInOrderAndOutliveAFailingOne)
{
    Show(R"("On": {}, "Off": {"active": false})");
    const Ref<Transform> on = At("On").GetTransform();
    std::string story;
    const auto tell = [&](const char* word) { return Unowned([&story, word] { story += word; }); };
    HalvornTimer::AtEndOfFrame(Unowned([&] { HalvornTimer::AtEndOfFrame(tell("d"), on); }), on);
    HalvornTimer::AtEndOfFrame(tell("a"), on);
    HalvornTimer::AtEndOfFrame(tell("-"), At("Off").GetTransform());
    HalvornTimer::AtEndOfFrame(tell("b"), At("Off").GetTransform(), true);
    HalvornTimer::AtEndOfFrame([] { throw Error("Broken"); }, on);
    HalvornTimer::AtEndOfFrame(tell("c"), on);
    RunFrames();
    // The first frame runs a, skips the dash because its object is inactive, and runs b, whose
    // last argument lets it run regardless. The throw ends that frame's pass, so c waits for the
    // next one, and d, queued during the pass, comes after it.
    EXPECT_EQ(story, "ab");
    RunFrames();
    EXPECT_EQ(story, "abcd");
    EXPECT_EQ(TakeErrors("Broken"), 1);
    EXPECT_FALSE(Scenes::FindComponent<HalvornTimerComponent>()->IsEnabled());
}

} // namespace

} // namespace Nerin
