#include "engine/scene/Scene.h"
#include "map/regions/patrols/MapPatrolCharacterObject.h"
#include "map/regions/titans/MapVivurManager.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/server/features/map/Spawns.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

#include <fmt/format.h>

#include <optional>
#include <set>

namespace Sandbox {

namespace {

constexpr int64_t TITAN = 400;
/// Where the player stands: on a long north-south street of the town, so that from most of the ground where the buddy
/// roams it sees the titan's first stop down the street with no building in the way.
constexpr Spawns::Offset SQUARE = {.northMetres = 200, .eastMetres = 0};
/// The first stop outlasts the map's next query of its objects and the buddy's roam up to the titan, which goes up to
/// it only from where no building stands in its way: a buddy that roams in a side street behind a block may take a
/// few minutes to come out of it. Then the titan walks 6 s to each stop and stands there 6 s. The stops lie south of
/// the player, where the map is open between the player and the buttons at the foot (to the north the region card would
/// hide the titan), and their regions only touch.
const std::vector<Spawns::Stop> STOPS = {
    {.offset = {.northMetres = -130, .eastMetres = 0}, .arriveSeconds = -1, .leaveSeconds = 300},
    {.offset = {.northMetres = -60, .eastMetres = -50}, .arriveSeconds = 306, .leaveSeconds = 312},
    {.offset = {.northMetres = -60, .eastMetres = 15}, .arriveSeconds = 318, .leaveSeconds = 350},
};

/// A little more than the 8 units short of an enemy where the buddy stops to threaten it.
constexpr float THREAT_REACH = 9;

/// Notes where the buddy first threatens.
struct Threats final : Tavro::ISignalListener<Tavro::DidBuddyBotThreatenSignal> {
    void OnSignalFired(const Tavro::DidBuddyBotThreatenSignal& signal) override
    {
        if (!first)
            first = signal.ThreatenPosition;
    }
    std::optional<Vector3> first;
};

Ref<Tavro::MapVivurManager> Titans()
{
    return Scenes::FindComponent<Tavro::MapVivurManager>();
}

Ref<Tavro::IMapPatrolCharacter> TheTitan()
{
    const auto titans = Titans();
    return titans ? titans->TryGetPatrol(TITAN) : nullptr;
}

Ref<Tavro::MapPatrolCharacterObject> TheTitansModel()
{
    const auto titan = TheTitan();
    return titan ? titan->MapPatrolCharacterObject() : nullptr;
}

void Play(Journey& journey)
{
    DeviceLocation& phone = journey.GetDevice().Location();
    phone.MoveBy(SQUARE.eastMetres, SQUARE.northMetres);
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Spawns::PlaceATitan(journey.GetServer(), phone.Position().latitude, phone.Position().longitude, TITAN, STOPS);
    journey.WaitFor("the titan to stand in its first region", [] {
        return TheTitansModel() && TheTitan()->CurrentRegionId() == Spawns::TitanRegionId(TITAN, 0);
    });
    journey.RunSeconds(1);
    journey.Screenshot("first-region");
    journey.Expect(MapScreen::IsNearTheAvatar(TheTitansModel()->GetTransform()),
                   "the avatar to count the titan as near");
    // The buddy walks up to the titan that stands near the player, and threatens it.
    Threats threats;
    Geodes::TheMapsBus()->AddListener<Tavro::DidBuddyBotThreatenSignal>(threats);
    // Over the titan's whole first stand, so that a buddy that starts out behind a block has time to roam out of it.
    journey.SetPatience(STOPS[0].leaveSeconds - 60);
    journey.WaitFor("the buddy to threaten the titan while it stands in its first region",
                    [&] { return threats.first.has_value(); });
    journey.SetPatience(60);
    Geodes::TheMapsBus()->RemoveListener<Tavro::DidBuddyBotThreatenSignal>(threats);
    const float shortOf = Distance(threats.first->WithY(0), TheTitansModel()->GetTransform().Position().WithY(0));
    journey.Expect(shortOf < THREAT_REACH,
                   fmt::format("the buddy to threaten the titan from close by, not {} units off", shortOf));

    std::set<std::string> regions;
    bool walked = false;
    // The titan leaves its first stop at its set time, however soon the buddy came up to threaten it.
    journey.SetPatience(STOPS[1].arriveSeconds + 10);
    for (size_t stop = 1; stop < STOPS.size(); ++stop) {
        journey.WaitFor("the titan to walk on", [&] {
            walked = walked || (TheTitansModel() && TheTitansModel()->IsWalking());
            if (!TheTitan()->CurrentRegionId().empty())
                regions.insert(TheTitan()->CurrentRegionId());
            return TheTitan()->CurrentRegionId() == Spawns::TitanRegionId(TITAN, stop)
                   && !TheTitansModel()->IsWalking();
        });
        journey.Screenshot(stop == 1 ? "second-region" : "third-region");
    }
    journey.SetPatience(60);
    journey.Expect(walked, "the titan to stride between its regions");
    journey.Expect(regions.size() == STOPS.size(), "the titan to have crossed three regions");
}

const Script SCRIPT("A titan walks through three regions near the player, standing in each and striding between them; "
                    "the buddy walks up to it and threatens it",
                    &Play);

} // namespace

} // namespace Sandbox
