#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/boostcores/CharacterModItemSelectionViewController.h"
#include "characters/screens/BotItemSlotView.h"
#include "characters/screens/BotLoadoutViewController.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "inventory/rewards/RewardsViewController.h"
#include "inventory/rewards/RewardsViews.h"
#include "robots/art/CharacterHalvorn.h"
#include "sandbox/journeys/BoostCores.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/Rewards.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/inventory/Inventory.h"

namespace Sandbox {

namespace {

using Track = Protos::Player::PlayerProgressionTrackType;

constexpr Track ROBOT_TRACK = Track::PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN;
/// Past the 600 that the robot's third level takes.
constexpr int64_t XP_FOR_LEVEL_THREE = 650;

constexpr int32_t CHEST_UPGRADE_POINTS = 2;

/// A chest with a little of the robot's XP, something to show among the rewards, and upgrade points of its own.
Protos::Common::LootProto ChestLoot()
{
    Protos::Common::LootProto loot;
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 20}).SetXpTrack(ROBOT_TRACK);
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 1})
        .SetItem(Protos::Item::ItemType::ITEM_HEALTH_SMALL);
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = CHEST_UPGRADE_POINTS})
        .SetCurrency(Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency::UPGRADE_POINT);
    return loot;
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Server& server = journey.GetServer();
    Rewards::TapAChest(journey, ChestLoot());
    // The XP comes while the chest's box is open, so that the box's own sequence finds the level-up: on the map the
    // progression monitor would start it at once.
    const std::string accountId = server.AccountIds().at(0);
    {
        auto account = server.GetAccount(accountId);
        PlayerInventory(server, *account).SetProgression(ROBOT_TRACK, 1, XP_FOR_LEVEL_THREE);
    }
    const auto progression = Contexts::Root()->Resolve<Tavro::IPlayerProgressionManager>();
    journey.WaitFor("the robot's XP to reach the client", [&] { return progression->CanLevelUp(ROBOT_TRACK); });
    Geodes::OpenTheBox(journey);
    Rewards::WatchTheRobotLevelUp(journey, "level-up");
    journey.Expect(
        progression->TryGetProgressionInfo(ROBOT_TRACK)->CurrentLevel == 3
            || server.GetAccount(accountId)->Get<InventoryState>().progression.TryGet(int32_t(ROBOT_TRACK))->Level == 3,
        "the server to grant both levels");
    journey.Tap("Collect");

    // The robot's first level-up brings its tip over the rewards: read first, it leaves them uncovered for the picture.
    journey.WaitForText("Level up!");
    journey.Expect(FirstLaunch::ConfirmTheTipIfItComes(journey, "Level up!"), "the robot level-up's tip to close");
    Rewards::WaitForTheRewards(journey, "rewards");
    const auto cells = Scenes::FindComponents<Tavro::LootBoxRewardCell>();
    // The levels' points are the level-up's own cell; the chest's are loot, in a cell of their own.
    journey.Expect(std::ranges::count_if(cells, [](const auto& cell) { return bool(cell->ProgressionReward()); }) == 1
                       && std::ranges::count_if(cells,
                                                [](const auto& cell) {
                                                    return cell->Reward()
                                                           && cell->Reward()->Type() == Tavro::Reward::Case::Currency
                                                           && cell->Reward()->Amount() == CHEST_UPGRADE_POINTS;
                                                })
                              == 1,
                   "the levels' upgrade points once, in the level-up's own cell, and the chest's among the loot");
    journey.Tap("Upgrade a socket");
    journey.WaitFor("the rewards screen to close",
                    [] { return Scenes::FindComponents<Tavro::RewardsViewController>().empty(); });
    journey.WaitFor("the buddy's loadout", [] {
        const auto screens = Scenes::FindComponents<Tavro::BotLoadoutViewController_V2>();
        return !screens.empty() && screens.front()->BotHalvorn() && screens.front()->BotHalvorn()->GetTargetInstance();
    });
    journey.RunSeconds(1);
    journey.Screenshot("loadout");

    // The levels' upgrade points pay for the first rank of the buddy's active socket, which level 3 now allows.
    const auto upgradePoints = [&] {
        return PlayerInventory(server, *server.GetAccount(accountId)).Balance(PlayerInventory::Currency::UPGRADE_POINT);
    };
    const int32_t pointsBefore = upgradePoints();
    journey.Tap("Boost cores");
    journey.WaitFor("the sockets", [] { return bool(BoostCores::LoadoutScreen()); });
    journey.Tap("Cores");
    journey.WaitFor("three sockets", [] { return BoostCores::LoadoutScreen()->ItemSlotViews().size() == 3; });
    journey.RunSeconds(1);
    journey.TapAt(RectTransform::Of(*BoostCores::LoadoutScreen()->ItemSlotViews()[1]).ScreenRect().Center());
    journey.WaitFor("the boost cores",
                    [] { return !Scenes::FindComponents<Tavro::CharacterModItemSelectionViewController>().empty(); });
    journey.Tap("RankHeader/Upgrade");
    journey.WaitForText("You have");
    journey.RunSeconds(1);
    journey.Screenshot("socket-rank");
    // The next rank waits for a higher level: the button goes with its price, and the rest keeps its place.
    const std::optional<Rect> titleBefore = Sight::Bounds("Socket rank");
    journey.Tap("Upgrade");
    journey.WaitForText("Rank 1");
    journey.WaitFor("the rank to cost upgrade points", [&] { return upgradePoints() < pointsBefore; });
    journey.RunSeconds(1);
    journey.Expect(titleBefore && Sight::Bounds("Socket rank") == titleBefore, "the socket's screen in its place");
    journey.Screenshot("socket-ranked");
    // Closing the rank's screen refreshes the loadouts, which shows the new rank on the socket.
    journey.Back();
    journey.WaitFor("the rank in the client", [] {
        const auto sockets = BoostCores::LoadoutScreen()->ItemSlotViews();
        return sockets.size() == 3 && sockets[1]->Slot().Level == 1;
    });
    // The player looks at the new rank before going back.
    journey.RunSeconds(1);
    journey.Back();
    journey.WaitFor("the boost cores to close",
                    [] { return Scenes::FindComponents<Tavro::CharacterModItemSelectionViewController>().empty(); });
    journey.Tap("BotLoadoutViewController (Clone)/View/SafeArea/Close");
    journey.WaitFor("the overview", [] { return !BoostCores::LoadoutScreen(); });
    journey.RunSeconds(1);
}

const Script
    SCRIPT("Levels a robot up from a chest's XP: its pose, power-up and badge, its rewards, then spends the upgrade "
           "points on a socket's rank",
           &Play);

} // namespace

} // namespace Sandbox
