/*
 * Runs an AR moment's scene from its manager's start to its end, with fakes for game state, hit
 * tests and asset loading that the tests read or steer directly. A test first makes a moment
 * active through the system service, then instantiates the manager, which builds guide and content
 * under the group and opens the debug start screen. Hits then travel over the bus to move the
 * placement until the moment is entered. Further tests drive the start screen and the list of
 * moments on their own, without a manager.
 */
#include "ar/api/ARSignals.h"
#include "ar/api/placement/IARHitTestController.h"
#include "ar/moments/ARMomentController.h"
#include "ar/moments/ARMomentDebugViewControllers.h"
#include "ar/moments/ARMomentSceneManager.h"
#include "ar/moments/ARMomentSystemService.h"
#include "ar/moments/ClientArMomentTemplates.h"
#include "core/api/state/IGameStateManager.h"
#include "engine/scene/Transform.h"
#include "protocol/armoment/ArMoment.h"
#include "tests/ar/AldricMomentScene.h"
#include "tests/support/OpenBundles.h"
#include "tests/ui/StageTest.h"
#include "ui/controls/UIButton.h"

namespace Tavro {
namespace {

using Protos::ArMoment::ArMoment;

/// Came from the map, and counts every change of state.
struct CountedGameStates final : IGameStateManager {
    GameState CurrentState() const override { return state; }
    GameState PreviousState() const override { return GameState::Map; }
    // Records a call even when the state stays the same, so leaving twice would show up as two
    // entries.
    void SetState(GameState next) override
    {
        state = next;
        changes.push_back(next);
    }
    void RevertToPreviousState() override {}
    void CommitCurrentState() override {}
    // Leaves no entry in changes, so a test that expects Map there also proves that SetState was
    // the call used.
    void ResetToMap() override { state = GameState::Map; }

    GameState state = GameState::Map;
    std::vector<GameState> changes;
};

/// The scene's hit tests, which the start screen switches on.
struct SwitchedHitTests final : IARHitTestController {
    ARHitTestType HitTestType() const override { return ARHitTestType::OnInput; }
    void SetHitTestType(ARHitTestType) override {}
    bool IsEnabled() const override { return isEnabled; }
    void Toggle(bool enabled) override { isEnabled = enabled; }

    bool isEnabled = false;
};

/// Lends no asset at once: each load waits for a source that the test keeps, or lets go unanswered.
struct WaitingBundles final : OpenBundles {
    Task<Ref<Object>> TryLoadAssetAsync(std::string, std::string, const Type&) override
    {
        // The source stays in the vector while the loader holds the task. Clearing the vector
        // destroys the source with no result set, which is how a test lets a load go.
        return loads.emplace_back().ToTask();
    }

    std::vector<TaskSource<Ref<Object>>> loads;
};

/// A moment's scene over the game's window and its open bundles: the scene's own archive gives Aldric's content and
/// guide.
class ARMomentSceneTest : public StageTest {
protected:
    ARMomentSceneTest()
    {
        GetContainer().Install<ARMomentSystemInstaller>();
        // The fakes are bound by address and stay members of the fixture, so tests see at once
        // what the scene does to them.
        GetContainer().BindInstance<IGameStateManager>(&m_states);
        GetContainer().BindInstance<IARHitTestController>(&m_hitTests);
        BindAldricsMomentScene(GetContainer(), *m_player, *m_group);
        // Declared here because the tests fire some of these themselves and the scene's objects
        // use the bus as soon as they are made.
        for (const SignalType& signal :
             {SignalType::Of<GameMasterTemplateDidUpdateSignal<IClientArMomentTemplates>>(),
              SignalType::Of<ARDidDetectHitTestSignal>(), SignalType::Of<ARPlaneRenderingStateDidChangeSignal>(),
              SignalType::Of<ARMomentInitializedSignal>(), SignalType::Of<ARMomentDidStartSignal>()})
            Bus().AddSignalDeclaration(signal);
    }

    /// The scene starts its manager, which makes the guide and the content and opens the start screen.
    Ref<ARMomentSceneManager> StartTheScene()
    {
        const Ref<ARMomentSceneManager> manager =
            Instantiate(Content::Parse<SceneObject>(R"({"ARMomentSceneManager": {}})"))
                ->GetComponent<ARMomentSceneManager>();
        // The start screen opens only after the asynchronous making of guide and content has
        // finished or failed, so its appearance marks the end of the manager's start. The fade is
        // waited out next, so that buttons can be tapped.
        EXPECT_TRUE(RunUntil([] { return Scenes::FindComponent<ARMomentDebugBootstrapViewController>() != nullptr; }));
        RunSeconds(FADE_SECONDS);
        return manager;
    }

    // Looks under the group on each call and gives null when no content was made, which some tests
    // expect.
    Ref<ARMomentController> TheContent() const { return m_group->GetComponentInChildren<ARMomentController>(); }

    void Hit(Vector3 position) { Bus().Fire(ARDidDetectHitTestSignal{.Position = position}); }

    CountedGameStates m_states;
    SwitchedHitTests m_hitTests;
    Ref<SceneObject> m_player = SceneObject::Create("Player");
    Ref<SceneObject> m_group = SceneObject::Create("Moments");
};

TEST_F(ARMomentSceneTest, AimsUntilEnteredThenIgnoresHitsAndLeavesOnceWhenTheContentEnds)
{
    ARMomentDefinition aldric;
    aldric.Template.TemplateId = ArMoment::AR_MOMENT_ALDRIC_BASIC;
    // The moment must be active before the manager starts; without one the start ends in an error
    // and no content is made.
    Resolve<IARMomentSystemService>()->InitializeARMoment(aldric);
    // Drops any change made by choosing the moment, so the final comparison covers only what the
    // scene itself does.
    m_states.changes.clear();
    const Ref<ARMomentSceneManager> manager = StartTheScene();
    ASSERT_TRUE(TheContent());
    const Ref<ARMomentSetupController> guide = m_group->GetComponentInChildren<ARMomentSetupController>();
    ASSERT_TRUE(guide);

    // One hit must move both content and guide, and the guide must also accept the spot.
    Hit({1, 0, 2});
    EXPECT_EQ(TheContent()->GetTransform().Position(), Vector3(1, 0, 2));
    EXPECT_EQ(guide->GetTransform().Position(), Vector3(1, 0, 2));
    EXPECT_TRUE(guide->IsPlacementValid());

    manager->StartARMoment();
    EXPECT_TRUE(manager->IsPlaying());
    Hit({4, 0, 6});
    EXPECT_EQ(TheContent()->GetTransform().Position(), Vector3(1, 0, 2)) << "the content stays where it was entered";

    // Ending the playing content calls back into the ending: the game goes back to the map once.
    manager->EndARMoment();
    EXPECT_FALSE(manager->IsPlaying());
    // Comparing the whole list, not just the last state, is what shows that the way back was taken
    // exactly once.
    EXPECT_EQ(m_states.changes, std::vector<GameState>{GameState::Map});
}

TEST_F(ARMomentSceneTest, WithoutAnActiveMomentTheStartScreenStillOffersTheWayBack)
{
    StartTheScene();
    // Taking the error checks that it was logged once. The failed start must still open the
    // screen, or the player would have no exit.
    EXPECT_EQ(TakeErrors("Initialization of ARMomentSceneManager failed: No active ARMoment definition"), 1);
    EXPECT_FALSE(TheContent());
    const Ref<ARMomentDebugBootstrapViewController> screen =
        Scenes::FindComponent<ARMomentDebugBootstrapViewController>();
    ASSERT_TRUE(screen);
    Tap(*screen, "Exit");
    EXPECT_EQ(m_states.changes, std::vector<GameState>{GameState::Map});
}

TEST_F(ARMomentSceneTest, GuideAndContentWhoseLoadsAreLetGoLeaveTheSceneWithoutThemAndWithoutAnError)
{
    const Ref<IARMomentSystemService> moments = Resolve<IARMomentSystemService>();
    ClientArMomentTemplates templates;
    // This moment needs a published definition, as the scene's archive gives only Aldric's. With a
    // definition the factories go on to load from the bundles, where the test can hold them.
    templates.AddOrUpdateTemplate("AR_MOMENT_TEST", {});
    Bus().Fire(GameMasterTemplateDidUpdateSignal<IClientArMomentTemplates>{.Template = &templates});
    ASSERT_TRUE(moments->TryInitializeARMoment(ArMoment::AR_MOMENT_TEST));
    // The scene's own container, whose bundles hold the loads of a moment that its archive does not give.
    WaitingBundles bundles;
    // A child of the game's container: the waiting bundles are bound only here, and everything
    // else can still come from the parent. The bundles are declared first and so outlive the scene
    // container that refers to them.
    Container scene{Ref(&GetContainer())};
    scene.BindInstance(Ref<IAssetBundleManager>(&bundles));
    BindAldricsMomentScene(scene, *m_player, *m_group);
    // Instantiated through the child container, so that the manager is given the bindings made
    // above and not the fixture's.
    scene.Instantiate(Content::Parse<SceneObject>(R"({"ARMomentSceneManager": {}})"));

    for (const char* step : {"the guide", "the content"}) {
        // Loads come one at a time, guide first. The count returns to 0 after each clear, so
        // reaching 1 again shows that the manager carried on to the content after losing the
        // guide.
        ASSERT_TRUE(RunUntil([&] { return bundles.loads.size() == 1; })) << step;
        bundles.loads.clear();
    }
    EXPECT_TRUE(RunUntil([] { return Scenes::FindComponent<ARMomentDebugBootstrapViewController>() != nullptr; }));
    EXPECT_FALSE(TheContent());
    EXPECT_FALSE(m_group->GetComponentInChildren<ARMomentSetupController>()); // And no error line: none was taken.
}

TEST_F(ARMomentSceneTest, TheStartScreenEntersAtOnceAndAimsAgainAfterAReset)
{
    int entered = 0;
    int resets = 0;
    const auto screen = Window().Present<ARMomentDebugBootstrapViewController>(
        true, Unowned([&](ARMomentDebugBootstrapViewController& start) {
            // Exit and skip are left empty, since this test presses neither.
            start.Prepare(Unowned([&] { ++entered; }), {}, Unowned([&] { ++resets; }), {});
        }));
    RunSeconds(FADE_SECONDS);
    EXPECT_FALSE(Find(*screen, "DebugGroup")) << "what the layout shows in the editor is gone";
    const Ref<UIButton> enter = Find(*screen, "Enter")->GetComponent<UIButton>();
    EXPECT_TRUE(enter->Hidden());
    EXPECT_TRUE(m_hitTests.isEnabled);

    Hit({1, 0, 2});
    RunSeconds(FADE_SECONDS);
    EXPECT_FALSE(enter->Hidden());
    Tap(*enter);
    // No frames are run by the test between the tap and this check, so an action delayed until
    // after the fade would still read 0.
    EXPECT_EQ(entered, 1) << "the moment starts as the button begins to fade";
    EXPECT_FALSE(m_hitTests.isEnabled);

    // A reset hides the enter button until the floor is tapped again.
    RunSeconds(FADE_SECONDS);
    Tap(*screen, "Reset");
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(enter->Hidden());
    EXPECT_TRUE(m_hitTests.isEnabled) << "the floor can be tapped again";
    Hit({1, 0, 2});
    RunSeconds(FADE_SECONDS);
    EXPECT_FALSE(enter->Hidden());

    // Initialising goes back to aiming, with hit tests on.
    Tap(*enter);
    screen->Initialize();
    EXPECT_TRUE(m_hitTests.isEnabled);
    EXPECT_TRUE(enter->Hidden());
    EXPECT_EQ(entered, 2);
}

TEST_F(ARMomentSceneTest, TheMomentsListOffersEachMomentAndTakesItsButtonsAwayWithIt)
{
    const Ref<IARMomentSystemService> moments = Resolve<IARMomentSystemService>();
    ClientArMomentTemplates templates;
    templates.AddOrUpdateTemplate("AR_MOMENT_ALDRIC_BASIC", {.Enabled = true});
    templates.AddOrUpdateTemplate("AR_MOMENT_TEST", {});
    Bus().Fire(GameMasterTemplateDidUpdateSignal<IClientArMomentTemplates>{.Template = &templates});
    const auto list = Window().Present<ARMomentDebugSettingsViewController>();
    RunSeconds(FADE_SECONDS);
    // The buttons' group held apart from the screen, as content may place it.
    const Ref<SceneObject> group = Find(*list, "Moments");
    // With the group outside the screen's own hierarchy, destroying the screen no longer destroys
    // the buttons along with it. The screen has to remove them itself, which the check after
    // Dismiss relies on.
    group->GetTransform().SetParent(Ref(&Window().RootView()->GetTransform()));
    const std::vector<Ref<UIButton>> buttons = group->GetComponentsInChildren<UIButton>();
    std::vector<std::string> captions;
    for (const Ref<UIButton>& button : buttons)
        captions.push_back(button->GetText());
    // Captions are the template names without their AR_MOMENT_ prefix. The second moment was added
    // with default settings and is still listed.
    ASSERT_THAT(captions, testing::ElementsAre("ALDRIC_BASIC", "TEST"));

    // OnTap returns the handler and the second pair of parentheses calls it, so the choice is made
    // without a touch on the moved button.
    buttons.front()->OnTap()();
    ASSERT_TRUE(moments->ActiveDefinition());
    EXPECT_EQ(moments->ActiveDefinition()->PrettyName, "ALDRIC_BASIC");
    EXPECT_EQ(m_states.changes, std::vector<GameState>{GameState::ARMoment});

    list->Dismiss();
    RunSeconds(FADE_SECONDS);
    EXPECT_TRUE(group->GetComponentsInChildren<UIButton>().empty()) << "the screen's buttons went with it";
    // The test took the group away from the screen, so it also has to remove it before the next
    // screen is presented.
    Destroy(group);

    // Content that names no template or group gets an error and no buttons.
    Window().Present(Content::Parse<ARMomentDebugSettingsViewController>(
        R"({"from": "@builtin/style/Screen", "ARMomentDebugSettingsViewController": {}})"));
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(TakeErrors("Cannot find a button template, or cannot figure out where to populate ARMoment debug launch "
                         "buttons. Check the serialized \"m_templateARLaunchButton\" and \"m_arLaunchButtonsGroup\" "
                         "fields."),
              1);
}

} // namespace
} // namespace Tavro
