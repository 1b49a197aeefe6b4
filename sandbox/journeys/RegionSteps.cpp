/*
 * Drives the phone, the screen and the sandbox server through the claiming of a neighbouring
 * region, and checks the result on both the client and the server. The helpers at the top read the
 * client's own state through the map's container and the scene, and give an empty answer while
 * something is not there yet, so the waits can poll them from the start. The steps build on each
 * other: the claim gives the region's id, the details open from its strip, the point of interest
 * and the rewards are reached from the details, and closing them leads back to the strip.
 */
#include "sandbox/journeys/RegionSteps.h"

#include "di/Container.h"
#include "engine/graphics/Texture.h"
#include "engine/routine/Task.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/RawImage.h"
#include "inventory/rewards/RewardsViewController.h"
#include "map/api/regions/IVoronoiTileManager.h"
#include "map/api/regions/RegionState.h"
#include "map/avatar/PlayerAvatarPositionTracker.h"
#include "map/regions/cells/VoronoiTile.h"
#include "map/regions/details/MapRegionDetailsViewController.h"
#include "map/regions/info/MapRegionInfoView.h"
#include "map/regions/state/RegionStateManager.h"
#include "protocol/core/Rpc.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/map/Regions.h"
#include "ui/images/RawImageView.h"
#include "ui/kit/UITextView.h"
#include "widgets/lootbox/LootBoxViewController.h"

#include <array>
#include <cmath>

namespace Sandbox::RegionSteps {

namespace {

constexpr double WALKING_METRES_PER_SECOND = 6;
constexpr const char* DETAILS_TIP = "Amplified region";
// Both the details and the point of interest show this text, so the waits look for the screens'
// controllers as well.
constexpr const char* DETAILS = "A place where robots gather";

// Gives None while there is no map container or state manager, so a wait on a later state simply
// goes on polling.
Tavro::RegionState StateOf(const std::string& regionID)
{
    const Ref<Container> map = FirstLaunch::TheMapsContext();
    const auto states = map ? map->TryResolve<Tavro::RegionStateManager>() : nullptr;
    Tavro::RegionState state = Tavro::RegionState::None;
    if (states)
        states->TryGetRegionState(regionID, state);
    return state;
}

// Empty while the map, its tracker or the avatar's current region is missing.
std::string CurrentRegion()
{
    const Ref<Container> map = FirstLaunch::TheMapsContext();
    const auto tracker = map ? map->TryResolve<Tavro::PlayerAvatarPositionTracker>() : nullptr;
    return tracker && tracker->CurrentRegionID() ? *tracker->CurrentRegionID() : std::string();
}

bool AreDetailsOpen()
{
    return !Scenes::FindComponents<Tavro::MapRegionDetailsViewController>().empty();
}

/// Whether every picture under the object shows the region's picture that the server drew, in its own shape and
/// filling its frame.
bool ShowsTheRegionsPicture(const Component& owner)
{
    const auto views = owner.GetComponentsInChildren<Tavro::RawImageView>();
    // The check for empty comes first because all_of holds for an empty list, which would pass an
    // object without pictures.
    return !views.empty() && std::ranges::all_of(views, [](const Ref<Tavro::RawImageView>& view) {
        const Ref<Texture>& picture = view->Raw().GetTexture();
        if (!picture || picture->Width() != Regions::PICTURE_WIDTH || picture->Height() != Regions::PICTURE_HEIGHT)
            return false;
        const Vector2 shown = RectTransform::Of(*view).Size();
        const Vector2 frame = RectTransform::RectOf(view->GetSceneObject().ParentObject()).Size();
        // Cross-multiplied to compare the two ratios without dividing: the height may be off by
        // less than one unit. A 200 by 100 picture shown at 300 by 150 gives 0 and passes; at 300
        // by 151 it gives 200, which is not below 200, and fails.
        const bool keepsShape = std::abs(shown.x * picture->Height() - shown.y * picture->Width()) < picture->Width();
        // The picture may reach past its frame but not fall short by more than half a unit. In a
        // 300 by 100 frame, a picture of 2 to 1 passes at 300 by 150 and fails at 200 by 100.
        return keepsShape && shown.x >= frame.x - 0.5F && shown.y >= frame.y - 0.5F;
    });
}

Ref<Tavro::MapRegionPOIModalViewController> ThePointOfInterest()
{
    const auto modals = Scenes::FindComponents<Tavro::MapRegionPOIModalViewController>();
    return modals.empty() ? nullptr : modals.front();
}

} // namespace

// The id comes from the server's map and is compared with the ids the client reports, so both
// sides must name regions alike.
std::string Home()
{
    return MapObjects::RegionAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude).Id;
}

std::string ClaimTheRegionToTheNorth(Journey& journey)
{
    const std::string home = Home();
    // Home's own claim has to be over before the claims are counted below, or it could pass for
    // the northern region's.
    journey.WaitFor("the home region claimed", [&] { return StateOf(home) == Tavro::RegionState::Claimed; });

    const uint64_t homeCell = MapObjects::CellAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude);
    const uint64_t northCell = MapObjects::NorthOf(homeCell);
    const std::string next = MapObjects::Region(northCell).Id;
    journey.Expect(StateOf(next) == Tavro::RegionState::Covered, "the region to the north to be covered");
    const int claims = journey.GetServer().Count(Protos::Method::CLAIM_GAME_REGION);
    // The cell's mask blends into claimed over several frames (its red is the claimed part), as the map shows it.
    const auto cell = [&] {
        // Looked up afresh on each call, and null until the map has a tile for the region.
        const Ref<Container> map = FirstLaunch::TheMapsContext();
        const auto tiles = map ? map->TryResolve<Tavro::IVoronoiTileManager>() : nullptr;
        return tiles ? tiles->TryGetTile(next).As<Tavro::VoronoiTile>() : nullptr;
    };
    int blending = 0;
    const auto sample = [&] {
        const auto tile = cell();
        // Adds one for a look that finds red strictly between 0 and 1: looks at 0, 0.3, 0.7 and 1
        // add 2, while a jump from 0 to 1 adds nothing.
        blending += tile && tile->CurrentStateMask().x > 0 && tile->CurrentStateMask().x < 1;
    };
    // Up to its signal post at the centre, near enough to collect what it holds, looking at the cell on every frame.
    journey.Walk(std::array{MapObjects::CentreOf(homeCell)}, WALKING_METRES_PER_SECOND);
    const auto [northLatitude, northLongitude] = MapObjects::CentreOf(northCell);
    // The walk runs as a task beside the wait below, which leaves the journey free to sample the
    // mask on the way.
    const Task<> walk = journey.GetDevice().Location().WalkTo(northLatitude, northLongitude, WALKING_METRES_PER_SECOND);
    journey.WaitFor("the phone at the centre of the region to the north", [&] {
        sample();
        return !walk.IsRunning();
    });
    // The phone's arrival is not the avatar's, so the avatar's region is awaited separately.
    journey.WaitFor("the avatar in the region to the north", [&] { return CurrentRegion() == next; });
    journey.WaitFor("the region to the north claimed", [&] {
        sample();
        return StateOf(next) == Tavro::RegionState::Claimed;
    });
    // The region's state can already be Claimed while the mask is still blending, so the mask has
    // a wait of its own.
    journey.WaitFor("its cell's mask claimed", [&] {
        sample();
        const auto tile = cell();
        return tile && tile->CurrentStateMask() == Vector4(1, 1, 1, 0);
    });
    journey.Expect(blending >= 2, fmt::format("the mask to blend over frames, not jump ({} between)", blending));
    journey.Expect(journey.GetServer().Count(Protos::Method::CLAIM_GAME_REGION) == claims + 1, "one claim");
    // The strip names the region and shows its picture, which fills the strip's frame in the picture's own shape.
    journey.WaitForText(Regions::NameOf(next));
    journey.WaitFor("the region's picture on the strip", [] {
        const auto strips = Scenes::FindComponents<Tavro::MapRegionInfoView>();
        return !strips.empty() && ShowsTheRegionsPicture(*strips.front());
    });
    return next;
}

bool OpenTheDetails(Journey& journey, const std::string& region)
{
    // The strip must name this region before the tap, or another region's details could open.
    journey.WaitForText(Regions::NameOf(region));
    journey.Tap("RegionInfo/Strip");
    journey.WaitFor("the region's details", &AreDetailsOpen);
    // The details' tip, the first time they open.
    const bool hasTip = FirstLaunch::ConfirmTheTipIfItComes(journey, DETAILS_TIP);
    journey.WaitForText(DETAILS);
    return hasTip;
}

void OpenThePointOfInterest(Journey& journey, const std::string& region)
{
    journey.Tap("Picture");
    journey.WaitFor("the point of interest", [] { return ThePointOfInterest() != nullptr; });
    journey.WaitForText(DETAILS);
    // Only texts under the modal are searched, as the region's name also stands on the strip.
    const auto texts = ThePointOfInterest()->GetComponentsInChildren<Nerin::UITextView>();
    journey.Expect(
        std::ranges::any_of(texts, [&](const auto& text) { return text->GetText() == Regions::NameOf(region); }),
        "the point of interest to carry the region's name");
    journey.Expect(ShowsTheRegionsPicture(*ThePointOfInterest()), "the region's picture, in its own shape");
    journey.RunSeconds(1);
    journey.Screenshot("point-of-interest");
    journey.Tap("Close");
    journey.WaitFor("the details again", [] { return ThePointOfInterest() == nullptr; });
    journey.Expect(AreDetailsOpen(), "the details under the point of interest");
}

void CollectTheRewards(Journey& journey)
{
    // Read before the tap, so that the check at the end counts only this collection.
    const int collections = journey.GetServer().Count(Protos::Method::COLLECT_POI_REWARD);
    // Collecting opens a loot box with what the point of interest gave.
    journey.Tap("Collect rewards");
    Geodes::OpenTheBox(journey, true);
    // Collect is tapped only once the reveal has finished, which also puts every reward in the
    // picture.
    journey.WaitFor("every reward to be revealed", [] {
        const auto screens = Scenes::FindComponents<Tavro::RewardsViewController>();
        return !screens.empty() && screens.front()->IsRevealSequenceFinished();
    });
    journey.RunSeconds(1);
    journey.Screenshot("rewards");
    journey.Tap("Collect");
    journey.WaitFor("the box to close", [] { return Scenes::FindComponents<Tavro::LootBoxViewController>().empty(); });
    journey.Expect(journey.GetServer().Count(Protos::Method::COLLECT_POI_REWARD) == collections + 1, "one collection");
    // Back on the details, the countdown to the next collection runs.
    journey.WaitForText("Next rewards in 04:");
    journey.Screenshot("countdown");
}

void CloseTheDetails(Journey& journey, const std::string& region)
{
    // The point of interest is closed by the same label, so it must be gone before this step.
    journey.Tap("Close");
    journey.WaitFor("the strip back", [] { return !AreDetailsOpen(); });
    journey.WaitForText(Regions::NameOf(region));
}

void WalkHome(Journey& journey)
{
    // Only the way's end matters: the walk is played in a quiet stretch's frames.
    journey.WalkQuietly(std::array{std::pair(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude)},
                        WALKING_METRES_PER_SECOND);
    const std::string home = Home();
    // The walk moves the phone; the step ends only when the avatar's tracked region is home too.
    journey.WaitFor("the avatar at home", [&] { return CurrentRegion() == home; });
}

} // namespace Sandbox::RegionSteps
