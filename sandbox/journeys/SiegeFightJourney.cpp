/*
 * Plays to a raid, places an enemy in the cell of the phone's home, and wins the fight that
 * follows. The scene manager tells which arena was loaded, and is asked again at the end to see it
 * gone. The raid has to stand before the fight starts, as it is what brings up the siege's arena.
 */
#include "combat/screens/CombatResultsViewController.h"
#include "core/api/scenes/ISceneManager.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/RaidSteps.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/map/Spawns.h"

namespace Sandbox {

namespace {

// The enemy is placed under this number and tapped by it, so both calls must use the same one.
constexpr int64_t SPAWN_POINT = 78;
// 20 m north and 15 m east make 25 m in a straight line.
constexpr Spawns::Offset EAST_OF_THE_PHONE{.northMetres = 20, .eastMetres = 15};

bool IsActive(Tavro::SceneID scene)
{
    return Contexts::Root()->Resolve<Tavro::ISceneManager>()->IsSceneActive(scene);
}

/// An enemy that stands in the home region, where the raid stands, is fought in the siege's arena; the map comes
/// back lit once it is won.
void Play(Journey& journey)
{
    Server& server = journey.GetServer();
    RaidSteps::PlayToTheRaid(journey);
    FirstLaunch::WaitForTheTown(journey);

    const auto [latitude, longitude] =
        MapObjects::CentreOf(MapObjects::CellAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude));
    Spawns::PlaceAnEnemyInItsCell(server, latitude, longitude, Combat::ENEMY, SPAWN_POINT, EAST_OF_THE_PHONE);
    Combat::TapTheEnemy(journey, SPAWN_POINT);
    Combat::StartFight(journey, false);
    // Both scenes are checked, since an active siege alone would not rule out the ordinary arena
    // beside it.
    journey.Expect(IsActive(Tavro::SceneID::CombatSiege) && !IsActive(Tavro::SceneID::Combat),
                   "the fight in the siege's arena, the raid standing in the enemy's region");
    journey.Screenshot("siege");

    Combat::FightToTheEnd(journey, Combat::Style::Win, false);
    journey.WaitFor("the results", [] { return bool(Scenes::FindComponent<Tavro::CombatResultsViewController>()); });
    journey.WaitForText("Victory!");
    journey.Tap("Collect");
    // Two screens in a row have a "Collect" button; this wait keeps the second tap off the first
    // screen.
    journey.WaitForText("Combat rewards");
    journey.RunSeconds(2);
    journey.Tap("Collect");
    journey.WaitFor("the map again", [] { return FirstLaunch::IsOnTheMap() && !Combat::IsInFight(); });
    journey.WaitFor("the siege's arena to go", [] { return !IsActive(Tavro::SceneID::CombatSiege); });
    journey.RunSeconds(2);
    journey.Screenshot("back");
}

const Script SCRIPT("Wins a fight against an enemy standing in the home region, where a raid stands, in the siege's "
                    "arena, and comes back to the lit map",
                    &Play);

} // namespace

} // namespace Sandbox
