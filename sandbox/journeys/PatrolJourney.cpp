/*
 * Places one walking patrol on the server near the player's home position, checks that its model
 * moves on the client's map, then taps it and expects the pre-combat screen. The same id ties the
 * steps together: the server places it, ThePatrol looks it up, and the selection signal has to
 * report it. The debug option has to be on before the patrol is awaited, since the wait needs a
 * model. The tap's result is read in two places, from a signal listener and from the screen that
 * opens.
 */
#include "combat/precombat/PreCombatViewController.h"
#include "core/options/GameOptions.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "map/regions/patrols/MapEnemyPatrolsManager.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/server/features/map/Spawns.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Sandbox {

namespace {

constexpr int64_t PATROL = 31;
/// The first stop outlasts the map's next query of its objects, walking slowly to the second, where it stands.
const std::vector<Spawns::Stop> STOPS = {
    {.offset = {.northMetres = 60, .eastMetres = -50}, .arriveSeconds = -1, .leaveSeconds = 90},
    {.offset = {.northMetres = 60, .eastMetres = 50}, .arriveSeconds = 90, .leaveSeconds = 150},
};

/// Notes the patrols that the map's taps select.
struct Selections final : Tavro::ISignalListener<Tavro::PatrolDidSelectSignal> {
    void OnSignalFired(const Tavro::PatrolDidSelectSignal& signal) override { selected.push_back(signal.PatrolId); }
    std::vector<int64_t> selected;
};

Ref<Tavro::IMapPatrolCharacter> ThePatrol()
{
    // Looked up afresh on each call. The result is null while the scene has no patrol manager, so
    // a waiting caller has to test it.
    const auto patrols = Scenes::FindComponent<Tavro::MapEnemyPatrolsManager>();
    return patrols ? patrols->TryGetPatrol(PATROL) : nullptr;
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    // Roaming patrols show their models only with the local option on.
    Contexts::Root()->Resolve<Tavro::GameOptions>()->CurrentOptions().DebugShowPatrols = true;
    // Both stops lie 60 metres north of home, one 50 metres west and the other 50 metres east, so
    // the path is 100 metres long.
    Spawns::PlaceAPatrol(journey.GetServer(), DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude, PATROL,
                         Combat::ENEMY, STOPS);
    journey.WaitFor("the patrol walking its path", [] {
        const auto patrol = ThePatrol();
        // The patrol can be known before it has a model, so both are tested before the walk. The
        // lines after this wait dereference them without a test and rely on it.
        return patrol && patrol->MapPatrolCharacterObject() && patrol->MapPatrolCharacterObject()->IsWalking();
    });
    const Vector3 start = ThePatrol()->MapPatrolCharacterObject()->GetTransform().Position();
    journey.RunSeconds(3);
    const Vector3 later = ThePatrol()->MapPatrolCharacterObject()->GetTransform().Position();
    journey.Expect((later - start).Length() > 0, "the patrol to move along its path");
    journey.Expect(ThePatrol()->CurrentRegionId() == Spawns::PatrolRegionId(PATROL, 0),
                   "the patrol to walk from its first region");
    journey.Screenshot("walking");
    journey.Expect(MapScreen::IsNearTheAvatar(ThePatrol()->MapPatrolCharacterObject()->GetTransform()),
                   "the avatar to count the walking patrol as near");

    // A tap on the walking patrol opens its fight's pre-combat screen.
    Selections selections;
    // Listening starts before the tap, or a selection fired at once would be missed. The listener
    // is a local, so it is removed again below.
    Geodes::TheMapsBus()->AddListener<Tavro::PatrolDidSelectSignal>(selections);
    // The patrol keeps walking, so its place on screen is worked out right before the tap, at a
    // point 2.4 units above the model's origin.
    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(
        ThePatrol()->MapPatrolCharacterObject()->GetTransform().Position() + Vector3{0, 2.4f, 0});
    journey.TapAt({onScreen.x, onScreen.y});
    journey.WaitFor("the patrol's selection", [&] { return !selections.selected.empty(); });
    Geodes::TheMapsBus()->RemoveListener<Tavro::PatrolDidSelectSignal>(selections);
    // Comparing the whole list checks the id and the count together: {31, 31} would fail.
    journey.Expect(selections.selected == std::vector<int64_t>{PATROL}, "the patrol selected once");
    journey.WaitFor("the pre-combat screen",
                    [] { return !Scenes::FindComponents<Tavro::PreCombatViewController>().empty(); });
    journey.WaitForText("Fight");
    journey.RunSeconds(1);
    journey.Screenshot("pre-combat");
}

const Script SCRIPT("With the patrols' debug option on, an enemy patrol walks between two regions near the player, "
                    "and a tap on it opens the pre-combat screen",
                    &Play);

} // namespace

} // namespace Sandbox
