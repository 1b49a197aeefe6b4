#include "account/agegate/FTUEAgeGateViewController.h"
#include "account/signin/AuthenticationViewController.h"
#include "account/terms/PrivacyAndTOSViewController.h"
#include "core/api/state/IGameStateManager.h"
#include "core/options/GameOptions.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/content/Content.h"
#include "engine/content/SceneLoading.h"
#include "engine/content/bundles/BundleArchive.h"
#include "engine/input/Input.h"
#include "engine/runtime/Workers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSurvey.h"
#include "map/scene/MapInstaller.h"
#include "protocol/Protos.h"
#include "protocol/core/Rpc.h"
#include "protocol/platform/PlatformGameAction.h"
#include "protocol/player/ClientPlayer.h"
#include "sandbox/World.h"
#include "sandbox/server/Account.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/core/ServedSettings.h"
#include "startup/GameBootstrapper.h"
#include "telemetry/api/ITelemetryManager.h"
#include "tests/support/EngineTest.h"
#include "ui/controls/UIButton.h"

#include <functional>

namespace Sandbox {
namespace {

using Protos::Player::ClientPlayerProto;
using Tavro::GameState;

/// The titles of the two acceptance screens.
constexpr std::string_view TERMS = "Terms of Use";
constexpr std::string_view PRIVACY = "Privacy Policy";
constexpr std::string_view ACCEPT = "Accept";
/// The update-required modal's title; its button to the store is its dangerous confirm, "Confirm".
constexpr std::string_view UPDATE_REQUIRED = "Update required";
/// The answer to the question for the phone's location.
constexpr std::string_view CONFIRM = "Confirm";
/// The answer to the safety reminder, which the map may show first.
constexpr std::string_view UNDERSTOOD = "I understand";
/// The watchdog's three parts.
constexpr std::string_view SLOW = "The connection is slow…";
constexpr std::string_view NOT_ANSWERING = "The server is not answering";
constexpr std::string_view RETRY = "Retry";
/// Longer than any start-up takes on the simulated clock.
constexpr double PATIENCE_SECONDS = 120;
/// Long enough for every poll to have come round.
constexpr double POLLS_SECONDS = 330;
/// A frame of a wait for the polls while nothing is there to tap, as long as a quiet stretch's frame in the journeys:
/// only the clock matters then, and minutes of sixtieths would cost most of the test.
constexpr double POLL_FRAME_SECONDS = 1;

/// The whole client on the sandbox's phone and server. The first launch is played once, through the screens' own
/// actions; each case then sets the server's data up and starts the client again, on the same phone.
class StartupRoutineTest : public EngineTest {
protected:
    ~StartupRoutineTest() override { StopEngine(); }

    void Launch(std::string_view scene = {})
    {
        Scenes::Load(scene.empty() ? Content::Settings().scenes.front() : scene);
        RunFrames(1);
    }

    /// A new process on the same phone, with the same server.
    void Restart()
    {
        RestartEngine();
        m_world.Attach(GetRuntime());
    }

    void Relaunch()
    {
        Restart();
        Launch();
    }

    /// One frame of that length, once the work on other threads is done, as RunFrames plays them.
    void RunFrameOf(double seconds)
    {
        if (!Workers::WaitUntilIdle())
            throw std::runtime_error("Work on another thread does not end");
        GetRuntime().RunFrame(seconds);
    }

    /// Plays that long in frames of that length.
    void RunSecondsIn(double seconds, double frameSeconds)
    {
        for (double played = 0; played < seconds; played += frameSeconds)
            RunFrameOf(frameSeconds);
    }

    static GameState CurrentState()
    {
        const Ref<Container> root = Contexts::Root();
        const auto states = root ? root->TryResolve<Tavro::IGameStateManager>() : nullptr;
        return states ? states->CurrentState() : GameState::None;
    }

    /// The acceptance screen that holds this control, by its title.
    static std::optional<std::string_view> AcceptanceScreenOf(const UiSurvey& survey, const Widget& control)
    {
        const auto screen = control.GetComponentInParent<Tavro::PrivacyAndTOSViewController>();
        for (const VisibleText& text : survey.texts) {
            for (const std::string_view title : {TERMS, PRIVACY}) {
                if (screen && text.text == title
                    && text.label->GetComponentInParent<Tavro::PrivacyAndTOSViewController>() == screen)
                    return title;
            }
        }
        return std::nullopt;
    }

    /// The button with one of these captions that a tap would reach.
    static const VisibleWidget* FindButton(const UiSurvey& survey, std::initializer_list<std::string_view> captions)
    {
        for (const VisibleWidget& shown : survey.widgets) {
            if (std::ranges::count(captions, shown.caption) == 1 && shown.tapPoint && shown.widget->AcceptsInput())
                return &shown;
        }
        return nullptr;
    }

    /// What the routine showed and did on its way.
    struct Road {
        std::vector<std::string_view> asked; ///< The acceptance screens' titles, in the order they came.
        std::vector<GameState> states;       ///< Each state that it passed through.
        bool hasArrived = false;

        bool Passed(GameState state) const { return std::ranges::count(states, state) > 0; }
    };

    /// Taps the button once it has come to rest, and lets the tap be read.
    void Tap(std::string_view caption)
    {
        std::optional<Vector2> lastPoint;
        std::optional<Vector2> point;
        const bool isAtRest = RunUntil(
            [&] {
                const UiSurvey survey = UiSurvey::Take();
                const VisibleWidget* button = FindButton(survey, {caption});
                point = button ? button->tapPoint : std::nullopt;
                return point && point == std::exchange(lastPoint, point);
            },
            PATIENCE_SECONDS);
        ASSERT_TRUE(isAtRest) << "no button \"" << caption << "\" came to rest";
        InputFeed::Tap(*point);
        ASSERT_TRUE(RunUntil(&InputFeed::IsDrained));
        RunFrames(1);
    }

    static bool ShowsText(std::string_view shown)
    {
        return std::ranges::any_of(UiSurvey::Take().texts,
                                   [&](const VisibleText& text) { return !text.isCovered && text.text == shown; });
    }

    /// Runs until the routine has set the state, answering each acceptance screen, the safety reminder and the
    /// question for the location as a player would: a tap once the button has come to rest, and the next only once
    /// that button has gone.
    Road PlayUntil(GameState state)
    {
        std::vector<GameState> states;
        Road road = PlayUntil([&states, state] {
            if (states.empty() || states.back() != CurrentState())
                states.push_back(CurrentState());
            return CurrentState() == state;
        });
        road.states = std::move(states);
        EXPECT_TRUE(road.hasArrived) << "never reached state " << EnumName(state) << ", now "
                                     << EnumName(CurrentState());
        return road;
    }

    /// The same, until the condition holds. While no button is in sight and no tap under way, the frames are
    /// `quietFrameSeconds` long; from a button's coming to its going, and through each tap, they are the usual ones.
    Road PlayUntil(const std::function<bool()>& hasArrived, double patienceSeconds = PATIENCE_SECONDS,
                   double quietFrameSeconds = Runtime::SIMULATED_FRAME_SECONDS)
    {
        Road road;
        Ref<Widget> tapped;
        std::optional<Vector2> lastPoint;
        bool isQuiet = false;
        const auto look = [&] {
            const UiSurvey survey = UiSurvey::Take();
            const VisibleWidget* button = FindButton(survey, {ACCEPT, CONFIRM, UNDERSTOOD});
            isQuiet = !button && InputFeed::IsDrained();
            if (button && button->widget == tapped)
                return hasArrived();
            tapped = nullptr;
            const std::optional<Vector2> point = button ? button->tapPoint : std::nullopt;
            if (point && point == std::exchange(lastPoint, point)) {
                if (const auto screen = AcceptanceScreenOf(survey, *button->widget))
                    road.asked.push_back(*screen);
                tapped = button->widget;
                InputFeed::Tap(*point);
                isQuiet = false;
            }
            return hasArrived();
        };
        for (double played = 0; !(road.hasArrived = look()) && played < patienceSeconds;) {
            const double frame = isQuiet ? quietFrameSeconds : Runtime::SIMULATED_FRAME_SECONDS;
            RunFrameOf(frame);
            played += frame;
        }
        return road;
    }

    /// An adult's date on the age gate and a Google sign-in; the rest is played to the state.
    Road PlayFirstLaunch(GameState firstState = GameState::Map, bool isTutorialOn = false)
    {
        Launch();
        EXPECT_TRUE(RunUntil([] { return Scenes::FindComponent<Tavro::FTUEAgeGateViewController>() != nullptr; }));
        Contexts::Root()->Resolve<Tavro::GameOptions>()->CurrentOptions().FTUEEnabled = isTutorialOn;
        Scenes::FindComponent<Tavro::FTUEAgeGateViewController>()->OnAgeGateDidPass(DateTime(1990, 6, 15));
        EXPECT_TRUE(RunUntil([] { return CurrentState() == GameState::Authentication; }, PATIENCE_SECONDS));
        Scenes::FindComponent<Tavro::AuthenticationViewController>()->OnLoginButtonPressed();
        Road road = PlayUntil(firstState);
        m_account = m_world.GetServer().AccountIds().at(0);
        return road;
    }

    ClientPlayerProto Player() { return m_world.GetServer().GetAccount(m_account)->Get<ClientPlayerProto>(); }

    /// The acceptance times in the account's record, and the minimum that the settings hand out for both.
    void SetAcceptances(int64_t termsMs, int64_t privacyMs, int64_t minimumMs)
    {
        {
            auto account = m_world.GetServer().GetAccount(m_account);
            ClientPlayerProto& player = account->Get<ClientPlayerProto>();
            player.TermsOfUseAcceptanceTimeMs = termsMs;
            player.PrivacyPolicyAcceptanceTimeMs = privacyMs;
        }
        const auto served = m_world.GetServer().State<ServedSettings>();
        served->values.TermsOfUseGlobalSettings.Mutable().MinAcceptanceTimeMs = minimumMs;
        served->values.PrivacyPolicySettings.Mutable().WorldwideMinTimestampMs = uint64_t(minimumMs);
    }

    World m_world{GetRuntime(), Folder()};
    std::string m_account;
};

TEST_F(StartupRoutineTest, ANewPlayerInTheTutorialGetsItsBundlesAndBeginsIt)
{
    const Road road = PlayFirstLaunch(GameState::FTUEMap, true);
    EXPECT_EQ(road.asked, (std::vector{TERMS, PRIVACY}));
    EXPECT_TRUE(road.Passed(GameState::DownloadingFTUEAssets));
    EXPECT_FALSE(road.Passed(GameState::DownloadingBaseAssets));
}

TEST_F(StartupRoutineTest, OnlyAnAcceptanceNoLaterThanItsMinimumIsAskedForAgain)
{
    EXPECT_EQ(PlayFirstLaunch().asked, (std::vector{TERMS, PRIVACY}));
    constexpr int64_t MINIMUM = 1'700'000'000'000;
    struct Case {
        const char* what;
        int64_t termsMs;
        int64_t privacyMs;
        std::vector<std::string_view> asked;
    };
    const Case cases[] = {
        {"both later than their minimums", MINIMUM + 1, MINIMUM + 1, {}},
        {"the privacy policy accepted at its minimum", MINIMUM + 1, MINIMUM, {PRIVACY}},
        {"the privacy policy accepted before its minimum", MINIMUM + 1, MINIMUM - 1, {PRIVACY}},
        {"the terms accepted at their minimum", MINIMUM, MINIMUM + 1, {TERMS}},
        {"both accepted at their minimums", MINIMUM, MINIMUM, {TERMS, PRIVACY}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetAcceptances(c.termsMs, c.privacyMs, MINIMUM);
        Relaunch();
        // Signed in before, the player meets no age gate: the routine goes straight on to the sign-in.
        ASSERT_TRUE(RunUntil([] { return Contexts::Root() != nullptr; }));
        EXPECT_EQ(CurrentState(), GameState::Authentication);
        EXPECT_EQ(PlayUntil(GameState::Map).asked, c.asked);
        // What was not asked for is left as it was; what was is accepted anew.
        const ClientPlayerProto player = Player();
        const bool wasTermsAsked = std::ranges::count(c.asked, TERMS) == 1;
        const bool wasPrivacyAsked = std::ranges::count(c.asked, PRIVACY) == 1;
        EXPECT_EQ(player.TermsOfUseAcceptanceTimeMs > c.termsMs, wasTermsAsked);
        EXPECT_EQ(player.PrivacyPolicyAcceptanceTimeMs > c.privacyMs, wasPrivacyAsked);
    }
}

TEST_F(StartupRoutineTest, OnlyTheSignInSceneStartsAnActiveTutorial)
{
    PlayFirstLaunch();
    struct Case {
        std::string_view scene;
        GameState firstState;
        bool startsTheTutorial;
    };
    const Case cases[] = {
        {"", GameState::FTUEMap, true},
        {"Map", GameState::Map, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Restart();
        // A first scene called Map, with a scene context so that the root is made before it, as when a developer
        // starts the game from the map. No sign-in screen is there to tell when the login's outcome was shown.
        const Ref<BundleArchive> mapScene = BundleArchive::Open(
            {.name = "first-scene", .files = {{"Map.scene.json", ToBytes(R"({"Context": {"SceneContext": {}}})")}}});
        Launch(c.scene);
        ASSERT_TRUE(RunUntil([] { return Contexts::Root() != nullptr; }));
        Contexts::Root()->Resolve<Tavro::GameOptions>()->CurrentOptions().FTUEEnabled = true;
        if (!c.startsTheTutorial)
            Contexts::Root()->Resolve<Tavro::GameBootstrapper>()->IsLoginFeedbackFinished = true;
        EXPECT_TRUE(PlayUntil(c.firstState).asked.empty());
        EXPECT_EQ(Contexts::Root()->Resolve<Tavro::ITelemetryManager>()->FtueActive(), c.startsTheTutorial);
    }
}

TEST_F(StartupRoutineTest, AnOutdatedBuildSendsThePlayerToThePlatformsStore)
{
    PlayFirstLaunch();
    // The build's number is 0, which every later version beats.
    m_world.GetServer().State<ServedSettings>()->values.MinimumClientVersionSettings.Mutable().MinClientVersion = "7";
    struct Case {
        HostPlatform platform;
        std::optional<std::string_view> storePage;
    };
    const Case cases[] = {
        {HostPlatform::Android, "https://store.example.test/apps/details?id=com.corvane.game"},
        {HostPlatform::IOS, "https://apps.example.test/app/corvane/id0000000000"},
        {HostPlatform::Linux, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.platform));
        Restart();
        m_world.GetDevice().System().platform = c.platform;
        Launch();
        const std::vector<std::string> openedBefore = m_world.GetDevice().OpenedUrls();
        Tap(CONFIRM);
        const std::vector<std::string>& opened = m_world.GetDevice().OpenedUrls();
        if (c.storePage) {
            ASSERT_EQ(opened.size(), openedBefore.size() + 1);
            EXPECT_EQ(opened.back(), *c.storePage);
        } else {
            EXPECT_EQ(opened, openedBefore);
            EXPECT_EQ(TakeErrors("This platform doesn't have an app store url"), 1);
        }
        // The modal stays, and the game goes no further.
        RunSeconds(5);
        // The sign-in before the check asks for a push token, which only the one platform's push module gives.
        if (c.platform != HostPlatform::Android)
            EXPECT_EQ(TakeErrors("Push token: This should only run on Android!"), 1);
        EXPECT_TRUE(ShowsText(UPDATE_REQUIRED));
        EXPECT_NE(CurrentState(), GameState::Map);
    }
}

TEST_F(StartupRoutineTest, AnOrdinaryStartUpIsWatchedAndAnsweredInTime)
{
    PlayFirstLaunch();
    Relaunch();
    bool wasWarned = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            wasWarned = wasWarned || ShowsText(SLOW) || ShowsText(NOT_ANSWERING);
            return CurrentState() == GameState::Map;
        },
        PATIENCE_SECONDS));
    EXPECT_FALSE(wasWarned);
}

// A hard reset takes the game to the map and closes every screen, the start-up's own among them; the start-up asks
// again for what it waits for there, once.
TEST_F(StartupRoutineTest, AHardResetWhileTheStartUpWaitsForAnAnswerAsksForItAgain)
{
    PlayFirstLaunch();
    constexpr int64_t MINIMUM = 1'700'000'000'000;
    // What the connectivity screen's retry does once it has given up the open requests.
    const auto reset = [] { Contexts::Root()->Resolve<Tavro::IGameStateManager>()->ResetToMap(); };
    const auto shownCount = [](std::string_view title) {
        return std::ranges::count_if(UiSurvey::Take().texts,
                                     [&](const VisibleText& text) { return text.text == title; });
    };

    {
        SCOPED_TRACE("the terms of use open");
        SetAcceptances(MINIMUM, MINIMUM, MINIMUM);
        Relaunch();
        ASSERT_TRUE(RunUntil([] { return ShowsText(TERMS); }, PATIENCE_SECONDS));
        reset();
        // Once both are accepted, the start-up ends: it enters the map that the reset went to once more.
        std::ptrdiff_t mostShown = 0;
        Ref<Tavro::MapInstaller> resetsMap;
        bool hasSeenResetsMap = false;
        const Road road = PlayUntil(
            [&] {
                mostShown = std::max({mostShown, shownCount(TERMS), shownCount(PRIVACY)});
                const auto map = Scenes::FindComponent<Tavro::MapInstaller>();
                if (map && !std::exchange(hasSeenResetsMap, true))
                    resetsMap = map;
                return map && map != resetsMap && CurrentState() == GameState::Map;
            },
            PATIENCE_SECONDS);
        EXPECT_TRUE(road.hasArrived) << "the start-up never ended";
        EXPECT_EQ(road.asked, (std::vector{TERMS, PRIVACY}));
        EXPECT_EQ(mostShown, 1) << "one acceptance screen at a time";
        EXPECT_GT(Player().TermsOfUseAcceptanceTimeMs, MINIMUM);
        EXPECT_GT(Player().PrivacyPolicyAcceptanceTimeMs, MINIMUM);
    }
    {
        SCOPED_TRACE("the update-required modal open");
        m_world.GetServer().State<ServedSettings>()->values.MinimumClientVersionSettings.Mutable().MinClientVersion =
            "7";
        Restart();
        m_world.GetDevice().System().platform = HostPlatform::Android;
        Launch();
        ASSERT_TRUE(RunUntil([] { return ShowsText(UPDATE_REQUIRED); }, PATIENCE_SECONDS));
        reset();
        // Over the map the modal comes back, beneath the safety reminder.
        RunSeconds(5);
        Tap(UNDERSTOOD);
        RunSeconds(1);
        EXPECT_EQ(shownCount(UPDATE_REQUIRED), 1);
        EXPECT_TRUE(ShowsText(UPDATE_REQUIRED));
    }
}

/// A request of the start-up whose batches are lost, and the method that its loss names.
struct LostRequest {
    const char* name;
    ActionId action;
    std::string method;
};

class StartupRetryTest : public StartupRoutineTest, public testing::WithParamInterface<LostRequest> {};

TEST_P(StartupRetryTest, ARetryAfterALostReplyReachesTheMapAndTheStartUpGoesOnThere)
{
    const LostRequest& lost = GetParam();
    PlayFirstLaunch();
    // Both acceptances are due again, which only the settings that come after the loss say.
    constexpr int64_t MINIMUM = 1'700'000'000'000;
    SetAcceptances(MINIMUM, MINIMUM, MINIMUM);
    // Every batch with it in is lost on the way, after the sign-in, until the plugin gives up.
    m_world.GetServer().Inject(lost.action, Fault::Drop());
    Relaunch();
    EXPECT_TRUE(RunUntil([] { return ShowsText(SLOW); }, PATIENCE_SECONDS));
    EXPECT_TRUE(RunUntil([] { return ShowsText(NOT_ANSWERING) && !ShowsText(SLOW); }, PATIENCE_SECONDS));
    EXPECT_FALSE(ShowsText(RETRY));
    EXPECT_TRUE(RunUntil([] { return ShowsText(RETRY); }, PATIENCE_SECONDS));
    EXPECT_NE(CurrentState(), GameState::Map);
    RunSeconds(5);
    EXPECT_GT(TakeErrors("NoRetriesError"), 0);

    // The server is back; the retry gives the lost batches up and goes on to the map.
    m_world.GetServer().ClearFaults();
    Tap(RETRY);
    const std::string reset = "Reset client after failing to receive response for Method(s) ";
    EXPECT_GT(TakeErrors(reset + lost.method), 0);
    TakeErrors(reset); // the others that shared its batches
    EXPECT_FALSE(ShowsText(NOT_ANSWERING));
    PlayUntil(GameState::Map);
    ASSERT_TRUE(RunUntil([] { return Scenes::FindComponent<Tavro::MapInstaller>() != nullptr; }));
    const auto world = Scenes::FindComponent<Tavro::MapInstaller>();

    // There the start-up gets what it waited for with the next polls, asks for both acceptances, and enters the map
    // once more.
    const auto isMapEnteredAgain = [world] {
        const auto now = Scenes::FindComponent<Tavro::MapInstaller>();
        return now && now != world && CurrentState() == GameState::Map;
    };
    const Road road = PlayUntil(isMapEnteredAgain, POLLS_SECONDS, POLL_FRAME_SECONDS);
    EXPECT_TRUE(road.hasArrived);
    EXPECT_EQ(road.asked, (std::vector{TERMS, PRIVACY}));
    EXPECT_GT(Player().TermsOfUseAcceptanceTimeMs, MINIMUM);
    EXPECT_GT(Player().PrivacyPolicyAcceptanceTimeMs, MINIMUM);

    // And then no more.
    const auto again = Scenes::FindComponent<Tavro::MapInstaller>();
    RunSecondsIn(POLLS_SECONDS, POLL_FRAME_SECONDS);
    EXPECT_EQ(Scenes::FindComponent<Tavro::MapInstaller>(), again);
    EXPECT_EQ(CurrentState(), GameState::Map);
    EXPECT_FALSE(ShowsText(SLOW) || ShowsText(NOT_ANSWERING) || ShowsText(RETRY) || ShowsText(TERMS));
}

// The settings, which the version check waits for; the templates, which the readiness waits for.
INSTANTIATE_TEST_SUITE_P(
    , StartupRetryTest,
    testing::Values(LostRequest{"Settings", Protos::Method::DOWNLOAD_SETTINGS, "9"},
                    LostRequest{"Templates",
                                Veltrix::Platform::Protos::PlatformClientAction::DOWNLOAD_GAME_MASTER_TEMPLATES,
                                "5004"}),
    [](const testing::TestParamInfo<LostRequest>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Sandbox
