#include "di/Container.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "inventory/rewards/LootBoxViewController.h"
#include "inventory/rewards/RewardsViewController.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "protocol/core/Rpc.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Inventory.h"
#include "sandbox/server/features/Relics.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Sandbox {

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
/// A few metres from the phone, so that the geode stands in the view and within reach.
constexpr double NORTH_DEGREES = 0.00012;
constexpr int BOX_TAPS = 3;

/// Counts the map's chest boxes that have closed.
struct ChestCompletions final : Tavro::ISignalListener<Tavro::OpenMapLootBoxDidFinishSignal> {
    void OnSignalFired(const Tavro::OpenMapLootBoxDidFinishSignal&) override { ++count; }
    int count = 0;
};

/// A region beside the phone with one chest on it, valid for an hour.
void PlaceAChest(Server& server)
{
    const VertexProto here{.LatDegrees = DeviceLocation::HOME_LATITUDE + NORTH_DEGREES,
                           .LngDegrees = DeviceLocation::HOME_LONGITUDE};
    RelicMapObjectProto chest{.RelicSpawnpointId = SPAWN_POINT,
                              .Relic = Protos::Relic::Relic::RELIC_CHEST_TYPE_1,
                              .SpawnStartMs = server.Now().AddMinutes(-5).ToUnixMilliseconds(),
                              .SpawnEndMs = server.Now().AddMinutes(60).ToUnixMilliseconds(),
                              .SpawnCycle = SPAWN_CYCLE};
    chest.SetChest({.ChestType = Protos::Relic::ChestType::CHEST_TYPE_1});
    chest.SpawnLocation = Protos::Map::ClientMapObjectSpawnLocationProto{.Location = here};
    ClientMapObjectProto region{.Id = REGION_ID, .Center = here};
    region.SetGameRegion(ClientGameRegionMapObjectProto{.Relics = {chest}});
    auto map = server.State<RelicMap>();
    map->failOpenings = 1;
    map->SetRegion(server, region);
}

Ref<MapRegionGeode> TheGeode()
{
    const auto geodes = Scenes::FindComponents<MapRegionGeode>();
    return geodes.empty() ? nullptr : geodes.front();
}

Ref<Tavro::SignalBus> TheMapsBus()
{
    for (const Ref<SceneContext>& context : Scenes::FindComponents<SceneContext>()) {
        if (const Ref<Container> container = context->GetContainer())
            return container->Resolve<Tavro::SignalBus>();
    }
    return nullptr;
}

/// The map has no pings yet: the journey reveals the geode as a ping's answer would, through its hidden-object
/// side, and waits for the marker to give way to the chest.
void RevealTheGeode(Journey& journey)
{
    journey.WaitFor("the chest on the map", [] { return TheGeode() && TheGeode()->IsInitialized(); });
    TheGeode()->SetVisible(true);
    journey.WaitFor("the chest to stand revealed", [] {
        const Ref<MapRegionGeode> geode = TheGeode();
        return geode && geode->State() == RegionObjectState::Revealed && geode->Visuals()->Selectable()->IsSelectable;
    });
}

void TapTheGeode(Journey& journey)
{
    const Ref<Camera> camera = Camera::Main();
    const Vector3 onScreen = camera->WorldToScreenPoint(TheGeode()->GetTransform().Position());
    journey.TapAt({onScreen.x, onScreen.y});
}

void OpenTheBox(Journey& journey)
{
    journey.WaitFor("the loot box to be ready", [] {
        const auto boxes = Scenes::FindComponents<Tavro::LootBoxViewController>();
        return !boxes.empty() && boxes.front()->IsLootBoxReady();
    });
    journey.Screenshot("box");
    for (int tap = 0; tap < BOX_TAPS; ++tap)
        journey.Tap("Box");
    journey.WaitForText("Player XP");
    journey.Screenshot("xp");
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Server& server = journey.GetServer();
    const std::string account = server.AccountIds().at(0);
    const int32_t quoriteBefore =
        PlayerInventory(server, *server.GetAccount(account)).Quorite(Protos::Common::QuoriteType::QUORITE_PURE);

    ChestCompletions completions;
    TheMapsBus()->AddListener<Tavro::OpenMapLootBoxDidFinishSignal>(completions);
    PlaceAChest(server);
    RevealTheGeode(journey);
    journey.Screenshot("chest");

    journey.Log().ExpectError("Failed opening geode: ERROR_INVENTORY_FULL");
    TapTheGeode(journey);
    OpenTheBox(journey);

    journey.WaitForText("Collect");
    journey.WaitFor("every reward to be revealed", [] {
        const auto screens = Scenes::FindComponents<Tavro::RewardsViewController>();
        return !screens.empty() && screens.front()->IsRevealSequenceFinished();
    });
    journey.RunSeconds(1);
    journey.Screenshot("rewards");
    journey.Tap("Collect");
    journey.WaitFor("the box to close", [] { return Scenes::FindComponents<Tavro::LootBoxViewController>().empty(); });
    journey.RunSeconds(1);
    journey.Screenshot("back-on-the-map");

    journey.Expect(server.Count(Protos::Method::COLLECT_RELIC) == 1, "one collection of the chest");
    journey.Expect(server.Count(Protos::Method::USE_RELIC) == 2, "the refused opening to be tried once more");
    journey.Expect(completions.count == 1, "the box's completion to run once");
    const int32_t quoriteAfter =
        PlayerInventory(server, *server.GetAccount(account)).Quorite(Protos::Common::QuoriteType::QUORITE_PURE);
    journey.Expect(quoriteAfter == quoriteBefore + 40, "the chest's Quorite to be the player's");
    TheMapsBus()->RemoveListener<Tavro::OpenMapLootBoxDidFinishSignal>(completions);
}

const Script SCRIPT("Collects a chest from the map: the opening fails once, then the box opens and the rewards show",
                    &Play);

} // namespace

} // namespace Sandbox
