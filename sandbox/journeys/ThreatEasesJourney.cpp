#include "combat/screens/CombatResultsViewController.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "map/api/regions/RegionState.h"
#include "map/api/regions/characters/IMapCharacterData.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/characters/MapCharacter.h"
#include "map/regions/poi/MapRegionPOI.h"
#include "map/regions/state/RegionStateManager.h"
#include "map/regions/threat/MapRegionThreatManager.h"
#include "map/regions/threat/MapRegionThreatObjectSpawner.h"
#include "map/regions/threat/MapRegionThreatUIView.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObjectRpc.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/journeys/RegionSteps.h"
#include "sandbox/server/features/core/ServedSettings.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/map/Regions.h"
#include "sandbox/server/features/map/Spawns.h"
#include "ui/progress/ProgressBarUIView.h"

#include <fmt/ranges.h>

namespace Sandbox {

namespace {

using Protos::Method;
using Status = Protos::Map::UpdateRegionalThreatOutProto::Types::Status;

constexpr int64_t SPAWN_POINT = 77;
constexpr Spawns::Offset WEST_OF_THE_PHONE{.northMetres = 25, .eastMetres = -15};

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

Ref<Tavro::MapRegionThreatManager> Threats()
{
    return MapScreen::Resolve<Tavro::MapRegionThreatManager>();
}

/// The bar of the map screen that shows the threat left in the avatar's region.
Ref<Tavro::ProgressBarUIView> ThreatBar()
{
    const auto view = Scenes::FindComponent<Tavro::MapRegionThreatUIView>();
    if (!view)
        return nullptr;
    for (const Ref<Tavro::ProgressBarUIView>& bar : view->GetComponentsInChildren<Tavro::ProgressBarUIView>()) {
        if (bar->GetSceneObject().Name() == "Region")
            return bar;
    }
    return nullptr;
}

/// The region's signal post on the map.
Ref<Tavro::MapRegionPOI> PostOf(const std::string& region)
{
    for (const Ref<Tavro::MapRegionPOI>& post : Scenes::FindComponents<Tavro::MapRegionPOI>()) {
        if (post->RegionID() == region)
            return post;
    }
    return nullptr;
}

/// What the post shows of its region's threat: the objects standing about it, its pennant's state and how red the
/// ground about it is.
struct PostThreat {
    std::vector<std::string> objects;
    std::string pennant;
    float ground = -1;
};

PostThreat ThreatAt(const Tavro::MapRegionPOI& post)
{
    PostThreat shown;
    for (const auto& object : post.GetComponentsInChildren<Tavro::MapRegionThreatObject>())
        shown.objects.emplace_back(object->GetSceneObject().Name());
    if (const Ref<Transform> pennant = post.GetTransform().Find("Pennant"))
        shown.pennant = pennant->GetComponent<Animator>()->CurrentState().name;
    if (const Ref<Transform> ground = post.GetTransform().Find("ThreatGround"))
        shown.ground = ground->GetComponent<MeshRenderer>()->OwnMaterial()->GetFloat("_ThreatLevel");
    return shown;
}

/// One win is the player's target here, so that a single fight eases the threat of the region it was won in.
void Play(Journey& journey)
{
    journey.GetServer().State<Regions::ThreatTarget>()->wins = 1;
    Server& server = journey.GetServer();
    // With beacons off the player claims the regions walked into, so that an enemy standing in one spawns there.
    server.State<ServedSettings>()->values.GlobalFeatureGateSettings.Mutable().EnableBeacons = false;
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    // The server unlocks the reactive map with the player's first map query, after the map screen opened.
    journey.WaitFor("the reactive map to be on", [] { return Threats()->IsThreatEnabled(); });
    // Beyond the region of the fight, one all but overrun: its post stands among the enemy's stakes under a column
    // of smoke.
    const uint64_t fightCell =
        MapObjects::NorthOf(MapObjects::CellAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude));
    const std::string overrun = MapObjects::Region(MapObjects::NorthOf(fightCell)).Id;
    server.GetAccount(server.AccountIds().front())
        ->Get<RegionsState>()
        .threats.insert_or_assign(overrun, Regions::MAX_REGIONAL_THREAT * 9 / 10);
    // Home has a raid; the fight is in the region north of it.
    const std::string region = RegionSteps::ClaimTheRegionToTheNorth(journey);
    journey.WaitFor("the avatar's region and its threat", [&] {
        return MapScreen::Resolve<Tavro::IPlayerAvatarInfo>()->CurrentRegionID() == region
               && Threats()->CurrentRegionThreatInfo().MaxThreat > 0 && ThreatBar();
    });
    const Tavro::RegionThreatInfo before = Threats()->CurrentRegionThreatInfo();
    journey.Expect(before.Threat == Regions::MAX_REGIONAL_THREAT / 2
                       && before.MaxThreat == Regions::MAX_REGIONAL_THREAT,
                   "the avatar's region to start at half its threat");
    journey.RunSeconds(1);
    journey.Expect(!Scenes::FindComponent<Tavro::MapRegionThreatUIView>()->Hidden(),
                   "the threat bars to show once the unlock arrived");
    const float barBefore = ThreatBar()->Value();
    const float ambientBefore = RenderSettings::Current().ambientIntensity;
    journey.WaitFor("the ground about the region's post to redden by half its threat",
                    [&] { return PostOf(region) && ThreatAt(*PostOf(region)).ground == 0.5F; });
    journey.WaitFor("the overrun region's post to stand among stakes under smoke", [&] {
        return PostOf(overrun)
               && ThreatAt(*PostOf(overrun)).objects
                      == std::vector<std::string>{"ThreatStakes(Clone)", "ThreatPyre(Clone)"};
    });
    journey.RunSeconds(1.5);
    const PostThreat postBefore = ThreatAt(*PostOf(region));
    journey.Expect(postBefore.objects.empty() && postBefore.pennant == "Watch",
                   "half a threat to leave the post's pennant pale and to bring neither lanterns nor stakes");
    journey.Screenshot("before");

    // The enemy stands west of the phone, in the avatar's region, so that the win counts there and the region's
    // threat waits for the enemy's defeat on the map.
    const auto [latitude, longitude] = MapObjects::CentreOf(
        MapObjects::NorthOf(MapObjects::CellAt(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude)));
    Spawns::PlaceAnEnemyInItsCell(server, latitude, longitude, Combat::ENEMY, SPAWN_POINT, WEST_OF_THE_PHONE);
    journey.WaitFor("the enemy on the map", [&] {
        return TheEnemy() && TheEnemy()->IsInitialized() && TheEnemy()->CharacterData()->RegionID() == region;
    });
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

    Combat::FightToTheEnd(journey, Combat::Style::Win, false);
    journey.WaitFor("the results", [] { return bool(Scenes::FindComponent<Tavro::CombatResultsViewController>()); });
    journey.WaitForText("Victory!");
    journey.Tap("Collect");
    journey.WaitForText("Combat rewards");
    journey.WaitForText("Win a fight every day");
    journey.RunSeconds(2);
    journey.Tap("Collect");
    journey.WaitFor("the map again", [] { return FirstLaunch::IsOnTheMap() && !Combat::IsInFight(); });

    // The beaten enemy slumps and its trail flies to the region's post; the new threat waits for it to land.
    journey.Expect(Threats()->IsRegionThreatFrozen(region) && Threats()->CurrentRegionThreatInfo() == before,
                   "the region's threat held while the beaten enemy's trail flies");
    // The avatar stands in its region as the map comes back, so the trail is on its way at once.
    journey.RunSeconds(0.3);
    journey.Expect(ThreatAt(*PostOf(region)).objects.empty(), "the post to wait for the trail too");
    // The trail lands while the map is still fading back in, so the picture is of the eased region only.
    journey.WaitFor("the trail to land", [&] { return !Threats()->IsRegionThreatFrozen(region); });
    journey.WaitFor("the region's threat to ease", [&] {
        return Threats()->CurrentRegionThreatInfo().Threat == before.Threat - Regions::THREAT_EASED;
    });
    const auto updates = journey.GetServer().Received<Method::UPDATE_REGIONAL_THREAT>();
    journey.Expect(updates.size() == 1, "one request to ease the threat, after the win reached the target");
    journey.Expect(MapScreen::Resolve<Tavro::IPlayerAvatarInfo>()->CurrentRegionID() == region,
                   "the avatar to stay in its region");
    journey.Expect(Threats()->CurrentRegionPlayerThreatInfo().Threat == 0,
                   "the player's progress to start again once the threat eased");
    journey.WaitFor("the threat bar to follow", [&] { return ThreatBar() && ThreatBar()->Value() != barBefore; });
    // The calmer region's light warms and brightens the map as it eases.
    journey.RunSeconds(2);
    journey.Expect(RenderSettings::Current().ambientIntensity > ambientBefore,
                   "the map's ambient light to brighten as the threat eases");
    // Calmer now, the region's post raises its lanterns, flies its pennant gold and clears the ground about it.
    const PostThreat postAfter = ThreatAt(*PostOf(region));
    journey.Expect(postAfter.objects == std::vector<std::string>{"ThreatCalm(Clone)"} && postAfter.pennant == "Calm"
                       && postAfter.ground < postBefore.ground,
                   fmt::format("the region's post to show the eased threat, not {} with its pennant {} and its "
                               "ground at {}",
                               fmt::join(postAfter.objects, ", "), postAfter.pennant, postAfter.ground));
    journey.Screenshot("eased");

    // Beaten, the enemy leaves the map after its defeat and does not come back with the next map query.
    const int queries = server.Count(Method::GET_MAP_OBJECTS);
    journey.WaitFor("the next map query", [&] { return server.Count(Method::GET_MAP_OBJECTS) > queries; });
    journey.RunSeconds(2);
    journey.Expect(!TheEnemy(), "the beaten enemy to stay off the map");
}

const Script SCRIPT("Wins a fight against an enemy near the player, after which the threat of the player's region "
                    "eases on the map and its bar follows",
                    &Play);

} // namespace

} // namespace Sandbox
