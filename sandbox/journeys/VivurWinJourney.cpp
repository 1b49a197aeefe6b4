#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/aiming/AttackTarget.h"
#include "ar/vivur/enemy/CombinerEnemy.h"
#include "ar/vivur/enemy/CombinerEnemyObjectManager.h"
#include "ar/vivur/screens/CombinerResultsViewController.h"
#include "ar/vivur/stations/BlasterDroneController.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "ar/vivur/turrets/AirStrike.h"
#include "core/api/state/GameState.h"
#include "core/api/state/IGameStateManager.h"
#include "di/Context.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "inventory/rewards/RewardsViewController.h"
#include "protocol/core/Rpc.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/VivurFight.h"
#include "sandbox/journeys/driver/Sight.h"

namespace Sandbox {

namespace {

using namespace VivurFight;

/// The vivur as the fight's session knows it; none once the session has ended.
auto TheVivur()
{
    const Tavro::CombinerCombatSession* session = Fights()->Session();
    return session ? session->TryGetEnemy() : nullptr;
}

int32_t TheVivursHealth()
{
    const auto vivur = TheVivur();
    return vivur ? vivur->Character().Stats().Health() : 0;
}

bool TheVivurIsStunned()
{
    const auto vivur = TheVivur();
    return vivur && vivur->IsStunned();
}

bool InState(Tavro::CombinerGameState state)
{
    return FightStates() && FightStates()->CurrentStateID() == state;
}

/// The armour plate of the vivur that carries a weak point now, none while every weak point is down.
Ref<Tavro::AttackTarget> TheWeakPoint()
{
    for (const Ref<Tavro::AttackTarget>& target : Scenes::FindComponents<Tavro::AttackTarget>())
        if (target->WeakPointIndex() && target->WeakPointHealth().value_or(0) > 0)
            return target;
    return nullptr;
}

/// Where the finger rests for the reticle to cover that part of the vivur.
Vector2 FingerOn(const std::string& part)
{
    const auto vivur = Scenes::FindComponent<Tavro::CombinerEnemy>();
    const Ref<Transform> found = vivur ? vivur->GetTransform().Find(part) : nullptr;
    return found ? FingerUnder(found->Position()) : Vector2{270, 600};
}

/// The finger rests where the reticle covers the target and the drone fires each time it is charged, until the
/// condition holds; the first shot is photographed.
void ShootUntil(Journey& journey, Vector2 finger, const char* what, const Journey::Condition& until,
                std::string_view screenshot)
{
    InputFeed::TouchDown(finger);
    journey.WaitFor("the drone's first shot", [] {
        const auto drone = Drone(true);
        return drone && drone->IsFiring() && !drone->IsCharged();
    });
    journey.RunFrames(3);
    journey.Screenshot(screenshot);
    journey.WaitFor(what, until);
    InputFeed::TouchUp(finger);
    journey.RunFrames(2);
}

void Play(Journey& journey)
{
    // A drone's shot lasts a frame or two: every frame is played.
    journey.KeepUsualFrames();
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    PlaceTheVivur(journey);
    OpenThePreFightScreen(journey);
    EnterTheFight(journey, true);
    journey.Tap("Host");
    MapTheRoomAndPlaceTheTurret(journey);

    journey.WaitFor("the vivur in the room", [] {
        const auto enemies = FromTheFight<Tavro::CombinerEnemyObjectManager>();
        return enemies && enemies->TryGetObject("vivur");
    });
    journey.WaitFor("this phone's drone", [] { return Drone(true) != nullptr; });
    journey.WaitFor("a weak point on the vivur", [] { return TheWeakPoint() != nullptr; });
    journey.WaitFor("the placed turret", [] {
        const auto stations = FromTheFight<Tavro::StationObjectManager>();
        return stations && !stations->SpawnedTurretStations().empty();
    });
    journey.RunSeconds(1);
    HoldThePhoneUpToTheVivur(journey);
    journey.Screenshot("in-combat");
    const int32_t fullHealth = TheVivursHealth();

    // The player holds the reticle on the glowing weak point: the drone's shots break it, and the vivur is stunned.
    const std::string plate = TheWeakPoint()->GetSceneObject().Name();
    ShootUntil(
        journey, FingerOn("Rig/" + plate), "the vivur stunned", [] { return TheVivurIsStunned(); }, "weak-point-shot");
    journey.Expect(TheVivursHealth() < fullHealth, "the broken weak point to hurt the vivur");

    // Stunned, the vivur lets the air strike in: its button lights, and the craft flies over the vivur.
    journey.WaitFor("the air strike to light", [] { return Sight::Bounds("AirStrike/Attention").has_value(); });
    // The vivur sags and the sparks of its stun rise over its head.
    journey.RunSeconds(0.6);
    journey.Expect(TheVivurIsStunned(), "the vivur still stunned");
    journey.Screenshot("stunned");
    const int32_t beforeTheStrike = TheVivursHealth();
    const auto craft = FromTheFight<Tavro::AirStrike>();
    journey.Tap("AirStrike");
    journey.WaitFor("the strike craft over the vivur",
                    [&] { return craft->CurrentState() == Tavro::AirStrike::State::Attacking; });
    journey.Screenshot("air-strike");
    journey.WaitFor("the strike to hurt the vivur", [&] { return TheVivursHealth() < beforeTheStrike; });

    // The drone's shots at the vivur's chest finish it: the players win.
    ShootUntil(
        journey, FingerOn("Rig/Chest"), "the win", [] { return InState(Tavro::CombinerGameState::Win); },
        "finishing-shot");
    journey.WaitFor("the results",
                    [] { return static_cast<bool>(Scenes::FindComponent<Tavro::CombinerResultsViewController>()); });
    journey.RunSeconds(1);
    journey.Expect(Sight::ShowsText("Victory!"), "the win screen");
    journey.Screenshot("won");

    // The win's rewards come in a box; as it opens, their experience lifts the new player to level 2. Once they are
    // collected the player is back on the map.
    journey.Tap("Continue");
    Geodes::OpenTheBox(journey);
    journey.WaitForText("Level up!");
    journey.RunSeconds(0.5);
    journey.Screenshot("level-up");
    journey.Tap("Continue");
    journey.WaitFor("the level-up screen gone", [] { return !Sight::ShowsText("Level up!"); });
    journey.WaitForText("Collect");
    journey.WaitFor("every reward to be revealed", [] {
        const auto screens = Scenes::FindComponents<Tavro::RewardsViewController>();
        return !screens.empty() && screens.front()->IsRevealSequenceFinished();
    });
    journey.Screenshot("rewards");
    journey.Tap("Collect");
    journey.WaitFor("the map", [] {
        return Contexts::Root()->Resolve<Tavro::IGameStateManager>()->CurrentState() == Tavro::GameState::Map;
    });
    FirstLaunch::WaitForTheMap(journey);
    journey.Expect(journey.GetServer().Count(Protos::Method::GET_VIVUR_COMBAT_REWARDS) == 1, "the rewards asked once");
}

const Script SCRIPT("Hosts a vivur's fight alone and wins it: the drone breaks the weak point, the stunned vivur "
                    "takes the air strike, the drone's shots bring it down, and the rewards are collected on the way "
                    "back to the map",
                    &Play);

} // namespace

} // namespace Sandbox
