#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/MapScreen.h"

#include "di/Container.h"
#include "di/Context.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Layers.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointers.h"
#include "inventory/geodes/GeodeInteraction.h"
#include "map/api/space/IMapManager.h"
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

/// How far the geode's model stands at least from each lantern's lamp of the post, on the ground.
constexpr float LANTERN_CLEARANCE = 0.5f;

/// The room that a geode's model takes over a whole turn, for a revealed geode turns on the spot: an upright cylinder
/// about the geode's place.
struct Model {
    Vector3 middle;
    /// From the middle to the farthest corner of its parts, on the ground.
    float reach = 0;
    float foot = 0;
    float top = 0;
};

Model TheModel(const MapRegionGeode& geode)
{
    const Vector3 axis = geode.GetTransform().Position();
    Model model{.middle = axis, .foot = Math::INFINITE, .top = -Math::INFINITE};
    for (const Ref<Engine::Renderer>& part : geode.GetComponentsInChildren<Engine::Renderer>()) {
        const Mesh* mesh = part->IsActiveAndEnabled() ? part->Geometry(part->GetTransform()) : nullptr;
        if (!mesh)
            continue;
        // The corners of the part's own box, wherever the turn has brought them.
        const Bounds box = mesh->CalculateBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
            const Vector3 at =
                part->GetTransform().LocalToWorld().MultiplyPoint(box.center + Scale(sign, box.Extents()));
            model.reach = std::max(model.reach, Vector2{at.x - axis.x, at.z - axis.z}.Length());
            model.foot = std::min(model.foot, at.y);
            model.top = std::max(model.top, at.y);
        }
    }
    if (model.foot > model.top)
        model.foot = model.top = axis.y;
    model.middle.y = (model.foot + model.top) / 2;
    return model;
}

/// How far the model stands from the nearest lantern about any region's post, flat on the ground.
float FromTheNearestLantern(const Model& model)
{
    float nearest = Math::INFINITE;
    for (const Ref<Tavro::MapRegionThreatObject>& lanterns : Scenes::FindComponents<Tavro::MapRegionThreatObject>()) {
        for (const Ref<Engine::MeshRenderer>& lantern : lanterns->GetComponentsInChildren<Engine::MeshRenderer>()) {
            const Vector3 offset = lantern->WorldBounds().ClosestPoint(model.middle) - model.middle;
            nearest = std::min(nearest, Vector2{offset.x, offset.z}.Length() - model.reach);
        }
    }
    return nearest;
}

/// How far out the model's points of sight lie, as a share of its reach and of its height: the cylinder's rim and
/// ends are not the model's own.
constexpr float INSIDE_THE_MODEL = 0.8f;
constexpr int POINTS_ON_THE_RIM = 8;

/// Points on the ground under the model: its middle and a ring about it.
std::vector<Vector3> Footprint(const Model& model)
{
    std::vector<Vector3> points{{model.middle.x, 0, model.middle.z}};
    for (int point = 0; point < POINTS_ON_THE_RIM; ++point) {
        const float angle = 2 * Math::PI * float(point) / POINTS_ON_THE_RIM;
        const float radius = model.reach * INSIDE_THE_MODEL;
        points.push_back({model.middle.x + radius * std::cos(angle), 0, model.middle.z + radius * std::sin(angle)});
    }
    return points;
}

/// Points over the model from its foot to its top.
std::vector<Vector3> PointsOfSight(const Model& model)
{
    const float height = model.top - model.foot;
    const float margin = height * (1 - INSIDE_THE_MODEL) / 2;
    std::vector<Vector3> points;
    for (const float y : {model.foot + margin, model.foot + height / 2, model.top - margin}) {
        for (const Vector3 ground : Footprint(model))
            points.push_back({ground.x, y, ground.z});
    }
    return points;
}

/// Why part of the model is out of the player's sight on the map, if it is: off the screen, under the screen's
/// controls, or behind a building, from the map's camera.
std::optional<std::string> WhatHides(const Model& model)
{
    const Ref<Camera> camera = Camera::Main();
    const Vector3 eye = camera->GetTransform().Position();
    const LayerMask buildings = LayerMask::Of(Layers::Find("MapObstacle"));
    for (const Vector3 point : PointsOfSight(model)) {
        const Vector3 onScreen = camera->WorldToViewportPoint(point);
        if (onScreen.z <= 0 || onScreen.x < 0 || onScreen.x > 1 || onScreen.y < 0 || onScreen.y > 1)
            return "off the screen";
        const Vector3 screenPoint = camera->ViewportToScreenPoint(onScreen);
        if (Pointers::HitAt({screenPoint.x, screenPoint.y}))
            return "under the screen's controls";
        const Vector3 ray = point - eye;
        if (Physics::Raycast({eye, ray.Normalized()}, ray.Length(), buildings))
            return "behind a building";
    }
    return std::nullopt;
}

bool StandsInABuilding(const Model& model)
{
    return std::ranges::any_of(Footprint(model), FirstLaunch::StandsOnABuilding);
}

/// The room that a geode is given, from the ground up: the largest of the geodes' models over a turn, with a step
/// about it, for the chest's lid reaches 3.1 from its middle and the Quorite geode's crystal stands 5.3 high.
constexpr float ROOM_REACH = 4;
constexpr float ROOM_HEIGHT = 5.3f;
/// How far a post's lanterns reach from it once grown, in the post's own units: a ring of 2 with lamps 0.5 across.
constexpr float LANTERNS_REACH = 2.25f;
/// The places looked at for a geode, in rings about the phone this far apart, and out to this far, in world units.
constexpr float SEARCH_STEP = 0.5f;
constexpr float SEARCH_REACH = 25;

struct Post {
    Vector3 at;
    /// How far its lanterns reach once grown.
    float reach = 0;
};

/// The posts on the map, and the chest region's own, which may not stand there yet, as large as the largest.
std::vector<Post> ThePosts(const Tavro::IMapManager& map)
{
    std::vector<Post> posts;
    float largest = 0;
    for (const Ref<Tavro::MapRegionThreatObjectSpawner>& post :
         Scenes::FindComponents<Tavro::MapRegionThreatObjectSpawner>()) {
        posts.push_back({post->GetTransform().Position(), LANTERNS_REACH * post->GetTransform().LossyScale().x});
        largest = std::max(largest, posts.back().reach);
    }
    const VertexProto centre = TheRegionsCentre();
    posts.push_back({map.GeoToWorldPosition(centre.LatDegrees, centre.LngDegrees), largest});
    return posts;
}

bool IsClearOfThePosts(const Model& room, std::span<const Post> posts)
{
    return std::ranges::all_of(posts, [&](const Post& post) {
        const Vector3 offset = post.at - room.middle;
        return Vector2{offset.x, offset.z}.Length() - post.reach - room.reach >= LANTERN_CLEARANCE;
    });
}

/// The nearest place to the phone where the largest geode stands whole in the map camera's sight, on open ground and
/// clear of every post's lanterns once they have grown: found on the map as it stands, for the streets and buildings
/// about the phone, the posts beside it and the way the camera looks all differ from one journey to the next.
VertexProto InTheOpenNearThePhone()
{
    const Ref<Tavro::IMapManager> map = MapScreen::Resolve<Tavro::IMapManager>();
    if (!map || !map->IsInitialized())
        throw std::logic_error("a geode is placed from the map's screen");
    const Vector3 phone = map->GeoToWorldPosition(DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude);
    const std::vector<Post> posts = ThePosts(*map);
    for (float radius = 0; radius <= SEARCH_REACH; radius += SEARCH_STEP) {
        const int places = std::max(1, int(2 * Math::PI * radius / SEARCH_STEP));
        for (int place = 0; place < places; ++place) {
            const float angle = 2 * Math::PI * float(place) / float(places);
            const Vector3 ground = phone + Vector3{radius * std::cos(angle), 0, radius * std::sin(angle)};
            const Model room{.middle = ground + Vector3::Up() * (ROOM_HEIGHT / 2),
                             .reach = ROOM_REACH,
                             .foot = ground.y,
                             .top = ground.y + ROOM_HEIGHT};
            if (IsClearOfThePosts(room, posts) && !StandsInABuilding(room) && !WhatHides(room)) {
                const Tavro::LatLng at = map->WorldToGeoPosition(ground);
                return {.LatDegrees = at.Latitude, .LngDegrees = at.Longitude};
            }
        }
    }
    throw std::logic_error("no open ground in the map camera's sight near the phone for a geode");
}

} // namespace

void PlaceAChest(Server& server, const Protos::Common::LootProto& loot, int failOpenings)
{
    const VertexProto here = InTheOpenNearThePhone();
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
    geode.SpawnLocation = Protos::Map::ClientMapObjectSpawnLocationProto{.Location = InTheOpenNearThePhone()};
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
    geode.SpawnLocation = Protos::Map::ClientMapObjectSpawnLocationProto{.Location = InTheOpenNearThePhone()};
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

void ExpectInTheOpen(Journey& journey)
{
    journey.WaitFor("the geode's model and the posts' lanterns to have grown in", [] {
        const Ref<Engine::Animator> geode = TheChest()->Animator();
        const std::string_view state = geode ? geode->CurrentState().name : "";
        return state != "Waiting" && state != "Appearing"
               && std::ranges::none_of(
                   Scenes::FindComponents<Tavro::MapRegionThreatObject>(), [](const auto& lanterns) {
                       const Ref<Engine::Animator> animator = lanterns->template GetComponent<Engine::Animator>();
                       return animator && animator->CurrentState().name == "Rise";
                   });
    });
    const Model model = TheModel(*TheChest());
    journey.Expect(!StandsInABuilding(model), "the geode on open ground, not inside a building");
    const std::optional<std::string> hidden = WhatHides(model);
    journey.Expect(!hidden, fmt::format("the geode whole in the camera's sight, not partly {}", hidden.value_or("")));
    const float fromTheLanterns = FromTheNearestLantern(model);
    journey.Expect(fromTheLanterns >= LANTERN_CLEARANCE,
                   fmt::format("the geode clear of the post's lanterns, not {:.1f} from one", fromTheLanterns));
}

void RevealTheChest(Journey& journey)
{
    journey.WaitFor("the chest on the map", [] { return TheChest() && TheChest()->IsInitialized(); });
    TheChest()->SetVisible(true);
    journey.WaitFor("the chest to stand revealed", [] {
        const Ref<MapRegionGeode> geode = TheChest();
        return geode && geode->State() == RegionObjectState::Revealed && geode->Visuals()->Selectable()->IsSelectable();
    });
    ExpectInTheOpen(journey);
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
    ExpectInTheOpen(journey);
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
