#include "combat/screens/CombatResultsViewController.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Scrutiny.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "widgets/xp/XpBoostBar.h"

#include <algorithm>

namespace Sandbox {

namespace {

/// A fight in which the player only recharges, loses, and is back on the map once the defeat has been shown.
void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    // The buddy comes into the fight worn down to a fifth of its health, so that the enemy wins in a few turns.
    {
        Server& server = journey.GetServer();
        const auto account = server.GetAccount(server.AccountIds().at(0)); // locked until the block ends
        constexpr auto BUDDY = Protos::Common::Character::CHARACTER_KESTRIN;
        const std::optional<RobotHealth> health = RobotHealthOf(server, *account, BUDDY);
        journey.Expect(health.has_value(), "the new player to own the buddy");
        SetRobotHealth(server, *account, BUDDY, float(health->maximum) / 5);
    }
    Combat::OpenPreCombat(journey);
    Combat::StartFight(journey, false);
    Combat::FightToTheEnd(journey, Combat::Style::Recharge, false);
    journey.WaitFor("the results", [] { return bool(Scenes::FindComponent<Tavro::CombatResultsViewController>()); });
    journey.WaitForText("Defeat");
    // A loss still gives the player a little XP, which its bar counts up to with its last layer; the buddy gets none.
    journey.WaitFor("the player's XP counter to count up to what the loss gave", [] {
        const auto bars = Scenes::FindComponents<Tavro::XpBoostBar>();
        return std::ranges::any_of(
            bars, [](const Ref<Tavro::XpBoostBar>& bar) { return bar->IsComplete() && bar->ShownXp() != "0"; });
    });
    // With nothing but XP to collect, the defeat hands its rewards on once the bars are full and closes at once, so
    // that it never stands still: it is pictured at that moment, before it closes.
    const std::vector<std::string> faults = Scrutiny::FaultsOnScreen();
    journey.Expect(faults.empty(), fmt::format("the defeat to look right: {}", fmt::join(faults, "; ")));
    journey.ScreenshotInMotion("defeat");
    journey.WaitFor("the map again", [] { return FirstLaunch::IsOnTheMap() && !Combat::IsInFight(); });
    journey.WaitFor("the results to close",
                    [] { return !Scenes::FindComponent<Tavro::CombatResultsViewController>(); });
    journey.RunSeconds(1);
    journey.Screenshot("map");
}

const Script SCRIPT("Loses a fight", &Play);

} // namespace

} // namespace Sandbox
