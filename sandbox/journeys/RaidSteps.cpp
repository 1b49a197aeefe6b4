#include "sandbox/journeys/RaidSteps.h"

#include "engine/scene/Scene.h"
#include "map/regions/RegionState.h"
#include "map/regions/state/RegionStateManager.h"
#include "protocol/combatv2/CombatV2.h"
#include "raid/map/MapRegionRaidPOI.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/server/features/MapObjects.h"
#include "sandbox/server/features/ServedSettings.h"
#include "ui/modals/MultipageAlertModalViewController.h"

namespace Sandbox::RaidSteps {

Ref<Tavro::MapRegionRaidPOI> TheRaid()
{
    const Ref<Tavro::MapRegionRaidPOI> poi = Scenes::FindComponent<Tavro::MapRegionRaidPOI>();
    return poi && poi->RaidData() ? poi : nullptr;
}

void OpenRaids(Server& server)
{
    // With beacons off the server marks the home region visited, and the client claims it at once. Raids open at a
    // level that a new player has not reached: this server opens them at once.
    auto settings = server.State<ServedSettings>();
    settings->values.GlobalFeatureGateSettings.Mutable().EnableBeacons = false;
    settings->values.PlayerGameFeatureGateSettings.Mutable().RaidMinLevel = 1;
}

void PlayToTheRaid(Journey& journey)
{
    OpenRaids(journey.GetServer());
    ReachTheRaid(journey);
}

void ReachTheRaid(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    const std::string home = MapObjects::RegionAt(DeviceLocation::HOME_LATITUDE, DeviceLocation::HOME_LONGITUDE).Id;
    journey.WaitFor("the home region claimed", [&] {
        Tavro::RegionState state = Tavro::RegionState::None;
        const auto states = MapScreen::Resolve<Tavro::RegionStateManager>();
        return states && states->TryGetRegionState(home, state) && state == Tavro::RegionState::Claimed;
    });
    journey.WaitFor("the raid's point of interest on the home region", [] { return TheRaid() != nullptr; });
    journey.Expect(TheRaid()->RaidStatus() == Tavro::MapRaidState::Active, "the raid to be open");
    journey.WaitFor("the raid in reach", [] { return TheRaid()->IsInteractable(); });
}

void OpenPreRaid(Journey& journey)
{
    journey.Tap("RegionInfo/Strip");
    journey.WaitForText("Join a team");
}

void MakePrivateLobby(Journey& journey)
{
    journey.Tap("Make a private lobby");
    journey.WaitForText("Use your daily raid pass?");
    journey.Tap("Use pass");
    journey.WaitForText("Your private lobby");
    journey.Tap("OK");
    journey.WaitForNoText("Your private lobby");
}

void WaitForTheFirstTurn(Journey& journey)
{
    journey.WaitFor("the first floor's fight", [] { return Combat::IsInFight(); });
    journey.WaitFor("the first turn",
                    [] { return Combat::ScreenState() == Protos::CombatV2::CombatV2Proto_CombatState::PICK_MOVE; });
    journey.RunSeconds(0.5);
    if (Scenes::FindComponent<Tavro::MultipageAlertModalViewController>()) {
        journey.WaitForText("Your ultimate");
        journey.Tap("Got it");
    }
}

} // namespace Sandbox::RaidSteps
