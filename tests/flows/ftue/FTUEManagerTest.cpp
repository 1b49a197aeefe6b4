/*
 * Drives a real FTUEManager through signals and checks the tutorial it stands on, the game state
 * it asks for and the telemetry it reports. The player double only queues a requested completion;
 * Confirm later moves it into the completed set and fires the completion signal, so a test can
 * look at the time between asking and being answered. The manager starts a tutorial once its scene
 * object is registered, so the tests register counting doubles and run frames before they check
 * starts. The last test puts the same manager behind the safety reminder, to show that the
 * reminder waits for the tutorials.
 */
#include "flows/ftue/FTUEManager.h"
#include "account/api/ftue/IFTUESceneTutorial.h"
#include "account/player/VXPlayerService.h"
#include "account/safety/SafetyReminderManager.h"
#include "account/safety/SafetyReminderViewController.h"
#include "core/options/GameOptions.h"
#include "debug/location/DebugLocationProvider.h"
#include "inventory/service/VXInventoryService.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "protocol/core/Rpc.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "protocol/tutorial/TutorialRpc.h"
#include "signals/AssetSignals.h"
#include "signals/DebugSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/LocalizationSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SceneSignals.h"
#include "signals/TemplateSignals.h"
#include "signals/TutorialSignals.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/support/MockNarrativeManager.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/MockTelemetryManager.h"
#include "tests/support/RPCTest.h"
#include "tests/ui/StageTest.h"
#include "ui/screens/UIManager.h"

namespace Tavro {

namespace {

using testing::_;
using testing::NiceMock;
using testing::Return;
using Type = PlayerTutorialType;

// The completion time is a default DateTime; no test here reads it, only the type counts.
PlayerTutorial Done(Type type)
{
    PlayerTutorial tutorial;
    tutorial.Type = type;
    tutorial.CompletedAt = DateTime{};
    return tutorial;
}

/// A scene's tutorial that counts how often it was started.
struct CountingTutorial final : IFTUEMapTutorial {
    void StartTutorial() override { ++started; }
    void OnCombatStarted() override { ++combatsStarted; }
    // Handed out by reference, so the string must be a member that lives as long as the tutorial.
    const std::string& FTUERegionID() const override { return region; }

    int started = 0;
    int combatsStarted = 0;
    std::string region = "FTUERegion";
};

/// The experience on the stage, whose tutorial map is on screen. The player's record is a double whose completions
/// the test confirms as the server would, later; the player manager's own requests are tested against the server.
class FTUEManagerTest : public WithStage<Sandbox::SandboxTest> {
protected:
    // The order matters: signals are declared and the doubles bound before the container starts,
    // and the manager is created last, when all it may resolve is there.
    FTUEManagerTest()
    {
        Container& container = GetContainer();
        InstallRPCManager(container);
        for (const SignalType& type :
             {SignalType::Of<LoginDidSucceedSignal>(), SignalType::Of<TutorialThreadDidCompleteSignal>(),
              SignalType::Of<GameMasterTemplatesDidUpdateSignal>(), SignalType::Of<SceneDidFinishLoadingSignal>(),
              SignalType::Of<NarrativeDidBeginAwaitingActionSignal>(), SignalType::Of<NarrativeActionWasTakenSignal>(),
              SignalType::Of<NarrativeStoryDidTakeActionSignal>(), SignalType::Of<NarrativeStoryDidSkipSignal>(),
              SignalType::Of<CodenameDidChangeSignal>(), SignalType::Of<CodenameChangeDidFailSignal>(),
              SignalType::Of<ProfilePictureDidChangeSignal>(), SignalType::Of<ProfilePictureChangeDidFailSignal>(),
              SignalType::Of<DebugLocationProviderMethodDidChangeSignal>()})
            Bus().AddSignalDeclaration(type);
        container.BindInstance<IPlayerManager>(m_player);
        container.BindInstance<INarrativeManager>(m_narrative);
        container.BindInstance<ITelemetryManager>(m_telemetry);
        container.BindInstance<IGameStateManager>(m_states);
        container.Bind<VXInventoryService>().WithInterfaces();
        container.Bind<VXPlayerService>().WithInterfaces();
        ON_CALL(m_player, IsLoggedIn).WillByDefault(Return(true));
        // Looks into the set at each call, so a test changes the player's record just by changing
        // m_completed, even after the manager exists.
        ON_CALL(m_player, HasCompletedTutorial).WillByDefault([this](Type type) { return m_completed.contains(type); });
        // Asking does not complete anything, it only queues. A type already completed is dropped,
        // but one asked twice before Confirm is queued twice, so comparing m_requested with an
        // exact list also catches a doubled request.
        ON_CALL(m_player, CompleteTutorial).WillByDefault([this](Type type) {
            if (!m_completed.contains(type))
                m_requested.push_back(type);
        });
        m_movements = &Recorded<DebugLocationProviderMethodDidChangeSignal>();
        StartContainer();
        // Without this option FTUEIsActive is false and InitializeFTUE leaves the game state
        // alone, so each test starts with it on.
        Resolve<GameOptions>()->CurrentOptions().FTUEEnabled = true;
        // The list gives the order of the tutorials. PostCombatWelcome comes last, so its
        // completion is what ends the experience.
        m_manager = Instantiate(Content::Parse<FTUEManager>(
            R"({"FTUEManager": {"m_ftueTutorials": ["Map", "Combat", "PostCombatWelcome"]}})"));
    }

    // Returns the recorder's own list, so signals fired after the call show up in it; take it
    // before the signal of interest is fired.
    template <class Signal>
    std::vector<Signal>& Recorded()
    {
        Bus().AddSignalDeclaration(SignalType::Of<Signal>());
        return GetContainer().Create<SignalRecorder<Signal>>()->signals;
    }

    /// The server accepts what was asked, in order.
    void Confirm()
    {
        // The queue is emptied before the first signal goes out. A request that a listener makes
        // during the loop lands in the fresh queue and waits for the next Confirm, and the list
        // being walked does not change.
        for (const Type type : std::exchange(m_requested, {})) {
            // The record comes before the signal, so a listener that asks HasCompletedTutorial
            // while handling it already hears true.
            m_completed.insert(type);
            Bus().Fire(TutorialDidCompleteSignal{.Tutorial = Done(type)});
        }
        // Tests check the next tutorial's start right after Confirm, so the frames it may need are
        // run here.
        RunFrames(2);
    }

    /// The tutorial map has loaded, with what the experience waits for.
    void LoadTheTutorialMap()
    {
        // No frame runs between these signals; whatever the manager puts off to a later frame
        // happens in the RunFrames at the end.
        Bus().Fire(GameMasterTemplatesDidUpdateSignal{});
        Bus().Fire(FTUEAssetBundlesDidDownloadSignal{});
        Bus().Fire(LocalizationStringBundlesDidUpdateSignal{});
        Bus().Fire(SceneDidFinishLoadingSignal{.Scene = SceneID::FTUEMap});
        RunFrames(2);
    }

    NiceMock<MockPlayerManager> m_player;
    NiceMock<MockNarrativeManager> m_narrative;
    NiceMock<MockTelemetryManager> m_telemetry;
    TestGameStates m_states;
    // What the server has confirmed. Tests may also fill it directly to begin partway through the
    // experience.
    std::set<Type> m_completed;
    // Asked for but not yet confirmed, in the order of asking; Confirm empties it.
    std::vector<Type> m_requested;
    std::vector<DebugLocationProviderMethodDidChangeSignal>* m_movements = nullptr;
    // Declared after the doubles, so this reference is dropped before they are destroyed.
    Ref<FTUEManager> m_manager;
};

// Being active takes both the option and an open last tutorial; when either is missing,
// initializing neither reports nor changes the state.
TEST_F(FTUEManagerTest, OnlyAnActiveExperienceRecordsItsStartAndLoadsItsMap)
{
    struct Case {
        bool isEnabled;
        bool hasCompletedTheLast;
        bool isActive;
    };
    for (const Case& row : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        // Only the last tutorial is put in the set, so in the third row Map and Combat are still
        // open and the experience is inactive all the same: the last one alone decides.
        m_completed = row.hasCompletedTheLast ? std::set{m_manager->LastTutorial()} : std::set<Type>{};
        Resolve<GameOptions>()->CurrentOptions().FTUEEnabled = row.isEnabled;
        EXPECT_EQ(m_manager->FTUEIsActive(), row.isActive);

        // Set back for each row, as the active row leaves FTUEMap behind and the row after it must
        // be seen to change nothing.
        m_states.state = GameState::Authentication;
        EXPECT_CALL(m_telemetry, FTUETutorialsInitializeTriggered()).Times(row.isActive ? 1 : 0);
        m_manager->InitializeFTUE();
        EXPECT_EQ(m_states.state, row.isActive ? GameState::FTUEMap : GameState::Authentication);
        // Checks the count for this row now and clears it, so that one row's expectation cannot
        // count the next row's calls.
        testing::Mock::VerifyAndClearExpectations(&m_telemetry);
    }
}

// Walks through the whole experience: Map ends with its story, Combat with the return from the
// fight, and PostCombatWelcome with a direct request, each moving on only after Confirm.
TEST_F(FTUEManagerTest, TheTutorialsRunInOrderAndTheLastLeavesForTheMapOnceItsContentIsThere)
{
    CountingTutorial map;
    CountingTutorial combat;
    CountingTutorial welcome;
    m_manager->InitializeFTUE();
    ASSERT_EQ(m_states.state, GameState::FTUEMap);
    LoadTheTutorialMap();
    EXPECT_EQ(m_manager->CurrentTutorial(), Type::Map);
    // The region comes from the registered map tutorial, so there is none before
    // RegisterMapTutorial.
    EXPECT_FALSE(m_manager->FTUERegionID()) << "no map tutorial yet";

    // Each waits for its scene object.
    m_manager->RegisterMapTutorial(Ref<IFTUEMapTutorial>(&map));
    RunFrames(2);
    EXPECT_EQ(map.started, 1);
    EXPECT_EQ(m_manager->FTUERegionID(), "FTUERegion");

    // The story's end completes the tutorial on screen.
    EXPECT_CALL(m_telemetry, FTUETutorialEndTriggered(Type::Map, false));
    Bus().Fire(TutorialThreadDidCompleteSignal{});
    // The story's end only asks for the completion. The manager moves on to Combat with the
    // confirmation below.
    EXPECT_EQ(m_requested, std::vector{Type::Map});
    Confirm();
    EXPECT_EQ(m_manager->CurrentTutorial(), Type::Combat);
    m_manager->RegisterCombatTutorial(Ref<IFTUESceneTutorial>(&combat));
    RunFrames(2);
    EXPECT_EQ(combat.started, 1);
    // The start of the combat tutorial is also passed on to the map tutorial, through
    // OnCombatStarted.
    EXPECT_EQ(map.combatsStarted, 1);

    // Back from the fight, which the story had not completed.
    m_manager->RegisterPostCombatTutorial(Ref<IFTUESceneTutorial>(&welcome));
    EXPECT_CALL(m_telemetry, FTUETutorialEndTriggered(Type::Combat, false));
    // No story end was fired for Combat, so the change from Combat back to FTUEMap has to request
    // its completion by itself.
    Bus().Fire(GameStateDidChangeSignal{.CurrentState = GameState::FTUEMap, .PreviousState = GameState::Combat});
    EXPECT_EQ(m_requested, std::vector{Type::Combat});
    Confirm();
    // The welcome was registered while Combat was still current, and starts only now that its turn
    // has come.
    EXPECT_EQ(welcome.started, 1);
    EXPECT_EQ(map.started, 1) << "an earlier tutorial does not start again";

    // A completion of another tutorial changes nothing.
    m_completed.insert(Type::IntroSentrix);
    Bus().Fire(TutorialDidCompleteSignal{.Tutorial = Done(Type::IntroSentrix)});
    RunFrames(2);
    EXPECT_EQ(m_manager->CurrentTutorial(), Type::PostCombatWelcome);

    // False here stands against the true of the skipping test: the experience ran to its end
    // without a skip.
    EXPECT_CALL(m_telemetry, FTUETutorialsCompleteTriggered(false));
    // Asks the double directly, in place of whatever completes the welcome in play; the request
    // then takes the usual way through Confirm.
    m_player.CompleteTutorial(Type::PostCombatWelcome);
    Confirm();
    EXPECT_FALSE(m_manager->FTUEIsActive());
    // Exactly one change of the debug movement over the whole run, sent as the experience ends.
    ASSERT_EQ(m_movements->size(), 1U);
    EXPECT_EQ(m_movements->back().MovementType, DebugMovementType::None);
    EXPECT_EQ(m_states.state, GameState::DownloadingBaseAssets) << "the map's content is still to come";
    // With the download reported after the end, the state passes through DownloadingBaseAssets
    // first. The skipping test reports it beforehand and lands on Map directly.
    Bus().Fire(BaseAssetBundlesDidDownloadSignal{});
    EXPECT_EQ(m_states.state, GameState::Map);
    EXPECT_EQ(Resolve<ISceneStateManager>()->GetSceneState(SceneID::Map), SceneState::Intro);
}

// Guards against a double start when two causes to advance arrive before a frame has run.
TEST_F(FTUEManagerTest, AnOpenTutorialReachedByTwoAdvancesAtOnceStartsOnce)
{
    CountingTutorial map;
    CountingTutorial combat;
    CountingTutorial welcome;
    // With the first two done, both advances lead to the same open tutorial, the welcome.
    m_completed = {Type::Map, Type::Combat};
    m_manager->RegisterMapTutorial(Ref<IFTUEMapTutorial>(&map));
    m_manager->RegisterCombatTutorial(Ref<IFTUESceneTutorial>(&combat));
    m_manager->RegisterPostCombatTutorial(Ref<IFTUESceneTutorial>(&welcome));
    m_manager->InitializeFTUE();
    // The return from the first fight and the tutorial map's load both advance to the welcome.
    Bus().Fire(GameStateDidChangeSignal{.CurrentState = GameState::FTUEMap, .PreviousState = GameState::Combat});
    // Fires its signals before it runs any frame, so the advance from the state change above may
    // still be pending when the second one comes.
    LoadTheTutorialMap();
    // Extra frames give a late second start the time to show up in the count.
    RunFrames(2);
    EXPECT_EQ(m_manager->CurrentTutorial(), Type::PostCombatWelcome);
    EXPECT_EQ(welcome.started, 1) << "a second start would show its story a second time";
}

// Both refusals come from the server: one for a tutorial that has no thread, one for a tutorial
// its own record holds as complete.
TEST_F(FTUEManagerTest, ATutorialWithoutAStoryOrAlreadyDoneShowsNoOverlay)
{
    const std::string account = SignIn();
    int shown = 0;
    m_manager->DisplayTutorialOverlay(Type::Birthdate, Unowned([&](int64_t) { ++shown; }), true);
    // The refusal answers a request, so frames are run until it has been logged; the server's own
    // error is checked after that.
    ASSERT_TRUE(RunUntil([&] { return TakeErrors("Missing tutorial thread: Birthdate") == 1; }));
    EXPECT_EQ(TakeErrors("ERROR_NO_CONTACT_THREAD_FOR_TUTORIAL"), 1);
    // Written into the server's account, not into m_completed: the double still says that Map is
    // open, so the refusal can only come from the server.
    GetServer().GetAccount(account)->Get<Protos::Player::ClientPlayerProto>().CompletedTutorials.insert_or_assign(
        int32_t(Type::Map),
        Protos::Tutorial::TutorialProto{.Tutorial = Protos::Tutorial::Tutorial::TUTORIAL_MAP, .CompletionMs = 1});
    m_manager->DisplayTutorialOverlay(Type::Map, Unowned([&](int64_t) { ++shown; }), true);
    ASSERT_TRUE(RunUntil([&] { return TakeErrors("Missing tutorial thread: Map") == 1; }));
    EXPECT_EQ(TakeErrors("ERROR_TUTORIAL_ALREADY_COMPLETED"), 1);
    // Neither refusal may run the display callback or leave an overlay behind.
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(m_manager->TutorialOverlay());
}

// Skipping requests every tutorial still open in one go, and ends the experience without waiting
// for the server.
TEST_F(FTUEManagerTest, SkippingCompletesEachOpenTutorialOnceAndReportsNoTutorialsEnd)
{
    // Map is done already, so skipping must request only Combat and PostCombatWelcome.
    m_completed = {Type::Map};
    m_manager->InitializeFTUE();
    // The base content is reported before the skip, which is why the state is Map right
    // afterwards, with no wait for the download.
    Bus().Fire(BaseAssetBundlesDidDownloadSignal{});
    LoadTheTutorialMap();
    EXPECT_EQ(m_manager->CurrentTutorial(), Type::Combat);

    // Covers the skip and the confirmations after it, as the expectation stands until the test
    // ends.
    EXPECT_CALL(m_telemetry, FTUETutorialEndTriggered(_, _)).Times(0);
    // Once as it skips, and once more as the server confirms the last tutorial.
    EXPECT_CALL(m_telemetry, FTUETutorialsCompleteTriggered(true)).Times(2);
    m_manager->SkipFTUE();
    EXPECT_EQ(m_requested, (std::vector{Type::Combat, Type::PostCombatWelcome}));
    // Nothing is confirmed yet and m_completed holds only Map, so it is the skip itself that makes
    // the experience inactive.
    EXPECT_FALSE(m_manager->FTUEIsActive());
    EXPECT_EQ(m_states.state, GameState::Map);
    Confirm();
    EXPECT_FALSE(m_manager->FTUEIsActive());
}

// Taps and skips are reported for the current tutorial, Map, while avatar and codename events are
// reported under their own tutorial types.
TEST_F(FTUEManagerTest, TheStorysTapsAndSkipsAreCountedForTheTutorialOnScreen)
{
    using Step = Protos::Telemetry::TutorialTelemetryStep;
    m_manager->InitializeFTUE();
    // The expected calls must come in the order written. Taps and skips have separate counters:
    // after two taps the first skip is still number 1.
    testing::InSequence order;
    EXPECT_CALL(m_telemetry,
                FTUETutorialActionTaken(Type::Map, Step::TUTORIAL_TELEMETRY_STEP_TAP_TO_CONTINUE_CHAT, "Click#: 1"));
    EXPECT_CALL(m_telemetry,
                FTUETutorialActionTaken(Type::Map, Step::TUTORIAL_TELEMETRY_STEP_TAP_TO_CONTINUE_CHAT, "Click#: 2"));
    EXPECT_CALL(m_telemetry,
                FTUETutorialActionTaken(Type::Map, Step::TUTORIAL_TELEMETRY_STEP_UNSET, "Skip Typing#: 1"));
    // The signal fired below carries no index, and the report shows that as -1.
    EXPECT_CALL(m_telemetry, FTUETutorialActionTaken(Type::AvatarSelection, Step::TUTORIAL_TELEMETRY_STEP_ICON_SELECT,
                                                     "Success. Index: -1"));
    EXPECT_CALL(m_telemetry, FTUETutorialActionTaken(Type::CodenameSelection,
                                                     Step::TUTORIAL_TELEMETRY_STEP_CODENAME_SET, "Failed: Ada"));
    for (int tap = 0; tap < 2; ++tap)
        Bus().Fire(
            NarrativeStoryDidTakeActionSignal{.NarrativeCommand = NarrativeStoryCommandArgument::ClickToContinue});
    // Must not be reported. The method has expectations, so a call that matches none of them fails
    // the test even on a NiceMock.
    Bus().Fire(NarrativeStoryDidTakeActionSignal{.NarrativeCommand = NarrativeStoryCommandArgument::TurnIn});
    Bus().Fire(NarrativeStoryDidSkipSignal{});
    Bus().Fire(NarrativeActionWasTakenSignal{.NarrativeCommand = NarrativeStoryCommandArgument::AvatarSelected});
    Bus().Fire(CodenameChangeDidFailSignal{.FailedName = "Ada"});

    // Outside the experience nothing is counted.
    Resolve<GameOptions>()->CurrentOptions().FTUEEnabled = false;
    // A report here would be one call more than expected and fail the test.
    Bus().Fire(NarrativeStoryDidSkipSignal{});
}

// The reminder needs three things at once: the Map scene, a change from Intro to Active, and
// tutorials that are not running. The first three changes each lack one of them.
TEST_F(FTUEManagerTest, TheSafetyReminderFollowsTheMapsIntroOutsideTheTutorialsUntilAcknowledged)
{
    SignIn();
    Bus().AddSignalDeclaration(SignalType::Of<SafetyReminderDidAcknowledgeSignal>());
    const std::vector<SafetyReminderDidAcknowledgeSignal>& acknowledged =
        Recorded<SafetyReminderDidAcknowledgeSignal>();
    // The tutorials say whether they run, in place of the stage.
    Container tutorials(&GetContainer());
    // Overrides only the tutorial state; anything else the reminder resolves comes from the parent
    // container. The binding has to be there before the reminder is created.
    tutorials.BindInstance<IFTUEState>(*m_manager);
    const Ref<SafetyReminderManager> reminder = tutorials.Create<SafetyReminderManager>();
    // Looks up the current screen at each call and gives null when it is some other kind of
    // screen.
    const auto shown = [] { return Resolve<UIManager>()->CurrentViewController().As<SafetyReminderViewController>(); };
    const auto change = [this](SceneID scene, SceneState previous) {
        Bus().Fire(SceneStateDidChangeSignal{scene, SceneState::Active, previous});
        // Runs the fade to its end, so that a check right after the change sees the settled
        // screen.
        RunSeconds(FADE_SECONDS);
    };

    change(SceneID::Map, SceneState::Intro); // during the tutorials
    Resolve<GameOptions>()->CurrentOptions().FTUEEnabled = false;
    change(SceneID::FTUEMap, SceneState::Intro);
    // Right scene and tutorials off, but the map comes from Loading and not from its intro.
    change(SceneID::Map, SceneState::Loading);
    EXPECT_FALSE(shown());

    change(SceneID::Map, SceneState::Intro);
    ASSERT_TRUE(shown());
    // Only the start of the ID is checked, so the test does not depend on which message is shown.
    EXPECT_THAT(shown()->ShownMessage(), testing::StartsWith("ID_SAFETY_MESSAGE_"));
    Tap(*shown(), "Acknowledge");
    RunSeconds(FADE_SECONDS);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(reminder->HasAcknowledgedSafetyReminder());
    EXPECT_EQ(acknowledged.size(), 1u);
    // The request reaches the server some frames after the tap, unlike the local flag and the
    // signal checked above.
    EXPECT_TRUE(RunUntil([this] { return GetServer().Count(Protos::Method::ACCEPT_SAFETY_WARNING) == 1; }));

    // Once acknowledged, the rest of the run goes without it.
    change(SceneID::Map, SceneState::Intro);
    // The same change that showed the reminder before; only the acknowledgement differs.
    EXPECT_FALSE(shown());
}

} // namespace

} // namespace Tavro
