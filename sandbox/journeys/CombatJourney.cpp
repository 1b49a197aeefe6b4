#include "account/progression/XpBoostBar.h"
#include "combat/screens/CombatResultsViewController.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "inventory/IInventory.h"
#include "inventory/rewards/RewardsViewController.h"
#include "missions/streaks/StreaksMissionContainerCell.h"
#include "missions/streaks/StreaksProgressModalViewController.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObjectRpc.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Inventory.h"

namespace Sandbox {

namespace {

using Protos::Method;

/// The sandbox's daily win streak runs over five days.
constexpr size_t STREAK_DAYS = 5;
constexpr auto REPAIR_KIT = Protos::Item::ItemType::ITEM_HEALTH_SMALL;

/// A fight from the pre-combat screen to the win, its rewards with the player's and the buddy's XP, the daily win
/// streak and the loot, and back to the map.
void Play(Journey& journey)
{
    Combat::PlayToAFight(journey, true);
    const auto inventory = Contexts::Root()->Resolve<Tavro::IInventory>();
    const int32_t kits = inventory->GetItemAmount(REPAIR_KIT);
    const int turns = Combat::FightToTheEnd(journey, Combat::Style::Win, true);
    journey.Expect(turns > 1, "the fight took more than one turn");

    journey.WaitFor("the results", [] { return bool(Scenes::FindComponent<Tavro::CombatResultsViewController>()); });
    journey.WaitForText("Victory!");
    // The bars fill in layers and the counters count up with the last one, so the picture waits for both to settle.
    journey.WaitFor("both XP counters to count up to what the fight gave", [] {
        const auto bars = Scenes::FindComponents<Tavro::XpBoostBar>();
        return bars.size() == 2 && std::ranges::all_of(bars, [](const Ref<Tavro::XpBoostBar>& bar) {
                   return bar->IsComplete() && bar->ShownXp() != "0";
               });
    });
    journey.Screenshot("victory");
    journey.Tap("Collect");
    journey.WaitForText("Combat rewards");
    journey.Expect(journey.GetServer().Count(Method::TURN_IN_MISSION) > 0, "the daily win streak was turned in");
    journey.WaitForText("Win a fight every day");
    journey.WaitFor("the streak's bar with today's win", [] {
        const auto rewards = Scenes::FindComponent<Tavro::RewardsViewController>();
        const auto bar =
            rewards ? rewards->StreaksProgressModal()->GetComponentInChildren<Tavro::StreaksMissionContainerCell>()
                    : nullptr;
        return bar && bar->Notches().size() == STREAK_DAYS;
    });
    // One kit is the fight's loot, the other the streak's reward for its first day: the screen shows both as one row.
    journey.WaitFor("the won and the streak's repair kits in the bag",
                    [&] { return inventory->GetItemAmount(REPAIR_KIT) == kits + 2; });
    const auto details = journey.GetServer().Received<Method::GET_MAP_OBJECT_DETAILS>();
    journey.Expect(
        std::ranges::any_of(details, [](const auto& request) { return request.MapObjectId.starts_with("enemy-"); }),
        "the rewards asked for the details of the enemy's region");
    journey.RunSeconds(1);
    journey.Screenshot("rewards");
    journey.Tap("Collect");
    journey.WaitFor("the map again", [] { return FirstLaunch::IsOnTheMap() && !Combat::IsInFight(); });
    journey.RunSeconds(1);
    journey.Screenshot("map");
}

const Script SCRIPT("Wins a fight and collects its rewards", &Play);

} // namespace

} // namespace Sandbox
