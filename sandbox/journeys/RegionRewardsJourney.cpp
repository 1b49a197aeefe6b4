#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "map/regions/poi/MapRegionPOI.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/RegionSteps.h"
#include "sandbox/server/features/ServedSettings.h"

namespace Sandbox {

namespace {

void Play(Journey& journey)
{
    // With beacons off, the server marks the region the player stands in visited, and the client reveals and claims
    // it at once.
    journey.GetServer().State<ServedSettings>()->values.GlobalFeatureGateSettings.Mutable().EnableBeacons = false;
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);

    // North into a region still covered: one batch reveals and claims it.
    const std::string next = RegionSteps::ClaimTheRegionToTheNorth(journey);
    journey.RunSeconds(1);
    journey.Screenshot("strip");
    // A tap on the strip opens its details.
    journey.Expect(RegionSteps::OpenTheDetails(journey, next), "the details' tip, the first time they open");
    journey.RunSeconds(1);
    journey.Screenshot("details");
    RegionSteps::CollectTheRewards(journey);
    RegionSteps::CloseTheDetails(journey, next);

    // A tap on the region's signal post opens its details as well.
    const auto posts = Scenes::FindComponents<Tavro::MapRegionPOI>();
    const auto post = std::ranges::find_if(posts, [&](const auto& poi) { return poi->RegionID() == next; });
    journey.Expect(post != posts.end(), "a signal post in the region to the north");
    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint((*post)->GetTransform().Position() + Vector3{0, 3, 0});
    journey.TapAt({onScreen.x, onScreen.y});
    journey.WaitForText("A place where robots gather");
    journey.RunSeconds(1);
    journey.Screenshot("details-from-post");
    RegionSteps::CloseTheDetails(journey, next);

    RegionSteps::WalkHome(journey);
    journey.RunSeconds(1);
    journey.Screenshot("home");
}

const Script SCRIPT("Walks into a covered region, which is revealed and claimed, opens its details from the strip and "
                    "collects its rewards; a tap on its signal post opens them again, and the player walks home",
                    &Play);

} // namespace

} // namespace Sandbox
