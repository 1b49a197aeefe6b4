#include "combat/screens/CombatResultsViewController.h"
#include "engine/scene/Scene.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"

namespace Sandbox {

namespace {

/// A fight in which the player only recharges, loses, and is back on the map once the defeat has been shown.
void Play(Journey& journey)
{
    Combat::PlayToAFight(journey, false);
    Combat::FightToTheEnd(journey, Combat::Style::Recharge, false);
    journey.WaitFor("the results", [] { return bool(Scenes::FindComponent<Tavro::CombatResultsViewController>()); });
    journey.WaitForText("Defeat");
    journey.RunSeconds(1);
    journey.Screenshot("defeat");
    journey.WaitFor("the map again", [] { return FirstLaunch::IsOnTheMap() && !Combat::IsInFight(); });
    journey.WaitFor("the results to close",
                    [] { return !Scenes::FindComponent<Tavro::CombatResultsViewController>(); });
    journey.RunSeconds(1);
    journey.Screenshot("map");
}

const Script SCRIPT("Loses a fight", &Play);

} // namespace

} // namespace Sandbox
