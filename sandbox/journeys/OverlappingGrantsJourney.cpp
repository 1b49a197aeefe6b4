/*
 * Opens a chest whose sequence holds a level-up, a robot unlock and plain rewards, and starts a
 * second grant in the middle of it to check that the two take turns. The player's XP is set on the
 * server while the chest's box is already open, so the level-up belongs to the box's sequence. The
 * second grant goes straight to the client's sequencer during the level-up, and its completion
 * callback counts into a local of Play. That count has to stay 0 until the first grant is
 * collected, and end at 1.
 */
#include "account/api/progression/IPlayerProgressionManager.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "inventory/rewards/RewardsSequencer.h"
#include "inventory/rewards/RewardsViewController.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/Rewards.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "widgets/lootbox/LootBoxViewController.h"

namespace Sandbox {

namespace {

/// More than the 500 that the second level takes.
constexpr int64_t XP_FOR_LEVEL_TWO = 600;

/// A chest whose XP finds the player ready for the next level, and which unlocks a robot.
Protos::Common::LootProto ChestLoot()
{
    Protos::Common::LootProto loot;
    // These 30 XP would not reach the second level by themselves, so Play sets 600 on the server.
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 30}).SetXpTrack(Rewards::PLAYER_TRACK);
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 1})
        .SetCharacterLoadout(Protos::Common::Character::CHARACTER_IRISA);
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 1})
        .SetItem(Protos::Item::ItemType::ITEM_HEALTH_SMALL);
    return loot;
}

/// What another feature grants while the chest's sequence runs.
Tavro::LootBoxViewControllerOptions SecondGrant(int& completions)
{
    Protos::Common::LootItemProto rereviv{.Count = 3};
    rereviv.SetRereviv(true);
    // The callback holds a reference to the caller's counter, which therefore has to live until
    // the sequence has ended.
    return {{Tavro::Reward(rereviv)},
            Tavro::LootBoxType::Mission,
            Unowned([&completions] { ++completions; }),
            std::nullopt,
            Tavro::LootBoxRewardType::Mission};
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Server& server = journey.GetServer();
    Rewards::TapAChest(journey, ChestLoot());
    // The XP comes while the chest's box is open, so that the box's own sequence finds the level-up: on the map the
    // progression monitor would start it at once.
    {
        auto account = server.GetAccount(server.AccountIds().at(0));
        PlayerInventory(server, *account).SetProgression(Rewards::PLAYER_TRACK, 1, XP_FOR_LEVEL_TWO);
    }
    // Read before the level-up raises it, as PlayTheLevelUp is given the old level.
    const int32_t level = Rewards::LevelOnServer(journey, Rewards::PLAYER_TRACK);
    const auto progression = Contexts::Root()->Resolve<Tavro::IPlayerProgressionManager>();
    journey.WaitFor("the player's XP to reach the client",
                    [&] { return progression->CanLevelUp(Rewards::PLAYER_TRACK); });
    Geodes::OpenTheBox(journey);

    journey.WaitForText("Level up!");
    int secondCompletions = 0;
    const auto sequencer = Contexts::Root()->Resolve<Tavro::RewardsSequencer>();
    sequencer->StartSequence(SecondGrant(secondCompletions), {}, nullptr);
    Rewards::PlayTheLevelUp(journey, level, "level-up");
    journey.WaitForText("New robot!");
    journey.RunSeconds(0.5);
    journey.Screenshot("new-robot");
    journey.Tap("Continue");
    // The robot's screen is done but the chest's rewards are not yet collected, so a count of 1
    // here would mean that the second grant had run alongside the first.
    journey.Expect(secondCompletions == 0, "the second grant to wait for the first");
    Rewards::CollectTheRewards(journey, "first-rewards");
    journey.WaitFor("the chest's box to close",
                    [] { return Scenes::FindComponents<Tavro::LootBoxViewController>().empty(); });

    journey.WaitForText("Rereviv");
    Rewards::CollectTheRewards(journey, "second-rewards");
    journey.WaitFor("the rewards screen to close",
                    [] { return Scenes::FindComponents<Tavro::RewardsViewController>().empty(); });
    // Comparing with 1 catches a completion that ran twice as well as one that never ran.
    journey.Expect(secondCompletions == 1, "the second grant's completion to run once");
    journey.Expect(!sequencer->SequenceIsInProgress(), "no sequence to be left running");
}

const Script SCRIPT("Plays two grants that overlap, a level-up with a robot unlock and a later one, each in turn",
                    &Play);

} // namespace

} // namespace Sandbox
