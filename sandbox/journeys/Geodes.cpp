#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/MapScreen.h"

#include "di/Container.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "inventory/geodes/GeodeInteraction.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/threat/MapRegionThreatObjectSpawner.h"
#include "protocol/map/MapObject.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/journeys/Rewards.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/inventory/Relics.h"
#include "signals/SignalBus.h"
#include "widgets/lootbox/LootBoxViewController.h"

namespace Sandbox::Geodes {

namespace {

using Protos::Map::ClientGameRegionMapObjectProto;
using Protos::Map::ClientMapObjectProto;
using Protos::Map::RelicMapObjectProto;
using Protos::Map::VertexProto;
using Tavro::MapRegionGeode;
using Tavro::RegionObjectState;

constexpr const char* REGION_ID = "region-of-the-chest";
constexpr int64_t SPAWN_POINT = 5;
constexpr int64_t SPAWN_CYCLE = 7;
/// The geodes of a region show only once the region is revealed.
constexpr auto REVEALED = Protos::Map::RegionVisibility::REGION_VISIBILITY_REVEALED;
constexpr auto COVERED = Protos::Map::RegionVisibility::REGION_VISIBILITY_COVERED;
/// A few metres from the phone, so that the chest stands in the view and within reach: south-west of the avatar, and
/// away from the post at its region's centre, north of the phone, either of which would hide it, and from the
/// lanterns about that post and about the posts of the home regions beside it, which it would stand in.
constexpr double WEST_DEGREES = 0.000134;
constexpr double SOUTH_DEGREES = 0.000164;
constexpr double NORTH_DEGREES = 0.00012;
constexpr int BOX_TAPS = 3;
constexpr auto CHEST = Protos::Relic::Relic::RELIC_CHEST_TYPE_2;

constexpr int64_t GEODE_SPAWN_POINT = 6;
/// Upwards, in screen pixels, and how long the swipe takes.
constexpr Vector2 THROW{40, 480};
constexpr double THROW_SECONDS = 0.5;

/// The geode on the map that is not on its way out.
Ref<MapRegionGeode> TheChest()
{
    for (const Ref<MapRegionGeode>& geode : Scenes::FindComponents<MapRegionGeode>()) {
        if (geode->State() != RegionObjectState::Despawned)
            return geode;
    }
    return nullptr;
}

Ref<Tavro::GeodeInteractionHandler> TheOpeningScene()
{
    const auto handlers = Scenes::FindComponents<Tavro::GeodeInteractionHandler>();
    return handlers.empty() ? nullptr : handlers.front();
}

Vector2 WhereTheGeodeIs()
{
    const Ref<Tavro::GeodeInteractionHandler> scene = TheOpeningScene();
    const Vector3 point = scene->SceneCamera()->WorldToScreenPoint(scene->Geode()->GetTransform().Position());
    return {point.x, point.y};
}

VertexProto TheRegionsCentre()
{
    return {.LatDegrees = DeviceLocation::Home().Latitude + NORTH_DEGREES,
            .LngDegrees = DeviceLocation::Home().Longitude};
}

VertexProto NearThePhone()
{
    return {.LatDegrees = DeviceLocation::Home().Latitude - SOUTH_DEGREES,
            .LngDegrees = DeviceLocation::Home().Longitude - WEST_DEGREES};
}

} // namespace

void PlaceAChest(Server& server, const Protos::Common::LootProto& loot, int failOpenings)
{
    const VertexProto here = NearThePhone();
    RelicMapObjectProto chest{.RelicSpawnpointId = SPAWN_POINT,
                              .Relic = CHEST,
                              .SpawnStartMs = server.Now().AddMinutes(-5).ToUnixMilliseconds(),
                              .SpawnEndMs = server.Now().AddMinutes(60).ToUnixMilliseconds(),
                              .SpawnCycle = SPAWN_CYCLE};
    chest.SetChest({.ChestType = Protos::Relic::ChestType::CHEST_TYPE_2});
    chest.SpawnLocation = Protos::Map::ClientMapObjectSpawnLocationProto{.Location = here};
    ClientMapObjectProto region{.Id = REGION_ID, .Center = TheRegionsCentre()};
    region.SetGameRegion(ClientGameRegionMapObjectProto{.Relics = {chest}, .RegionVisibility = REVEALED});
    auto map = server.State<RelicMap>();
    map->failOpenings = failOpenings;
    map->loot[int32_t(CHEST)] = loot;
    map->SetRegion(server, region);
}

void PlaceAQuoriteGeode(Server& server)
{
    RelicMapObjectProto geode{.RelicSpawnpointId = GEODE_SPAWN_POINT,
                              .Relic = Protos::Relic::Relic::RELIC_QUORITE_GEODE_BLUE,
                              .SpawnStartMs = server.Now().AddMinutes(-5).ToUnixMilliseconds(),
                              .SpawnEndMs = server.Now().AddMinutes(60).ToUnixMilliseconds(),
                              .SpawnCycle = SPAWN_CYCLE};
    geode.SetQuoriteGeode({.QuoriteGeodeType = Protos::Relic::QuoriteGeodeType::QUORITE_GEODE_BLUE});
    geode.SpawnLocation = Protos::Map::ClientMapObjectSpawnLocationProto{.Location = NearThePhone()};
    ClientMapObjectProto region{.Id = REGION_ID, .Center = TheRegionsCentre()};
    region.SetGameRegion(ClientGameRegionMapObjectProto{.Relics = {geode}, .RegionVisibility = REVEALED});
    auto map = server.State<RelicMap>();
    map->failOpenings = 0;
    map->SetRegion(server, region);
}

void PlaceACompanionGeode(Server& server, bool isRevealed, Protos::Relic::Relic relic)
{
    RelicMapObjectProto geode{.RelicSpawnpointId = GEODE_SPAWN_POINT + 1,
                              .Relic = relic,
                              .SpawnStartMs = server.Now().AddMinutes(-5).ToUnixMilliseconds(),
                              .SpawnEndMs = server.Now().AddMinutes(60).ToUnixMilliseconds(),
                              .SpawnCycle = SPAWN_CYCLE};
    geode.SetGeode({.GeodeType = relic == COMPANION_GEODE ? Protos::Relic::GeodeType::GEODE_TYPE_1
                                                          : Protos::Relic::GeodeType::GEODE_TYPE_2});
    geode.SpawnLocation = Protos::Map::ClientMapObjectSpawnLocationProto{.Location = NearThePhone()};
    ClientMapObjectProto region{.Id = REGION_ID, .Center = TheRegionsCentre()};
    region.SetGameRegion(
        ClientGameRegionMapObjectProto{.Relics = {geode}, .RegionVisibility = isRevealed ? REVEALED : COVERED});
    server.State<RelicMap>()->SetRegion(server, region);
}

void OpenTheGeodeByHand(Journey& journey, int taps)
{
    journey.WaitFor("the geode's opening scene", [] { return bool(TheOpeningScene()); });
    journey.RunSeconds(1);
    const Vector2 start = WhereTheGeodeIs();
    journey.DragAt(start, start + THROW, THROW_SECONDS);
    journey.WaitFor("the geode to fly", [] { return !TheOpeningScene()->IsGeodeOnGround(); });
    journey.WaitForNoText("Swipe the geode up");
    journey.WaitForText("Tap it as often as you can");
    for (int tap = 0; tap < taps; ++tap) {
        journey.TapAt(WhereTheGeodeIs());
        journey.RunFrames(3);
    }
    journey.Screenshot("geode-in-flight");
    journey.WaitFor("the geode to land open",
                    [] { return !TheOpeningScene() || TheOpeningScene()->IsGeodeOnGround(); });
}

namespace {

/// How far the geode's middle stands at least from each lantern of the post, on the ground: the geode's model and a
/// lantern's lamp side by side.
constexpr float LANTERN_CLEARANCE = 2.5f;

/// The flat distance from the geode to the nearest lantern that stands about its region's post.
float FromTheNearestLantern(const MapRegionGeode& geode)
{
    const Vector3 at = geode.GetTransform().Position();
    float nearest = Math::INFINITE;
    for (const Ref<Tavro::MapRegionThreatObject>& lanterns : Scenes::FindComponents<Tavro::MapRegionThreatObject>()) {
        for (const Ref<Engine::MeshRenderer>& lantern : lanterns->GetComponentsInChildren<Engine::MeshRenderer>()) {
            const Vector3 offset = lantern->GetTransform().Position() - at;
            nearest = std::min(nearest, Vector2{offset.x, offset.z}.Length());
        }
    }
    return nearest;
}

/// The geode stands on open ground, clear of the buildings and of the lanterns that a calm region's post has about it.
void ExpectClearOfTheLanterns(Journey& journey)
{
    const Vector3 at = TheChest()->GetTransform().Position();
    journey.Expect(!FirstLaunch::StandsOnABuilding(at), "the geode on open ground, not inside a building");
    const float fromTheLanterns = FromTheNearestLantern(*TheChest());
    journey.Expect(fromTheLanterns >= LANTERN_CLEARANCE,
                   fmt::format("the geode clear of the post's lanterns, not {:.1f} from one", fromTheLanterns));
}

} // namespace

void RevealTheChest(Journey& journey)
{
    journey.WaitFor("the chest on the map", [] { return TheChest() && TheChest()->IsInitialized(); });
    TheChest()->SetVisible(true);
    journey.WaitFor("the chest to stand revealed", [] {
        const Ref<MapRegionGeode> geode = TheChest();
        return geode && geode->State() == RegionObjectState::Revealed && geode->Visuals()->Selectable()->IsSelectable();
    });
    ExpectClearOfTheLanterns(journey);
}

void PingTheChest(Journey& journey)
{
    journey.WaitFor("the geode on the map", [] { return TheChest() && TheChest()->IsInitialized(); });
    journey.WaitFor("the avatar's region", [] {
        const auto region = MapScreen::Resolve<Tavro::IPlayerAvatarInfo>()->CurrentRegionID();
        return region && !region->empty();
    });
    journey.Tap(MapScreen::PING);
    journey.WaitFor("the ping to reveal the geode", [] {
        const Ref<MapRegionGeode> geode = TheChest();
        return geode && geode->State() == RegionObjectState::Revealed && geode->Visuals()->Selectable()->IsSelectable();
    });
    ExpectClearOfTheLanterns(journey);
}

void TapTheChest(Journey& journey)
{
    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(TheChest()->GetTransform().Position());
    journey.TapAt({onScreen.x, onScreen.y});
}

void OpenTheBox(Journey& journey, bool takesScreenshots)
{
    journey.WaitFor("the loot box to be ready", [] {
        const auto boxes = Scenes::FindComponents<Tavro::LootBoxViewController>();
        return !boxes.empty() && boxes.front()->IsLootBoxReady();
    });
    if (takesScreenshots)
        journey.Screenshot("box");
    for (int tap = 0; tap < BOX_TAPS; ++tap)
        journey.Tap("Box");
}

void CollectTheLoot(Journey& journey, std::string_view screenshot)
{
    OpenTheBox(journey);
    journey.WaitForText("Collect");
    // The reveal counts as finished once the last reward starts its own, while the rewards still fade in over the
    // box: the picture waits for them to settle.
    Rewards::WaitForTheRewards(journey, screenshot);
    journey.Tap("Collect");
    journey.WaitFor("the box to close", [] { return Scenes::FindComponents<Tavro::LootBoxViewController>().empty(); });
}

Ref<Tavro::SignalBus> TheMapsBus()
{
    return MapScreen::Resolve<Tavro::SignalBus>();
}

} // namespace Sandbox::Geodes
