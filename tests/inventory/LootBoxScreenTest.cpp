/*
 * Takes the loot box screen, and the rewards screens that follow it, through taps, skips, early
 * closing and late arrival of the box. The screen asks a factory for its box and gets a pending
 * task, which HandOverTheBox completes when the test chooses. Open ties the screen's completion to
 * m_completions, so a test can tell how often the end was reported. Opened boxes lead to a
 * RewardsViewController, while the last test drives the RewardsSequencer directly with two grants
 * that must take turns.
 */
#include "account/api/progression/XpAcceleratorBoost.h"
#include "core/device/HapticManager.h"
#include "core/rendering/LightingManager.h"
#include "core/scheduling/CoroutineRunner.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "inventory/rewards/RewardIconRepository.h"
#include "inventory/rewards/RewardsSequencer.h"
#include "inventory/rewards/RewardsViewController.h"
#include "inventory/rewards/RewardsViews.h"
#include "missions/streaks/StreaksManager.h"
#include "signals/DebugSignals.h"
#include "signals/SceneSignals.h"
#include "signals/UISignals.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/MockNarrativeManager.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/ProfilePictures.h"
#include "tests/support/RewardTemplates.h"
#include "widgets/lootbox/LootBox.h"
#include "widgets/lootbox/LootBoxViewController.h"
#include "widgets/xp/BuddyCharacterDataUtility.h"
#include "widgets/xp/PlayerDataUtility.h"

namespace Tavro {
namespace {

/// The test binds no icon archives; the reward cells say so.
constexpr const char* NO_ICONS = "[Missing Assets]";

/// A box with no tap animations: its first tap starts the exit, whose marker opens it.
constexpr const char* BOX = R"({
  "LootBox": {"m_mainCamera": "Camera", "m_tapsRequired": 1, "m_directorController": "."},
  "LootBoxPlayableDirectorController": {"m_director": ".",
                                        "m_exitPlayableAsset": {"length": 0.2, "events": [{"time": 0.1, "method": "OnLootBoxDidOpen"}]}},
  "TimelinePlayer": {},
  "children": {"Camera": {"Camera": {}}}})";

/// The loot-box screen on its authored template, with the rewards' screens that follow it; the test hands over
/// the box when it likes.
class LootBoxScreenTest : public LoadoutScreenFixture {
protected:
    LootBoxScreenTest()
    {
        Declare<MainSceneDidChangeSignal, AdditiveSceneDidChangeSignal, DebugHapticStateDidChangeSignal,
                PlayerDidTriggerTutorialModalSignal>();
        Container& container = GetContainer();
        container.BindInstance(CreateComponent<CoroutineRunner>());
        container.BindInstance(CreateComponent<HapticManager>());
        container.BindInstance<ILightingManager>(
            Instantiate(Content::Parse<LightingManager>(R"({"LightingManager": {}})")));
        // Every request is counted and answered with the task of m_box, so no box exists until
        // that gets its result. The late-arrival tests use this gap to switch off or destroy the
        // screen first.
        BindFactory<LootBoxFactory>(container, [this](Container&, LootBoxID, Ref<Transform>) {
            ++m_boxesAsked;
            return m_box.ToTask();
        });
        container.Bind<RewardsSequencer>().WithInterfaces();
        container.Bind<ItemGameMasterTemplates>().WithInterfaces();
        container.Bind<RewardIconRepository>().WithInterfaces();
        container.BindInstance<IGameMasterTemplateService>(Ref(&m_templates));
        container.Bind<VXStreaksService>().WithInterfaces();
        container.Bind<StreaksManager>().WithInterfaces();
        BindWithServerTurnIns(container, m_narrative);
        ON_CALL(m_player, AppliedXpBoost()).WillByDefault(testing::ReturnRef(m_boost));
        container.BindInstance<IPlayerManager>(m_player);
        container.Bind<PlayerDataUtility>();
        container.Bind<BuddyCharacterDataUtility>();
        // The player's bar shows the portrait that a new account has.
        ON_CALL(m_player, AvatarPortrait())
            .WillByDefault(testing::Return(Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_DEFAULT));
        m_portraits.Install(container);
        StartContainer();
    }

    // Presents the screen with the given rewards and waits out the fade, but not for the box. The
    // action adds one each time it runs, so a double completion shows up as 2.
    Ref<LootBoxViewController> Open(std::vector<Reward> rewards)
    {
        const LootBoxViewControllerOptions options(rewards, LootBoxType::Mission, Unowned([this] { ++m_completions; }),
                                                   std::nullopt, LootBoxRewardType::Mission);
        const auto screen = Window().Present<LootBoxViewController>(
            true, Unowned([&](LootBoxViewController& box) { box.Prepare(options); }));
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    /// The factory's box arrives.
    Ref<LootBox> HandOverTheBox()
    {
        // The box is made first and then given as the result; the frames after that let the
        // waiting screen take it. A screen that can no longer use the box destroys it, and the
        // returned Ref then tests false. Each test calls this at most once.
        const auto box = Instantiate(Content::Parse<LootBox>(BOX));
        m_box.SetResult(box);
        RunFrames();
        return box;
    }

    // Counts the rewards screens present in the scene: 0 while the rewards are held back, and
    // again once their screen is gone.
    static size_t RewardScreens() { return Scenes::FindComponents<RewardsViewController>().size(); }

    // Kit and Quorite give different Reward::Case values, which is how the sequencer test tells
    // whose rewards are on screen.
    static Reward Kit() { return Reward(Protos::Item::ItemType::ITEM_HEALTH_SMALL, 2); }
    static Reward Quorite()
    {
        Protos::Common::LootItemProto item{.Count = 30};
        item.SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
        return Reward(item);
    }

    TaskSource<Ref<LootBox>> m_box;
    int m_boxesAsked = 0;
    int m_completions = 0;
    RewardTemplates m_templates;
    testing::NiceMock<MockPlayerManager> m_player;
    ProfilePictures m_portraits;
    testing::NiceMock<MockNarrativeManager> m_narrative;
    XpAcceleratorBoost m_boost;
};

TEST_F(LootBoxScreenTest, TapsCountOnlyOnceTheIntroEndsAndOneOpeningLeadsToOneRewardsScreen)
{
    const auto screen = Open({Kit()});
    EXPECT_FALSE(Find(*screen, "Continue")) << "no way out before the box opens";
    const auto box = HandOverTheBox();
    // The box is there, but its intro has not been reported as over. This tap is dropped and not
    // saved up, so another is needed below.
    Tap(*screen, "Box");
    RunSeconds(1);
    EXPECT_FALSE(screen->HasOpened()) << "a tap before the intro's end is not counted";

    // The intro's end is raised by hand. BOX asks for one tap, so the next one starts the exit of
    // length 0.2, and the marker at 0.1 falls well within the second that is run.
    box->IntroCompleted();
    Tap(*screen, "Box");
    RunSeconds(1);
    ASSERT_TRUE(screen->HasOpened());
    EXPECT_TRUE(Find(*screen, "Continue"));
    // The grant has no XP: its rewards follow the opening at once, and a second opening or a skip changes nothing.
    box->Opened();
    screen->SkipRewardRevealSequence();
    RunSeconds(1);
    EXPECT_EQ(RewardScreens(), 1u);
    // Showing the rewards is not completion: the box screen is still open, so its action has not
    // run.
    EXPECT_EQ(m_completions, 0);
    TakeErrors(NO_ICONS);
}

TEST_F(LootBoxScreenTest, ClosingTwiceCompletesOnceAndTheSequencesEndDoesNotCompleteAgain)
{
    const auto screen = Open({Kit()});
    HandOverTheBox();
    // Skipping leads to the rewards without an intro or a tap, which keeps this test to the
    // closing alone.
    screen->SkipRewardRevealSequence();
    RunSeconds(1);
    ASSERT_EQ(RewardScreens(), 1u);
    // The second call meets a screen that is already closing and must not run the action again.
    // The count is checked with no frame in between, so completion belongs to Dismiss itself and
    // not to the end of the fade.
    screen->Dismiss();
    screen->Dismiss();
    EXPECT_EQ(m_completions, 1);
    const auto rewards = Scenes::FindComponents<RewardsViewController>().front();
    // The rewards screen outlives the box screen. Ending it, by skip and then by dismissal, must
    // leave the count at 1, because the grant was already completed when the box screen closed.
    rewards->SkipRewardRevealSequence();
    rewards->Dismiss();
    RunSeconds(1);
    EXPECT_EQ(m_completions, 1);
    EXPECT_FALSE(screen);
    TakeErrors(NO_ICONS);
}

TEST_F(LootBoxScreenTest, ContinueWhileTheXpBarsCountStillShowsTheGrantsRewards)
{
    // The 40 XP are what hold the rewards back; with the kit alone, as in the first test, they
    // follow the opening at once.
    const auto screen = Open({Kit(), Reward(40, Track::PLAYER_PROGRESSION_TRACK_DEFAULT)});
    HandOverTheBox();
    screen->SkipRewardRevealSequence();
    // Runs frames and not a whole second, so that the bars are still counting when the next checks
    // are made.
    RunFrames();
    ASSERT_TRUE(Find(*screen, "Continue"));
    EXPECT_EQ(RewardScreens(), 0u) << "the rewards wait for the XP bars";
    Tap(*screen, "Continue");
    RunSeconds(1);
    EXPECT_EQ(m_completions, 1);
    EXPECT_FALSE(screen);
    ASSERT_EQ(RewardScreens(), 1u);
    // The XP went to the bars and gets no cell, so of the two rewards just the kit is left here.
    EXPECT_EQ(Scenes::FindComponents<RewardsViewController>().front()->RewardCells().size(), 1u);
    TakeErrors(NO_ICONS);
    TakeErrors("Failed loading CHARACTER_UNSET prefab"); // This player has no buddy whose model the level-up shows.
}

TEST_F(LootBoxScreenTest, ABoxThatArrivesAfterTheScreenClosedIsNotHookedUp)
{
    const auto screen = Open({Kit()});
    // Confirms that the request was made while the screen was active, so the box below really is a
    // late answer to it.
    EXPECT_EQ(m_boxesAsked, 1);
    screen->GetSceneObject().SetActive(false);
    EXPECT_FALSE(HandOverTheBox()) << "the late box is destroyed";
    screen->GetSceneObject().SetActive(true);
    // Switching the screen back on must not revive the request: with no box hooked up, a tap has
    // nothing to open.
    Tap(*screen, "Box");
    RunSeconds(1);
    EXPECT_FALSE(screen->HasOpened());
}

TEST_F(LootBoxScreenTest, ABoxThatArrivesAfterTheScreenWentIsDestroyed)
{
    const auto screen = Open({Kit()});
    // The screen is destroyed outright, without Dismiss, while the task is still pending. The late
    // box then has no owner and must be cleaned up all the same.
    DestroyImmediate(&screen->GetSceneObject());
    RunFrames(2);
    EXPECT_FALSE(HandOverTheBox()) << "nothing stays at the scene's root";
    EXPECT_TRUE(Scenes::FindComponents<LootBox>().empty());
}

TEST_F(LootBoxScreenTest, TheSequencerShowsASecondGrantOnlyOnceTheFirstHasEndedAndEachCompletesOnce)
{
    RewardsSequencer& sequencer = *Resolve<RewardsSequencer>();
    int first = 0;
    int second = 0;
    // The options' action adds 1 and the sequencer's own adds 10, so one number tells them apart:
    // 11 means each ran once, 12 would be the first twice and 21 the second twice.
    const auto start = [&](Reward reward, int& completions) {
        const LootBoxViewControllerOptions options({std::move(reward)}, LootBoxType::Mission,
                                                   Unowned([&completions] { ++completions; }), std::nullopt,
                                                   LootBoxRewardType::Mission);
        sequencer.StartSequence(options, Unowned([&completions] { completions += 10; }), {});
    };
    // Gives None unless exactly one rewards screen with exactly one cell is up, so two grants
    // shown together would fail the checks below.
    const auto shown = [] {
        const auto screens = Scenes::FindComponents<RewardsViewController>();
        return screens.size() == 1 && screens.front()->RewardCells().size() == 1
                   ? screens.front()->RewardCells().front()->Reward()->Type()
                   : Reward::Case::None;
    };
    // Both start before a frame runs, so the second has to wait its turn. The counters are
    // captured by reference and must outlive both sequences.
    start(Kit(), first);
    start(Quorite(), second);
    RunSeconds(1);
    EXPECT_EQ(shown(), Reward::Case::Item);
    EXPECT_TRUE(sequencer.SequenceIsInProgress());
    Scenes::FindComponents<RewardsViewController>().front()->Dismiss();
    RunSeconds(1);
    // The first ends with its own action and its options' completion; only then does the second show.
    EXPECT_EQ(first, 11);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(shown(), Reward::Case::Quorite);
    Scenes::FindComponents<RewardsViewController>().front()->Dismiss();
    RunSeconds(1);
    EXPECT_EQ(second, 11);
    EXPECT_FALSE(sequencer.SequenceIsInProgress());
    EXPECT_EQ(RewardScreens(), 0u);

    // A track that cannot level up shows nothing and ends at once.
    sequencer.StartSequence(Track::PLAYER_PROGRESSION_TRACK_DEFAULT);
    RunFrames(2);
    EXPECT_FALSE(sequencer.SequenceIsInProgress());
    EXPECT_EQ(RewardScreens(), 0u);
    TakeErrors(NO_ICONS);
}

} // namespace
} // namespace Tavro
