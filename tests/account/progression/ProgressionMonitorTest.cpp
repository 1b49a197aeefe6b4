/*
 * Drives the progression monitor with reports on the signal bus and checks when a due level-up is
 * queued, held back, dropped or started. Progress is written to the bag first, then a report names
 * the track; the monitor queues the track and hands it to the rewards sequencer once the screen on
 * top allows it. The second fixture builds on the first and opens the player's level-up screen
 * against a sandbox server, from the request to the rewards handed back on Continue. Time moves
 * only when a test runs frames or seconds, so each check follows a wait long enough for fades and
 * replies.
 */
#include "account/api/progression/XpAcceleratorBoost.h"
#include "account/messages/UINotificationBannerViewController.h"
#include "account/progression/PlayerLevelUpViewController.h"
#include "account/progression/ProgressionMonitorViewController.h"
#include "characters/screens/BotLevelUpViewController.h"
#include "core/scheduling/CoroutineRunner.h"
#include "engine/scene/Scene.h"
#include "inventory/rewards/RewardsSequencer.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "signals/DebugSignals.h"
#include "signals/SceneSignals.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/MockPlayerManager.h"
#include "ui/api/screens/IUIManager.h"
#include "ui/modals/AlertModalViewController.h"
#include "widgets/xp/BuddyCharacterDataUtility.h"
#include "widgets/xp/PlayerDataUtility.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto OWN_TRACK = Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT;
constexpr auto KESTRIN_TRACK = Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN;

/// The monitor against the real progression and rewards sequence; the player's track and a robot's take 200 XP to
/// reach level 2.
class ProgressionMonitorTest : public LoadoutScreenFixture {
protected:
    // The bindings come before the tracks: AddTrack resolves the templates from the container and
    // reports progress through it.
    ProgressionMonitorTest()
    {
        Declare<MainSceneDidChangeSignal, AdditiveSceneDidChangeSignal, SceneDidStartLoadingSignal,
                DebugHapticStateDidChangeSignal, GameMasterTemplateDidUpdateSignal<IPlayerGameMasterTemplates>>();
        Container& container = GetContainer();
        container.BindInstance(CreateComponent<CoroutineRunner>());
        container.Bind<RewardsSequencer>().WithInterfaces();
        container.Bind<ContactGameMasterTemplates>().WithInterfaces();
        // The mock hands out references to the fixture's fields, so a later change to the boost or
        // the codename would show at the next call without setting the mock again.
        ON_CALL(m_player, AppliedXpBoost()).WillByDefault(testing::ReturnRef(m_boost));
        ON_CALL(m_player, Codename()).WillByDefault(testing::ReturnRef(m_codename));
        container.BindInstance<IPlayerManager>(m_player);
        container.Bind<PlayerDataUtility>();
        container.Bind<BuddyCharacterDataUtility>();
        AddTrack(OWN_TRACK, std::nullopt);
        AddTrack(KESTRIN_TRACK, Character::CHARACTER_KESTRIN);
    }

    // Registers the track's template, then puts the track at level 1 with no XP, so every test
    // starts with nothing due. The template goes first because progress is measured against its XP
    // steps.
    static void AddTrack(Track track, std::optional<Character> robot)
    {
        // The first step is the XP for level 2: at level 1, 150 XP is short of 200 while 250 and
        // 300 reach it. At level 2, 300 XP is short of the next step of 600.
        Protos::Settings::PlayerProgressionTemplateProto progression{
            .TrackType = track, .RequiredXp = {200, 600}, .Enabled = true};
        // A template belongs either to a robot or to the player; without a character it is marked
        // as the player's.
        if (robot)
            progression.SetCharacter(*robot);
        else
            progression.SetIsPlayer(true);
        Resolve<PlayerGameMasterTemplates>()->SetRequiredXP(progression);
        SetProgress(track, 1, 0);
    }

    /// What the server reports, kept by the bag, which announces it.
    static void SetProgress(Track track, int32_t level, int64_t xp) { ReportProgress(track, level, xp); }

    /// In the map's scene the map's screen loads above the monitor; here no screen does, so the stage's screens and
    /// the monitor itself are taken off the record, and nothing is on top.
    Ref<ProgressionMonitorViewController>
    PlaceMonitor(std::string_view json = R"({"ProgressionMonitorViewController": {}})")
    {
        const auto monitor = Place<ProgressionMonitorViewController>(json);
        // Each pass reports the top screen as unloading, which takes it off the manager's record
        // and uncovers the next one. The loop ends only when the manager has no current screen
        // left.
        while (const Ref<UIViewController> top = Resolve<IUIManager>()->CurrentViewController())
            Bus().Fire(ViewControllerWillUnloadSignal{top});
        RunFrames();
        return monitor;
    }

    /// A screen that is not the map's.
    void OpenAnotherScreen()
    {
        // The fade has to run out before the check, which makes sure that the alert really is on
        // top; otherwise the tests that hold a level-up back would prove nothing.
        m_other = Window().Present<AlertModalViewController>(true, AlertModalViewController::With({.Title = "Hello"}));
        RunSeconds(FADE_SECONDS);
        ASSERT_EQ(Resolve<IUIManager>()->CurrentViewController(), m_other);
    }

    // Only the flag and the track are set, the level and XP keep their defaults. Callers therefore
    // use SetProgress first, so that the bag holds the XP that makes the level-up due.
    static void ReportReady(Track track)
    {
        Bus().Fire(PlayerProgressionDidUpdateSignal{.LevelUpIsReady = true, .Track = track});
    }

    // Waits out the fade as well, so the alert has gone by the time the caller checks the queue.
    void CloseTheOtherScreen()
    {
        m_other->Dismiss();
        RunSeconds(FADE_SECONDS);
    }

    // Searches the scenes for the component, so it tells that such a screen exists, not that it is
    // the one on top.
    template <class Screen>
    static bool IsShown()
    {
        return !Scenes::FindComponents<Screen>().empty();
    }

    // Runs time before asking, so it also moves the monitor and the screens on. A false answer
    // means that no sequence was in progress after a full fade, not merely that none had begun
    // yet.
    bool SequenceStarted()
    {
        RunSeconds(FADE_SECONDS);
        return Resolve<RewardsSequencer>()->SequenceIsInProgress();
    }

    std::string m_codename = "Ada";
    // Set by OpenAnotherScreen and needed by CloseTheOtherScreen, which must not be called before
    // it.
    Ref<AlertModalViewController> m_other;
    testing::NiceMock<MockPlayerManager> m_player;
    XpAcceleratorBoost m_boost;
};

// Three reports of one track, in both signal forms, leave a single entry, and the entry leaves the
// queue when its sequence starts.
TEST_F(ProgressionMonitorTest, ALevelUpDueUnderAnotherScreenWaitsOnceUntilNothingIsOnTop)
{
    const auto monitor = PlaceMonitor();
    OpenAnotherScreen();
    SetProgress(OWN_TRACK, 1, 250);
    ReportReady(OWN_TRACK);
    ReportReady(OWN_TRACK);
    Bus().Fire(PlayerProgressionDidUpdateSignalV2{OWN_TRACK, 1, 250});
    EXPECT_THAT(monitor->PendingProgressionSequences(), ElementsAre(OWN_TRACK)) << "one entry per track";

    // An unload makes the monitor look at its queue again. The alert is still the current screen,
    // so the entry has to stay where it is rather than be lost.
    Bus().Fire(ViewControllerDidUnloadSignal{});
    EXPECT_FALSE(SequenceStarted()) << "another screen is still on top";
    EXPECT_THAT(monitor->PendingProgressionSequences(), ElementsAre(OWN_TRACK));

    CloseTheOtherScreen();
    EXPECT_TRUE(SequenceStarted());
    EXPECT_TRUE(IsShown<PlayerLevelUpViewController>());
    EXPECT_THAT(monitor->PendingProgressionSequences(), IsEmpty());
}

// Covers both signal forms: the first says outright that no level-up is ready, the second carries
// 150 XP, which is short of the 200 for level 2. The alert is open so that a wrongly queued track
// would stay in the list and be seen.
TEST_F(ProgressionMonitorTest, ReportsOfTracksThatCannotLevelUpQueueNothing)
{
    const auto monitor = PlaceMonitor();
    OpenAnotherScreen();
    Bus().Fire(PlayerProgressionDidUpdateSignal{.LevelUpIsReady = false, .Track = OWN_TRACK});
    SetProgress(OWN_TRACK, 1, 150);
    Bus().Fire(PlayerProgressionDidUpdateSignalV2{OWN_TRACK, 1, 150});
    EXPECT_THAT(monitor->PendingProgressionSequences(), IsEmpty());
}

// A queued track is checked again when its turn comes, not only when it is reported.
TEST_F(ProgressionMonitorTest, ATrackLevelledElsewhereIsDroppedAndTheNextStarts)
{
    const auto monitor = PlaceMonitor();
    OpenAnotherScreen();
    SetProgress(KESTRIN_TRACK, 1, 300);
    ReportReady(KESTRIN_TRACK);
    SetProgress(OWN_TRACK, 1, 300);
    ReportReady(OWN_TRACK);
    // The order is that of the reports, so the robot's track is the first to be tried once the
    // alert closes.
    ASSERT_THAT(monitor->PendingProgressionSequences(), ElementsAre(KESTRIN_TRACK, OWN_TRACK));

    // At level 2 the same 300 XP is short of the 600 for the next level, so the robot's entry is
    // no longer due although it is still queued.
    SetProgress(KESTRIN_TRACK, 2, 300);
    CloseTheOtherScreen();
    // The dropped entry does not use up the turn: the player's level-up starts from the same
    // closing, with no further signal.
    EXPECT_TRUE(SequenceStarted());
    EXPECT_FALSE(IsShown<BotLevelUpViewController>()) << "the robot's level-up was granted meanwhile";
    EXPECT_TRUE(IsShown<PlayerLevelUpViewController>());
    EXPECT_THAT(monitor->PendingProgressionSequences(), IsEmpty());
}

// Naming the alert's type in the list lets a sequence start while the alert is on top; with no
// list, as in the other tests, the same alert holds the queue back.
TEST_F(ProgressionMonitorTest, OnlyTheListedScreensLetASequenceStartAndOneStartsPerFlush)
{
    const auto monitor = PlaceMonitor(
        R"({"ProgressionMonitorViewController": {"m_interruptibleViewTypes": ["AlertModalViewController"]}})");
    OpenAnotherScreen();
    // The bag announces the robot's track as it keeps it; the player's is found on the templates' update.
    SetProgress(OWN_TRACK, 1, 300);
    SetProgress(KESTRIN_TRACK, 1, 300);
    // This signal names no track. It makes the monitor look through the tracks itself, which is
    // how the player's, at 300 XP of 200, joins the queue behind the robot's.
    Bus().Fire(GameMasterTemplateDidUpdateSignal<IPlayerGameMasterTemplates>{});
    EXPECT_TRUE(SequenceStarted()) << "the listed screen is on top";
    EXPECT_TRUE(IsShown<PlayerLevelUpViewController>()) << "the robot's, queued first";
    EXPECT_THAT(monitor->PendingProgressionSequences(), ElementsAre(OWN_TRACK)) << "the player's waits its turn";
    // At level 2 the player's 300 XP no longer reaches the next step, so the entry still waiting
    // is not due any more.
    SetProgress(OWN_TRACK, 2, 300);
}

// Here nothing covers the monitor, so the first report starts its level-up at once and the second
// has to wait behind the running sequence.
TEST_F(ProgressionMonitorTest, ReportsHeardOnTheBusStartTheLevelUpWithTheReportedXP)
{
    const auto monitor = PlaceMonitor();
    // The bag keeps each record before it announces it; here the player's report is fired as the map's bag, whose
    // templates come from the template service, would word it.
    SetProgress(OWN_TRACK, 1, 250);
    // Unlike ReportReady, this report carries the level and XP too, and they match what the bag
    // was just given.
    Bus().Fire(PlayerProgressionDidUpdateSignal{
        .CurrentXP = 250, .CurrentLevel = 1, .LevelUpIsReady = true, .Track = OWN_TRACK});
    SetProgress(KESTRIN_TRACK, 1, 300);
    EXPECT_TRUE(SequenceStarted());
    EXPECT_TRUE(IsShown<PlayerLevelUpViewController>());
    EXPECT_THAT(monitor->PendingProgressionSequences(), ElementsAre(KESTRIN_TRACK))
        << "the robot's report is judged by the XP it carries";
    SetProgress(KESTRIN_TRACK, 2, 300);
}

// A banner counts as a screen on top, and its hiding has to wake the queue just as a closing
// screen does.
TEST_F(ProgressionMonitorTest, ALevelUpDueUnderABannerStartsWhenTheBannerHides)
{
    Declare<LocalizationStringBundlesDidUpdateSignal, BaseAssetBundlesDidDownloadSignal,
            FTUEAssetBundlesDidDownloadSignal, NotificationsShouldHideSignal, NotificationToastDidShow>();
    const auto banner =
        Place<UINotificationBannerViewController>(R"({"from": "@builtin/account/messages/NotificationBanner"})");
    const auto monitor = PlaceMonitor();
    // As the banner shows a toast whose turn has come.
    Bus().Fire(ViewControllerDidLoadSignal{banner});
    banner->Banner()->Show({.Id = "hello", .Message = "Hello"}, 1);
    SetProgress(OWN_TRACK, 1, 250);
    Bus().Fire(PlayerProgressionDidUpdateSignal{
        .CurrentXP = 250, .CurrentLevel = 1, .LevelUpIsReady = true, .Track = OWN_TRACK});
    // Two frames give a sequence the chance to start wrongly while the toast is still up.
    RunFrames(2);
    EXPECT_FALSE(Resolve<RewardsSequencer>()->SequenceIsInProgress()) << "the banner is on top";
    EXPECT_THAT(monitor->PendingProgressionSequences(), ElementsAre(OWN_TRACK));

    // Long enough for the toast to run out. The banner is then asserted to be hidden, so that the
    // start checked next can be put down to its hiding.
    RunSeconds(1.2);
    ASSERT_FALSE(banner->Banner()->IsShowing());
    EXPECT_TRUE(SequenceStarted()) << "the banner's hiding lets the level-up start";
    EXPECT_TRUE(IsShown<PlayerLevelUpViewController>());
}

/// The player's level-up screen against the server's reply.
class PlayerLevelUpScreenTest : public ProgressionMonitorTest {
protected:
    using Status = Protos::Player::LevelUpOutProto::Types::Status;

    /// The server grants a level on each track, with a reward for each.
    void AnswerLevelUp(Status status)
    {
        // The handler notes the flag of each request before it replies, and it puts the rewards
        // into the reply whatever the status, so a failed reply carries them too.
        GetServer().On<Protos::Method::LEVEL_UP>(
            [this, status](Sandbox::Call&, const Protos::Player::LevelUpProto& request) {
                m_onlyPlayerTracks.push_back(request.OnlyPlayerTracks);
                Protos::Player::LevelUpOutProto reply{.Status = status};
                // The amounts differ so that a test can tell whose rewards came back: 3 is the
                // player's, 7 the robot's, and both would show as two entries.
                for (const auto& [track, amount] : {std::pair{KESTRIN_TRACK, 7}, std::pair{OWN_TRACK, 3}}) {
                    auto& level = reply.Rewards.emplace_back();
                    level.Level = 2;
                    level.Track = track;
                    Protos::Common::LootItemProto quorite{.Count = amount};
                    quorite.SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
                    level.Rewards.Mutable().LootItem.push_back(quorite);
                }
                return reply;
            });
    }

    /// Opens the screen and taps Continue once the server has answered; gives the amounts handed back.
    std::optional<std::vector<int32_t>> Collect()
    {
        SetProgress(OWN_TRACK, 1, 250);
        const auto screen =
            Place<PlayerLevelUpViewController>(R"({"from": "@builtin/inventory/rewards/PlayerLevelUp"})");
        // Stays empty until the callback runs, so a callback that never came differs from one that
        // came with no rewards. The callback writes to this local, so it must run before the
        // function returns.
        std::optional<std::vector<int32_t>> collected;
        screen->Prepare(Unowned([&collected](LootBoxRewardType type, std::optional<std::vector<Reward>> rewards,
                                             std::optional<std::vector<ProgressionReward>> progression) {
            EXPECT_EQ(type, LootBoxRewardType::PlayerLevelUp);
            EXPECT_FALSE(progression);
            auto& amounts = collected.emplace();
            for (const Reward& reward : rewards.value_or(std::vector<Reward>{}))
                amounts.push_back(reward.Amount());
        }));
        // Gives the request and its reply time to pass; a tap before the button can be used would
        // collect nothing.
        RunSeconds(0.5);
        EXPECT_TRUE(screen->CollectRewardsButton()->IsInteractable()) << "once the server has answered";
        Tap(*screen->CollectRewardsButton());
        RunSeconds(FADE_SECONDS);
        EXPECT_FALSE(IsShown<PlayerLevelUpViewController>());
        return collected;
    }

    // One entry for each request the server received, in order, so its size also counts the
    // requests.
    std::vector<bool> m_onlyPlayerTracks;
};

TEST_F(PlayerLevelUpScreenTest, AReplyForThePlayerAndARobotHandsBackThePlayersRewardsOnly)
{
    AnswerLevelUp(Status::SUCCESS);
    // The recorder is made before the screen opens, so that it hears a toast fired at any point of
    // the level-up.
    const auto& toasts = GetContainer().Create<SignalRecorder<ShowUIToastSignal>>()->signals;
    EXPECT_EQ(Collect(), (std::vector<int32_t>{3}));
    EXPECT_EQ(m_onlyPlayerTracks, (std::vector<bool>{true})) << "one request, for the player's tracks";
    EXPECT_TRUE(toasts.empty());
}

// The failure is told by one error toast that bears the status name, and the screen can still be
// closed through its button.
TEST_F(PlayerLevelUpScreenTest, AFailedLevelUpShowsItsStatusAndStillLetsThePlayerCollect)
{
    AnswerLevelUp(Status::ERROR_INVENTORY_FULL);
    const auto& toasts = GetContainer().Create<SignalRecorder<ShowUIToastSignal>>()->signals;
    EXPECT_EQ(Collect(), (std::vector<int32_t>{3})) << "what the failed reply carries";
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].Message, "ERROR_INVENTORY_FULL");
    EXPECT_EQ(toasts[0].Type, UIToastType::Error);
}

} // namespace
} // namespace Tavro
