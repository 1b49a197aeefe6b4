/*
 * Opens the rewards screen on hand-made loot groups, drives its reveal and checks the cells,
 * tutorial prompts, buttons, streak modal and backdrop that come of it. The fixture's constructor
 * sets up the services, and Open then presents the screen and waits out its fade before a test
 * touches it. From there a test calls RevealRewards and plays the part of the animations itself,
 * by calling OnRevealFinished on a cell or by skipping the sequence. Tutorial prompts are read
 * back from a signal recorder that fills up over the whole test. The tests close by handing
 * TakeErrors the messages that the absent assets lead to.
 */
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "characters/templates/CharacterModItemTemplates.h"
#include "engine/graphics/Camera.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "inventory/rewards/RewardIconRepository.h"
#include "inventory/rewards/RewardsViewController.h"
#include "inventory/rewards/RewardsViews.h"
#include "missions/api/MissionDetails.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "missions/streaks/StreaksManager.h"
#include "missions/streaks/StreaksProgressModalViewController.h"
#include "protocol/core/Rpc.h"
#include "signals/UISignals.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/MockNarrativeManager.h"
#include "tests/support/RewardTemplates.h"
#include "tests/support/SignalTest.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

namespace {

using Protos::Common::LootItemProto;
using Tutorial = PlayerTutorialType;

/// The test binds no icon archives; the cells say so.
constexpr const char* NO_ICONS = "[Missing Assets]";

// Two kits differ only in amount, which is what lets the screen add them up in one cell: Kit(2)
// and Kit(3) show as 5.
Reward Kit(int32_t amount)
{
    return Reward(Protos::Item::ItemType::ITEM_HEALTH_SMALL, amount);
}

// The loot that raises the gift prompt. It goes through a LootItemProto because the kind is chosen
// by which setter is called on the proto, not by an item type.
Reward Gift()
{
    LootItemProto item{.Count = 1};
    item.SetSendOnlyGift({.Id = 7});
    return Reward(item);
}

// Upgrade points as loot, which a cell reports as Reward::Case::Currency. A level-up's own points
// arrive as a ProgressionReward instead, and the screen treats the two differently.
Reward UpgradePoints(int32_t amount)
{
    LootItemProto item{.Count = amount};
    item.SetCurrency(Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency::UPGRADE_POINT);
    return Reward(item);
}

Reward Quorite(int32_t amount)
{
    LootItemProto item{.Count = amount};
    item.SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
    return Reward(item);
}

/// The rewards screen on its authored template, as the sequencer prepares and reveals it.
class RewardsScreenTest : public LoadoutScreenFixture {
protected:
    RewardsScreenTest()
    {
        GetContainer().Bind<ItemGameMasterTemplates>().WithInterfaces();
        GetContainer().Bind<RewardIconRepository>().WithInterfaces();
        GetContainer().Bind<VXStreaksService>().WithInterfaces();
        GetContainer().BindInstance<IGameMasterTemplateService>(Ref(&m_templates));
        GetContainer().Bind<StreaksManager>().WithInterfaces();
        BindWithServerTurnIns(GetContainer(), m_narrative);
        // What the buddy's loadout, which the upgrade-socket button opens, reads.
        GetContainer().Bind<ContactGameMasterTemplates>().WithInterfaces();
        GetContainer().Bind<CharacterModItemTemplates>().WithInterfaces();
        Declare<PlayerDidTriggerTutorialModalSignal, GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>>();
        // The recorder belongs to the container; m_prompts only points at its list, so Prompts
        // sees every signal recorded up to the moment it is called.
        m_prompts = &GetContainer().Create<SignalRecorder<PlayerDidTriggerTutorialModalSignal>>()->signals;
    }

    Ref<RewardsViewController> Open(std::vector<LootBoxRewards> groups, std::vector<ProgressionReward> points = {},
                                    std::optional<MissionDetails> streak = std::nullopt)
    {
        // The options hold the groups through a shared pointer, and Prepare gets both the options
        // and the groups inside them, so the two arguments cannot disagree.
        const LootBoxViewControllerOptions options(std::make_shared<std::vector<LootBoxRewards>>(std::move(groups)),
                                                   std::move(points), {}, {}, std::move(streak));
        // The callback captures the local options by reference and so has to run before Open
        // returns. It prepares the screen but does not start the reveal, which is left to the
        // test.
        const auto screen = Window().Present<RewardsViewController>(
            true, Unowned([&](RewardsViewController& rewards) { rewards.Prepare(options, *options.Rewards); }));
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    // Strips the signals to their tutorial types, in firing order. Nothing clears the list between
    // steps, so an expected value has to include the earlier prompts of the same test.
    std::vector<Tutorial> Prompts() const
    {
        std::vector<Tutorial> prompts;
        for (const auto& signal : *m_prompts)
            prompts.push_back(signal.PlayerTutorialType);
        return prompts;
    }

    RewardTemplates m_templates;
    testing::NiceMock<MockNarrativeManager> m_narrative;
    std::vector<PlayerDidTriggerTutorialModalSignal>* m_prompts = nullptr;
};

TEST_F(RewardsScreenTest, CellsRevealOneAfterAnotherAndTheLastEndsTheReveal)
{
    // Four rewards make three cells: the kits of 2 and 3 join as 5, then come the Quorite and the
    // gift from the second group.
    const auto screen = Open({LootBoxRewards(LootBoxRewardType::Map, {Kit(2), Quorite(40), Kit(3)}),
                              LootBoxRewards(LootBoxRewardType::Mission, {Gift()})});
    const auto& cells = screen->RewardCells();
    ASSERT_EQ(cells.size(), 3u);
    // Kinds highest first, equal rewards merged, the first large above the rest.
    EXPECT_EQ(cells[0]->Reward()->Amount(), 5);
    EXPECT_EQ(cells[1]->Reward()->Type(), Reward::Case::Quorite);
    EXPECT_TRUE(cells[0]->GetSceneObject().GetComponent<LootBoxRewardCellLarge>());
    EXPECT_FALSE(cells[1]->GetSceneObject().GetComponent<LootBoxRewardCellLarge>());

    bool isComplete = false;
    // The flag is tied to dismissal, not to the end of the reveal: it is still false after the
    // last cell has finished and turns true within Dismiss.
    screen->RevealRewards(Unowned([&] { isComplete = true; }));
    EXPECT_FALSE(screen->IsRevealSequenceFinished());
    // Stands in for the end of the first cell's animation. It starts the second of three cells, so
    // the last has yet to begin and no prompt is due.
    cells[0]->OnRevealFinished();
    EXPECT_FALSE(screen->IsRevealSequenceFinished());
    EXPECT_TRUE(Prompts().empty());
    cells[1]->OnRevealFinished(); // The last cell starts: the reveal counts as finished, and the gift prompt comes.
    EXPECT_TRUE(screen->IsRevealSequenceFinished());
    EXPECT_EQ(Prompts(), std::vector{Tutorial::FirstGiftWithFriendsJit});
    cells[2]->OnRevealFinished(); // And again when it ends.
    // Parentheses build a vector of two equal prompts; the braces two checks earlier build one
    // with a single element. Swapping the forms changes what is expected.
    EXPECT_EQ(Prompts(), std::vector(2, Tutorial::FirstGiftWithFriendsJit));
    EXPECT_FALSE(isComplete);
    screen->Dismiss();
    EXPECT_TRUE(isComplete);
    TakeErrors(NO_ICONS);
}

TEST_F(RewardsScreenTest, UpgradePointsPromptTheRobotLevelUpOnceAndSkippingEndsTheReveal)
{
    const auto screen = Open({LootBoxRewards(LootBoxRewardType::Map, {Kit(1), Gift()}),
                              LootBoxRewards(LootBoxRewardType::Mission, {Gift()})},
                             {ProgressionReward(Protos::Player::PlayerProgressionTrackType(101), 3)});
    // One kit, two gifts and the progression reward: 1 + 2 + 1 = 4, so the gifts of the two groups
    // are not merged. The progression cell comes last, after all the loot.
    ASSERT_EQ(screen->RewardCells().size(), 4u);
    EXPECT_TRUE(screen->RewardCells().back()->ProgressionReward().has_value());
    screen->RevealRewards({});
    screen->SkipRewardRevealSequence();
    EXPECT_TRUE(screen->IsRevealSequenceFinished());
    // The first check raises only the robot's prompt; later ones the gift prompt, once a group that holds a gift.
    EXPECT_EQ(Prompts(), std::vector{Tutorial::FirstBotLeveledUpJit});
    screen->RewardCells().front()->OnRevealFinished(); // Skipped cells no longer move the reveal on.
    // The count staying at 1 shows that the late cell callback did not run the prompt check again,
    // which would have added the gift prompt.
    EXPECT_EQ(Prompts().size(), 1u);
    screen->SkipRewardRevealSequence(); // Already finished: nothing more.
    EXPECT_EQ(Prompts().size(), 1u);
    TakeErrors(NO_ICONS);
    TakeErrors("AssetArchive is NULL"); // Nor the upgrade points' archive.
}

TEST_F(RewardsScreenTest, UpgradePointsInTheLootOfferTheBuddysLoadoutBesideTheLevelUpsOwnCell)
{
    using Track = Protos::Player::PlayerProgressionTrackType;
    // Without points among the loot the screen is dismissed; a level-up's own points do not change that.
    const auto plain = Open({LootBoxRewards(LootBoxRewardType::Map, {Kit(1)})},
                            {ProgressionReward(Track::PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN, 1)});
    EXPECT_TRUE(Find(*plain, "Collect"));
    EXPECT_FALSE(Find(*plain, "Upgrade"));
    // The first screen is closed and its fade run out before the second opens, so that the later
    // searches meet only one rewards screen.
    plain->Dismiss();
    RunSeconds(FADE_SECONDS);

    // Points among the loot keep their own cell next to the level-up's, and offer the loadout instead.
    const auto screen = Open({LootBoxRewards(LootBoxRewardType::BotLevelUp, {Kit(1), UpgradePoints(2)})},
                             {ProgressionReward(Track::PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN, 1)});
    const auto& cells = screen->RewardCells();
    // The kit, the two points as one currency cell, and the level-up. Had the points been folded
    // into the level-up, there would be two.
    ASSERT_EQ(cells.size(), 3u);
    // The null test has to come before the type test, since a cell can carry a progression reward
    // in place of loot.
    EXPECT_EQ(
        std::ranges::count_if(
            cells, [](const auto& cell) { return cell->Reward() && cell->Reward()->Type() == Reward::Case::Currency; }),
        1);
    EXPECT_TRUE(cells.back()->ProgressionReward().has_value());
    EXPECT_FALSE(Find(*screen, "Collect"));
    const Ref<SceneObject> upgrade = Find(*screen, "Upgrade");
    ASSERT_TRUE(upgrade);
    screen->RevealRewards({});
    screen->SkipRewardRevealSequence();
    // OnTap() yields the button's callable and the second pair of parentheses runs it, as a tap
    // would.
    upgrade->GetComponent<UIButton>()->OnTap()();
    EXPECT_TRUE(upgrade->GetComponent<UIButton>()->Disabled()); // One loadout, however often it is tapped.
    RunSeconds(FADE_SECONDS);
    // The reference is const and not reassigned here, so it reads as false because the screen it
    // pointed to is gone, not because the test let go of it.
    EXPECT_FALSE(screen);
    const auto loadouts = Scenes::FindComponents<BotLoadoutViewController_V2>();
    ASSERT_EQ(loadouts.size(), 1u);
    // The loadout is compared with the fixture's buddy, not with the character named by the
    // level-up.
    EXPECT_EQ(loadouts.front()->Character(), Loadouts().BuddyCharacter().Character);
    TakeErrors(NO_ICONS);
    TakeErrors("AssetArchive is NULL");
    TakeErrors("Failed loading CHARACTER_UNSET prefab"); // This player has no buddy whose model the level-up shows.
}

TEST_F(RewardsScreenTest, AMissionsStreakShowsOnceTheRevealEndsAndOnlyOnce)
{
    // The modal is reachable from the screen even while hidden, so being shown is judged by its
    // object's own active flag and not by its existence.
    const auto isShown = [](const RewardsViewController& screen) {
        return screen.StreaksProgressModal().As<StreaksProgressModalViewController>()->GetSceneObject().IsActiveSelf();
    };
    const auto plain = Open({LootBoxRewards(LootBoxRewardType::Mission, {Kit(1)})});
    plain->RevealRewards({});
    plain->SkipRewardRevealSequence();
    EXPECT_FALSE(isShown(*plain)) << "a grant of no mission has no streak";
    plain->Dismiss();
    RunSeconds(FADE_SECONDS);
    RunSeconds(0.5f);
    // A baseline taken after the plain screen has closed and settled. The later comparison with
    // asked + 1 then counts only the requests of the second screen.
    const int asked = GetServer().Count(Protos::Method::GET_STREAK_MISSIONS);

    // Two cells are needed: finishing the first starts the last, and finishing the last reports
    // the end again. With one cell the two ends could not be told apart this way.
    const auto screen = Open({LootBoxRewards(LootBoxRewardType::Mission, {Kit(1), Quorite(5)})}, {}, MissionDetails(7));
    screen->RevealRewards({});
    EXPECT_FALSE(isShown(*screen));
    const auto& cells = screen->RewardCells();
    cells[0]->OnRevealFinished(); // The last cell starts: the reveal ends the first time.
    EXPECT_TRUE(isShown(*screen));
    cells[1]->OnRevealFinished(); // And a second time, which presents nothing more.
    RunSeconds(0.5f);
    // Two reported ends but a single request, so the second end neither presents the modal anew
    // nor asks the server again.
    EXPECT_EQ(GetServer().Count(Protos::Method::GET_STREAK_MISSIONS), asked + 1);
    screen->Dismiss();
    // No time is run after Dismiss: the modal has to be hidden at once, not when the fade is over.
    EXPECT_FALSE(isShown(*screen));
    TakeErrors(NO_ICONS);
}

TEST_F(RewardsScreenTest, TheBackdropsCameraStillSeesTheBackdropOnceTheScreensViewHasStarted)
{
    Open({LootBoxRewards(LootBoxRewardType::Map, {Kit(1)})});
    // Gives the view time to start, since the camera's mask has to match the backdrop's layer
    // afterwards and not just at creation.
    RunSeconds(1);
    const auto environments = Scenes::FindComponents<RewardsEnvironment>();
    ASSERT_EQ(environments.size(), 1u);
    const Ref<Camera>& camera = environments.front()->GetCamera();
    // The layer is read from the live object rather than written down here, so the check holds for
    // whichever layer the backdrop ends up on.
    EXPECT_TRUE(camera->cullingMask.Contains(environments.front()->GetSceneObject().Layer()));
    TakeErrors(NO_ICONS);
}

} // namespace
} // namespace Tavro
