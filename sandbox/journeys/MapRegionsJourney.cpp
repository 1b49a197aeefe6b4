#include "di/Container.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "map/api/regions/IVoronoiTileManager.h"
#include "map/avatar/PlayerAvatarPositionTracker.h"
#include "map/regions/cells/VoronoiTile.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/device/feedback/DeviceAudio.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/map/Spawns.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Sandbox {

namespace {

/// A brisk walk, below the speed at which spawns stop.
constexpr double WALKING_METRES_PER_SECOND = 6;

Ref<Tavro::PlayerAvatarPositionTracker> TheTracker()
{
    const Ref<Container> map = FirstLaunch::TheMapsContext();
    return map ? map->TryResolve<Tavro::PlayerAvatarPositionTracker>() : nullptr;
}

/// What the avatar's crossings of region borders say, in order.
struct Crossings final : Tavro::ISignalListener<Tavro::PlayerAvatarDidExitRegionSignal>,
                         Tavro::ISignalListener<Tavro::PlayerAvatarWillEnterRegionSignal>,
                         Tavro::ISignalListener<Tavro::PlayerAvatarDidEnterRegionSignal> {
    void OnSignalFired(const Tavro::PlayerAvatarDidExitRegionSignal& signal) override
    {
        heard.push_back("exit " + signal.RegionID);
    }
    void OnSignalFired(const Tavro::PlayerAvatarWillEnterRegionSignal& signal) override
    {
        heard.push_back("will-enter " + signal.RegionID);
    }
    void OnSignalFired(const Tavro::PlayerAvatarDidEnterRegionSignal& signal) override
    {
        heard.push_back("did-enter " + signal.RegionID);
    }
    std::vector<std::string> heard;
};

/// How often the lightning that strikes the signal posts has been heard.
long LightningHeard(Journey& journey)
{
    return std::ranges::count(journey.GetDevice().Get<DeviceAudio>().Played(), "event:/SFX/LightningStrike");
}

std::string CurrentRegion()
{
    const auto tracker = TheTracker();
    return tracker && tracker->CurrentRegionID() ? *tracker->CurrentRegionID() : std::string();
}

/// The state of the glow over the deposit of a deposit's region, once its cell is on the map.
std::string DepositGlow()
{
    for (const Ref<Tavro::VoronoiTile>& cell : Scenes::FindComponents<Tavro::VoronoiTile>()) {
        if (cell->RegionType() != Tavro::RegionDecoratorType::QuoriteDeposit)
            continue;
        if (const Ref<Transform> glow = cell->GetTransform().Find("DepositGlow"))
            return std::string(glow->GetComponent<Animator>()->CurrentState().name);
    }
    return {};
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    const std::string home = MapObjects::RegionAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude).Id;
    journey.WaitFor("the avatar in its home region", [&] { return CurrentRegion() == home; });
    journey.Screenshot("home-region");

    // A revealed Quorite deposit west of the phone: its cell raises a glow over the deposit's crystals.
    Spawns::PlaceADeposit(journey.GetServer(), DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude,
                          {.northMetres = 0, .eastMetres = -75});
    journey.WaitFor("the deposit's glow", [] { return DepositGlow() == "Glowing"; });
    journey.RunSeconds(1);
    journey.Screenshot("deposit");

    // North across the border into the next cell, at a walk, to its centre.
    const uint64_t homeCell = MapObjects::CellAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude);
    const uint64_t northCell = MapObjects::NorthOf(homeCell);
    const std::pair<double, double> path[] = {MapObjects::CentreOf(homeCell), MapObjects::CentreOf(northCell)};
    Crossings crossings;
    const Ref<Tavro::SignalBus> bus = Geodes::TheMapsBus();
    bus->AddListener<Tavro::PlayerAvatarDidExitRegionSignal>(crossings);
    bus->AddListener<Tavro::PlayerAvatarWillEnterRegionSignal>(crossings);
    bus->AddListener<Tavro::PlayerAvatarDidEnterRegionSignal>(crossings);
    journey.Walk(path, WALKING_METRES_PER_SECOND);
    const std::string next = MapObjects::Region(northCell).Id;
    journey.WaitFor("the avatar in the region to the north", [&] { return CurrentRegion() == next; });
    journey.WaitFor("the entry to be told", [&] { return crossings.heard.size() >= 3; });
    bus->RemoveListener<Tavro::PlayerAvatarDidExitRegionSignal>(crossings);
    bus->RemoveListener<Tavro::PlayerAvatarWillEnterRegionSignal>(crossings);
    bus->RemoveListener<Tavro::PlayerAvatarDidEnterRegionSignal>(crossings);
    journey.Expect(TheTracker()->PreviousRegionID() == home, "the home region to be the one left");
    const std::vector<std::string> expected = {"exit " + home, "will-enter " + next, "did-enter " + next};
    journey.Expect(crossings.heard == expected, "the border to be told as exit, will-enter, did-enter, not: "
                                                    + fmt::format("{}", fmt::join(crossings.heard, ", ")));
    FirstLaunch::WaitForTheBuddyBesideTheAvatar(journey);
    journey.Screenshot("next-region");

    // The lightning that strikes the region's signal post is heard while the player is in the region.
    const long heard = LightningHeard(journey);
    journey.WaitFor("the lightning on the post of the region to be heard",
                    [&] { return LightningHeard(journey) > heard; });
}

const Script SCRIPT("Walks the avatar from its region across the border into the next", &Play);

} // namespace

} // namespace Sandbox
