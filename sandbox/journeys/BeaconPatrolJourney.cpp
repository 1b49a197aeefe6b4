#include "assets/archives/CombatArchives.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Button.h"
#include "inventory/api/IInventory.h"
#include "inventory/rewards/RewardsViewController.h"
#include "map/meshes/MapTileManager.h"
#include "map/regions/beacons/BeaconMapObjectManager.h"
#include "map/regions/beacons/BeaconVisuals.h"
#include "map/regions/beacons/screens/ActiveBeaconReplaceScreens.h"
#include "map/regions/beacons/screens/ActiveBeaconScreens.h"
#include "map/regions/beacons/screens/BeaconPatrolScreens.h"
#include "map/regions/details/MapRegionDetailsViewController.h"
#include "map/regions/poi/MapRegionPOIManager.h"
#include "map/regions/remote/RemoteRegionManager.h"
#include "map/regions/remote/RemoteRegionViewController.h"
#include "protocol/core/Rpc.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/map/Regions.h"
#include "sandbox/server/features/map/Spawns.h"
#include "widgets/lootbox/LootBoxViewController.h"

namespace Sandbox {

namespace {

/// Short enough to see a beacon's loot within the journey. The beacon itself stands its full hour, as the game's
/// texts say, and the journey waits it out quietly.
constexpr int64_t INCUBATION_MS = 5 * 1000;
constexpr int32_t BEACONS_HELD = 3;
/// An enemy that stands in the beacon's region, which its details show.
constexpr int64_t ENEMY_SPAWN_POINT = 79;

Ref<Tavro::BeaconMapObjectManager> Beacons()
{
    const Ref<Container> map = FirstLaunch::TheMapsContext();
    return map ? map->TryResolve<Tavro::BeaconMapObjectManager>() : nullptr;
}

/// The first beacon standing on the map, if any.
Ref<Tavro::BeaconMapObject> StandingBeacon()
{
    Ref<Tavro::BeaconMapObject> found;
    if (const auto beacons = Beacons())
        beacons->ForEachSpawnedObject([&found](Tavro::BeaconMapObject& beacon) {
            if (!found)
                found = &beacon;
        });
    return found;
}

bool HasLoot()
{
    const Ref<Container> root = Di::Contexts::Root();
    const auto inventory = root ? root->TryResolve<Tavro::IInventory>() : nullptr;
    if (!inventory)
        return false;
    for (const auto& [id, beacon] : inventory->Beacons()) {
        if (beacon.CanCollectRewards())
            return true;
    }
    return false;
}

Ref<Tavro::RemoteRegionManager> RemoteRegions()
{
    const Ref<Container> map = FirstLaunch::TheMapsContext();
    return map ? map->TryResolve<Tavro::RemoteRegionManager>() : nullptr;
}

/// The signal post of the region on the player's map, or on the far region's own while one is shown.
Ref<Tavro::IMapRegionPOI> SignalPost(const std::string& regionID, bool isRemote)
{
    Ref<Container> container = FirstLaunch::TheMapsContext();
    if (isRemote) {
        const auto remote = RemoteRegions();
        const auto object = remote ? remote->RemoteRegionObject(regionID) : nullptr;
        container = object ? Di::Contexts::Of(*object) : nullptr;
    }
    const auto manager = container ? container->TryResolve<Tavro::MapRegionPOIManager>() : nullptr;
    return manager ? manager->TryGetPOI(regionID) : nullptr;
}

/// Whether the far region shown builds streets of its own: tiles under its own map, not the player's.
bool FarRegionHasTiles(const std::string& regionID)
{
    const auto remote = RemoteRegions();
    const auto object = remote ? remote->RemoteRegionObject(regionID) : nullptr;
    const Ref<Container> far = object ? Di::Contexts::Of(*object) : nullptr;
    const Ref<Container> map = FirstLaunch::TheMapsContext();
    const auto tiles = far ? far->TryResolve<Tavro::MapTileManager>() : nullptr;
    return tiles && map && tiles != map->TryResolve<Tavro::MapTileManager>() && !tiles->ActiveTiles().empty();
}

/// Whether the replace screen's Use button takes a tap.
bool OffersUse()
{
    const auto screens = Scenes::FindComponents<Tavro::ActiveBeaconReplaceModalViewController>();
    if (screens.empty())
        return false;
    const auto buttons = screens.front()->GetComponentsInChildren<Button>();
    return std::ranges::any_of(buttons, [](const Ref<Button>& button) {
        return button->GetSceneObject().Name() == "Use" && button->IsInteractable();
    });
}

/// The beacon's details show its region as a map of its own; back on the player's map nothing has changed.
void ViewTheRegionFromAfar(Journey& journey, Server& server)
{
    const std::string regionID =
        MapObjects::RegionAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude).Id;
    const Ref<Tavro::IMapRegionPOI> post = SignalPost(regionID, false);
    journey.Expect(bool(post), "the region's signal post on the player's map");
    const int reveals = server.Count(Protos::Method::REVEAL_GAME_REGION);
    const int claims = server.Count(Protos::Method::CLAIM_GAME_REGION);

    journey.Tap("More/View");
    journey.WaitFor("the far region's own signal post", [regionID] { return bool(SignalPost(regionID, true)); });
    journey.WaitFor("the far region's own streets", [regionID] { return FarRegionHasTiles(regionID); });
    journey.WaitForText("Back to my map");
    journey.RunSeconds(1);
    journey.Screenshot("beacon-far-region");
    journey.Expect(SignalPost(regionID, true).Get() != post.Get(), "a signal post of the far region's own");
    journey.Expect(SignalPost(regionID, false).Get() == post.Get(), "the player's map keeps its signal post");
    // Seen from afar, the region is neither revealed nor claimed again, and no screen of the player's map opens.
    journey.Expect(Scenes::FindComponents<Tavro::MapRegionDetailsViewController>().empty(), "no region details");

    journey.Tap("Back to my map");
    journey.WaitFor("the far region to go", [] {
        const auto remote = RemoteRegions();
        return remote && !remote->IsViewingRemoteRegion()
               && Scenes::FindComponents<Tavro::RemoteRegionViewController>().empty();
    });
    journey.Expect(SignalPost(regionID, false).Get() == post.Get(), "the player's map unchanged");
    journey.Expect(server.Count(Protos::Method::REVEAL_GAME_REGION) == reveals
                       && server.Count(Protos::Method::CLAIM_GAME_REGION) == claims,
                   "no region revealed or claimed from afar");
    journey.WaitForText("Collected");
    journey.Screenshot("beacon-details-again");
}

void Play(Journey& journey)
{
    Server& server = journey.GetServer();
    server.State<Regions::BeaconTimes>()->incubationMs = INCUBATION_MS;
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    PlayerInventory(server, *server.GetAccount(server.AccountIds().at(0)))
        .SetItems(Regions::PATROL_BEACON_ITEM, BEACONS_HELD);

    // Patrol on: the start screen counts the beacons held, and the first one goes up in the region the player stands
    // in. It comes out of the avatar, flies to the region's centre and settles there.
    journey.WaitForText("Patrol");
    journey.RunSeconds(31); // the next inventory delta brings the beacons
    journey.Tap("Hud/MapView/View/SafeArea/Patrol");
    // The beacons' tip, the first time: two pages over the start screen.
    journey.WaitForText("A beacon stands in a region for an hour");
    journey.Tap("Next");
    journey.WaitForText("On patrol, a beacon goes up");
    journey.Screenshot("beacons-tip");
    journey.Tap("Confirm");
    journey.WaitForText("Start patrol");
    journey.WaitForText("x3");
    journey.Screenshot("patrol-start");
    journey.Tap("Start patrol");
    journey.WaitFor("a beacon on the map", [] { return bool(StandingBeacon()); });
    journey.WaitFor("the beacon coming out of the avatar", [] {
        const auto beacon = StandingBeacon();
        return beacon && beacon->Visuals() && beacon->Visuals()->ShouldPlayPlayerDeployAnimation();
    });
    journey.RunSeconds(0.5);
    journey.Screenshot("beacon-deploy");
    journey.WaitFor("the beacon settled at the region's centre", [] {
        const auto beacon = StandingBeacon();
        return beacon && beacon->Visuals() && beacon->Visuals()->CurrentState() == Tavro::BeaconVisualsState::Patrol;
    });
    // From home the region's centre lies under the region's panel: the player walks toward it to see the beacon
    // standing there, and back.
    const Protos::Map::VertexProto centre =
        MapObjects::RegionAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude).Center.OrDefault();
    journey.GetDevice().Location().MoveTo(
        DeviceLocation::Home().Latitude + (centre.LatDegrees - DeviceLocation::Home().Latitude) * 0.6,
        DeviceLocation::Home().Longitude + (centre.LngDegrees - DeviceLocation::Home().Longitude) * 0.6);
    journey.RunSeconds(4);
    journey.Screenshot("beacon-patrol");
    journey.GetDevice().Location().MoveTo(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude);
    journey.RunSeconds(4);

    // Its loot: the server gathers it, the list shows it, and the beacon's details collect it. The details name the
    // enemy that stands in its region, with its picture and the way into the fight.
    const auto [latitude, longitude] =
        MapObjects::CentreOf(MapObjects::CellAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude));
    Spawns::PlaceAnEnemyInItsCell(server, latitude, longitude, Combat::ENEMY, ENEMY_SPAWN_POINT,
                                  {.northMetres = -20, .eastMetres = -15});
    journey.RunSeconds(40); // a poll has the server gather it, and the next delta brings it
    journey.WaitFor("the beacon's loot", &HasLoot);
    journey.Tap("Beacons");
    journey.WaitForText("Loot found");
    journey.RunSeconds(1);
    journey.Screenshot("beacons");
    // The list's sign shows the beacons' tip again, though the player has seen it.
    journey.Tap("ActiveBeacons/View/SafeArea/Info");
    journey.WaitForText("A beacon stands in a region for an hour");
    journey.Tap("Next");
    journey.Tap("Confirm");
    journey.WaitForText("Loot found");
    // The beacon's cell, by its region's name.
    journey.Tap(
        Regions::NameOf(MapObjects::RegionAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude).Id));
    journey.WaitForText("Collect");
    journey.WaitForText("Fight");
    journey.WaitFor("the enemy's picture", [] {
        const auto pictures = Scenes::FindComponents<Tavro::EnemyCharacterImageView>();
        return !pictures.empty() && pictures.front()->HasLoadedSprite();
    });
    journey.RunSeconds(1);
    journey.Screenshot("beacon-details");
    journey.Expect(Sight::LinesOf("Nocturi Soldier") == 1, "the enemy's name on one line, beside its button");
    journey.Tap("Buttons/Collect");
    Geodes::OpenTheBox(journey);
    journey.WaitFor("every reward to be revealed", [] {
        const auto screens = Scenes::FindComponents<Tavro::RewardsViewController>();
        return !screens.empty() && screens.front()->IsRevealSequenceFinished();
    });
    journey.Screenshot("beacon-loot");
    journey.Tap("Collect");
    journey.WaitFor("the box to close", [] { return Scenes::FindComponents<Tavro::LootBoxViewController>().empty(); });
    journey.Expect(server.Count(Protos::Method::COLLECT_BEACON_REWARDS) == 1, "one collection");
    journey.WaitForText("Collected");

    ViewTheRegionFromAfar(journey, server);

    // The other kinds of beacon that could stand in its place, with how many the player holds of each.
    journey.Tap("Replace");
    journey.WaitForText("Another beacon");
    journey.Tap("Large Beacon");
    journey.WaitFor("the large beacon picked", [] {
        const auto screens = Scenes::FindComponents<Tavro::ActiveBeaconReplaceModalViewController>();
        return !screens.empty() && screens.front()->CurrentReplaceType() == Protos::Item::ItemType::ITEM_BEACON_3;
    });
    journey.RunSeconds(1);
    journey.Expect(OffersUse(), "Use offered for a kind of beacon that the player holds none of, as for any");
    journey.Screenshot("beacon-replace");
    journey.Tap("Basic Beacon");
    journey.WaitFor("Use offered for the kind that the player holds", &OffersUse);
    journey.Tap("ActiveBeaconReplaceModalViewController (Clone)/View/SafeArea/Body/Buttons/Close");
    journey.WaitFor("the replace screen to close",
                    [] { return Scenes::FindComponents<Tavro::ActiveBeaconReplaceModalViewController>().empty(); });
    journey.Tap("Buttons/Close");
    journey.WaitFor("the beacon's details to close",
                    [] { return Scenes::FindComponents<Tavro::ActiveBeaconDetailViewController>().empty(); });
    journey.Back();
    journey.WaitFor("the list to close",
                    [] { return Scenes::FindComponents<Tavro::ActiveBeaconsViewController>().empty(); });

    // It expires: it plays its expiry and leaves the map.
    const Ref<Tavro::BeaconMapObject> beacon = StandingBeacon();
    journey.SetPatience(Regions::BEACON_MS / 1000.0 + 60);
    journey.WaitQuietlyFor("the beacon to expire", [beacon] { return !beacon; });
    journey.SetPatience(60);
    journey.Screenshot("beacon-gone");

    // Patrol off: the summary tells how many beacons went up.
    journey.Tap("Hud/MapView/View/SafeArea/Patrol");
    journey.WaitForText("Patrol complete");
    journey.RunSeconds(1);
    journey.Screenshot("summary");
    journey.Expect(server.Count(Protos::Method::VIEW_PLAYER_MAP_PATROL_SUMMARY) == 1, "the summary marked seen");
    journey.Tap("Done");
}

const Script SCRIPT("Goes on patrol: a beacon goes up, flies to its region's centre, gathers loot that is collected, "
                    "expires, and the patrol's summary follows",
                    &Play);

} // namespace

} // namespace Sandbox
