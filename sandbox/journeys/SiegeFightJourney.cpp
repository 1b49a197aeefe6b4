#include "combat/screens/CombatResultsViewController.h"
#include "core/scenes/ISceneManager.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "map/regions/characters/IMapCharacterData.h"
#include "map/regions/characters/MapCharacter.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/journeys/RaidSteps.h"
#include "sandbox/server/features/MapObjects.h"
#include "sandbox/server/features/Spawns.h"

namespace Sandbox {

namespace {

constexpr int64_t SPAWN_POINT = 78;
constexpr Spawns::Offset EAST_OF_THE_PHONE{.northMetres = 20, .eastMetres = 15};

Ref<Tavro::MapCharacter> TheEnemy()
{
    for (const Ref<Tavro::MapCharacter>& enemy : Scenes::FindComponents<Tavro::MapCharacter>()) {
        if (enemy->CharacterData() && enemy->CharacterData()->SpawnpointID() == SPAWN_POINT)
            return enemy;
    }
    return nullptr;
}

bool IsTappable(const Tavro::MapCharacter& enemy)
{
    const Ref<Collider> collider = enemy.GetComponent<Collider>();
    return !enemy.IsHidden() && collider && collider->IsEnabled();
}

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
        MapObjects::CentreOf(MapObjects::CellAt(DeviceLocation::HOME_LATITUDE, DeviceLocation::HOME_LONGITUDE));
    Spawns::PlaceAnEnemyInItsCell(server, latitude, longitude, Combat::ENEMY, SPAWN_POINT, EAST_OF_THE_PHONE);
    journey.WaitFor("the enemy on the map", [] { return TheEnemy() && TheEnemy()->IsInitialized(); });
    journey.RunSeconds(1);
    if (!IsTappable(*TheEnemy()))
        journey.Tap(MapScreen::PING);
    journey.WaitFor("the enemy to be tappable", [] { return IsTappable(*TheEnemy()); });
    journey.RunSeconds(1);
    const Vector3 onScreen =
        Camera::Main()->WorldToScreenPoint(TheEnemy()->GetTransform().Position() + Vector3{0, 2.4f, 0});
    journey.TapAt({onScreen.x, onScreen.y});
    journey.WaitForText("Fight");
    journey.RunSeconds(1);
    Combat::StartFight(journey, false);
    journey.Expect(IsActive(Tavro::SceneID::CombatSiege) && !IsActive(Tavro::SceneID::Combat),
                   "the fight in the siege's arena, the raid standing in the enemy's region");
    journey.Screenshot("siege");

    Combat::FightToTheEnd(journey, Combat::Style::Win, false);
    journey.WaitFor("the results", [] { return bool(Scenes::FindComponent<Tavro::CombatResultsViewController>()); });
    journey.WaitForText("Victory!");
    journey.Tap("Collect");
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
