#include "engine/graphics/Camera.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "inventory/rewards/RewardIconRepository.h"
#include "inventory/rewards/RewardsViewController.h"
#include "inventory/rewards/RewardsViews.h"
#include "missions/streaks/StreaksManager.h"
#include "signals/UISignals.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/RewardTemplates.h"
#include "tests/support/SignalTest.h"

namespace Tavro {

namespace {

using Protos::Common::LootItemProto;
using Tutorial = PlayerTutorialType;

/// The test binds no icon archives; the cells say so.
constexpr const char* NO_ICONS = "[Missing Assets]";

Reward Kit(int32_t amount)
{
    return Reward(Protos::Item::ItemType::ITEM_HEALTH_SMALL, amount);
}

Reward Gift()
{
    LootItemProto item{.Count = 1};
    item.SetSendOnlyGift({.Id = 7});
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
        Declare<PlayerDidTriggerTutorialModalSignal>();
        m_prompts = &GetContainer().Create<SignalRecorder<PlayerDidTriggerTutorialModalSignal>>()->signals;
    }

    Ref<RewardsViewController> Open(std::vector<LootBoxRewards> groups, std::vector<ProgressionReward> points = {})
    {
        const LootBoxViewControllerOptions options(std::make_shared<std::vector<LootBoxRewards>>(std::move(groups)),
                                                   std::move(points), {}, {}, std::nullopt);
        const auto screen = Window().Present<RewardsViewController>(
            true, Unowned([&](RewardsViewController& rewards) { rewards.Prepare(options, *options.Rewards); }));
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    std::vector<Tutorial> Prompts() const
    {
        std::vector<Tutorial> prompts;
        for (const auto& signal : *m_prompts)
            prompts.push_back(signal.PlayerTutorialType);
        return prompts;
    }

    RewardTemplates m_templates;
    std::vector<PlayerDidTriggerTutorialModalSignal>* m_prompts = nullptr;
};

TEST_F(RewardsScreenTest, CellsRevealOneAfterAnotherAndTheLastEndsTheReveal)
{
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
    screen->RevealRewards(Unowned([&] { isComplete = true; }));
    EXPECT_FALSE(screen->IsRevealSequenceFinished());
    cells[0]->OnRevealFinished();
    EXPECT_FALSE(screen->IsRevealSequenceFinished());
    EXPECT_TRUE(Prompts().empty());
    cells[1]->OnRevealFinished(); // The last cell starts: the reveal counts as finished, and the gift prompt comes.
    EXPECT_TRUE(screen->IsRevealSequenceFinished());
    EXPECT_EQ(Prompts(), std::vector{Tutorial::FirstGiftWithFriendsJit});
    cells[2]->OnRevealFinished(); // And again when it ends.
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
    ASSERT_EQ(screen->RewardCells().size(), 4u);
    EXPECT_TRUE(screen->RewardCells().back()->ProgressionReward().has_value());
    screen->RevealRewards({});
    screen->SkipRewardRevealSequence();
    EXPECT_TRUE(screen->IsRevealSequenceFinished());
    // The first check raises only the robot's prompt; later ones the gift prompt, once a group that holds a gift.
    EXPECT_EQ(Prompts(), std::vector{Tutorial::FirstBotLeveledUpJit});
    screen->RewardCells().front()->OnRevealFinished(); // Skipped cells no longer move the reveal on.
    EXPECT_EQ(Prompts().size(), 1u);
    screen->SkipRewardRevealSequence(); // Already finished: nothing more.
    EXPECT_EQ(Prompts().size(), 1u);
    TakeErrors(NO_ICONS);
    TakeErrors("AssetArchive is NULL"); // Nor the upgrade points' archive.
}

TEST_F(RewardsScreenTest, TheBackdropsCameraStillSeesTheBackdropOnceTheScreensViewHasStarted)
{
    Open({LootBoxRewards(LootBoxRewardType::Map, {Kit(1)})});
    RunSeconds(1);
    const auto environments = Scenes::FindComponents<RewardsEnvironment>();
    ASSERT_EQ(environments.size(), 1u);
    const Ref<Camera>& camera = environments.front()->GetCamera();
    EXPECT_TRUE(camera->cullingMask.Contains(environments.front()->GetSceneObject().Layer()));
    TakeErrors(NO_ICONS);
}

} // namespace
} // namespace Tavro
