#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "inventory/screens/InventoryItemModalViewController.h"
#include "map/regions/cartridges/MapRegionCartridgeDetailsViewController.h"
#include "map/regions/poi/MapRegionPOI.h"
#include "protocol/core/Rpc.h"
#include "protocol/item/Item.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/RegionSteps.h"
#include "sandbox/server/features/core/ServedSettings.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/map/MapObjects.h"

namespace Sandbox {

namespace {

/// From the details of a claimed region: the empty slot offers the detector the player holds, which goes in with its
/// time left, and its own screen names the player as the one who installed it.
void InstallACartridge(Journey& journey)
{
    const int installs = journey.GetServer().Count(Protos::Method::SET_DEPLOYABLE_OBJECT);
    journey.Tap("Cartridge");
    journey.WaitForText("Geode Detector");
    journey.RunSeconds(1);
    journey.Screenshot("cartridge-picker");
    journey.Tap("Geode Detector");
    journey.Tap("Use");
    journey.WaitFor("the cartridge in its slot",
                    [] { return Scenes::FindComponents<Tavro::InventoryItemModalViewController>().empty(); });
    journey.WaitForText("Geode Detector");
    journey.Expect(journey.GetServer().Count(Protos::Method::SET_DEPLOYABLE_OBJECT) == installs + 1, "one install");
    journey.RunSeconds(1);
    journey.Screenshot("cartridge");
    journey.Tap("Cartridge");
    journey.WaitFor("the cartridge's own screen",
                    [] { return !Scenes::FindComponents<Tavro::MapRegionCartridgeDetailsViewController>().empty(); });
    journey.WaitForText("Installed by");
    journey.RunSeconds(1);
    journey.Screenshot("cartridge-details");
    journey.Tap("Close");
    journey.WaitFor("the region's details again",
                    [] { return Scenes::FindComponents<Tavro::MapRegionCartridgeDetailsViewController>().empty(); });
}

void Play(Journey& journey)
{
    // With beacons off, the server marks the region the player stands in visited, and the client reveals and claims
    // it at once.
    journey.GetServer().State<ServedSettings>()->values.GlobalFeatureGateSettings.Mutable().EnableBeacons = false;
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    // A cartridge to install, which the bag's next delta brings on the walk north.
    {
        Server& server = journey.GetServer();
        PlayerInventory(server, *server.GetAccount(server.AccountIds().at(0)))
            .SetItems(Protos::Item::ItemType::ITEM_GEODE_DETECTOR_1, 1);
    }

    // Another player's phone was heard at the centre of the region to the north a moment ago: its post shows them.
    {
        Server& server = journey.GetServer();
        const auto [latitude, longitude] = MapObjects::CentreOf(
            MapObjects::NorthOf(MapObjects::CellAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude)));
        MapObjects::Hear(server, server.EnsureAccount("google", "neighbour"), latitude, longitude);
    }

    // North into a region still covered: one batch reveals and claims it.
    const std::string next = RegionSteps::ClaimTheRegionToTheNorth(journey);
    journey.RunSeconds(1);
    // The buddy follows the walk north a few seconds behind, as it does the walk home.
    FirstLaunch::WaitForTheBuddyBesideTheAvatar(journey);
    journey.Screenshot("strip");
    // A tap on the strip opens its details.
    journey.Expect(RegionSteps::OpenTheDetails(journey, next), "the details' tip, the first time they open");
    journey.RunSeconds(1);
    journey.Screenshot("details");
    RegionSteps::OpenThePointOfInterest(journey, next);
    RegionSteps::CollectTheRewards(journey);
    InstallACartridge(journey);
    RegionSteps::CloseTheDetails(journey, next);

    // A tap on the region's signal post opens its details as well.
    const auto posts = Scenes::FindComponents<Tavro::MapRegionPOI>();
    const auto post = std::ranges::find_if(posts, [&](const auto& poi) { return poi->RegionID() == next; });
    journey.Expect(post != posts.end(), "a signal post in the region to the north");
    const Ref<Transform> others = (*post)->GetTransform().Find("Social/Others");
    journey.Expect(others && others->GetSceneObject().IsActiveInHierarchy(), "the other player's figures by the post");
    const Ref<Transform> band = (*post)->GetTransform().Find("Cartridge/Band");
    journey.Expect(band && band->GetSceneObject().IsActiveInHierarchy(), "the amplifier's band on the post");
    journey.Screenshot("post");
    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint((*post)->GetTransform().Position() + Vector3{0, 3, 0});
    journey.TapAt({onScreen.x, onScreen.y});
    journey.WaitForText("A place where robots gather");
    journey.RunSeconds(1);
    journey.Screenshot("details-from-post");
    RegionSteps::CloseTheDetails(journey, next);

    RegionSteps::WalkHome(journey);
    journey.RunSeconds(1);
    // The buddy follows the walk home a few seconds behind; the picture waits for it to catch up.
    FirstLaunch::WaitForTheBuddyBesideTheAvatar(journey);
    journey.Screenshot("home");
}

const Script SCRIPT("Walks into a covered region, which is revealed and claimed, opens its details from the strip, "
                    "looks at its point of interest and collects its rewards; a tap on its signal post opens them "
                    "again, and the player walks home",
                    &Play);

} // namespace

} // namespace Sandbox
