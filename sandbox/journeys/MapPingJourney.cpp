#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "inventory/rewards/LootBoxViewController.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "protocol/common/Loot.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/MapScreen.h"
#include "signals/SignalBus.h"

namespace Sandbox {

namespace {

using Tavro::MapRegionGeode;
using Tavro::RegionObjectState;

/// Counts the geodes that the map's taps select.
struct Selections final : Tavro::ISignalListener<Tavro::DidSelectGeodeSignal> {
    void OnSignalFired(const Tavro::DidSelectGeodeSignal&) override { ++count; }
    int count = 0;
};

Ref<MapRegionGeode> TheChest()
{
    return Scenes::FindComponent<MapRegionGeode>();
}

Vector2 ChestOnScreen()
{
    const Vector3 point = Camera::Main()->WorldToScreenPoint(TheChest()->GetTransform().Position());
    return {point.x, point.y};
}

/// A press that lasts, then two quick taps: neither is a tap on the chest.
void PressAndDoubleTap(Journey& journey, const Selections& selections)
{
    InputFeed::TouchDown(ChestOnScreen());
    journey.RunSeconds(0.4);
    InputFeed::TouchUp(ChestOnScreen());
    journey.RunSeconds(1);
    journey.Expect(selections.count == 0, "a long press to select nothing");

    InputFeed::Tap(ChestOnScreen());
    journey.RunSeconds(0.1);
    InputFeed::Tap(ChestOnScreen());
    journey.RunSeconds(1);
    journey.Expect(selections.count == 0, "a double tap to select nothing");
}

Protos::Common::LootProto ChestLoot()
{
    Protos::Common::LootProto loot;
    loot.LootItem.emplace_back(Protos::Common::LootItemProto{.Count = 50})
        .SetXpTrack(Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT);
    return loot;
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Geodes::PlaceAChest(journey.GetServer(), ChestLoot());
    journey.WaitFor("the hidden chest on the map", [] { return TheChest() && TheChest()->IsInitialized(); });
    journey.WaitFor("the avatar's region", [] {
        const auto region = MapScreen::Resolve<Tavro::IPlayerAvatarInfo>()->CurrentRegionID();
        return region && !region->empty();
    });
    journey.Expect(TheChest()->State() == RegionObjectState::Hidden, "the chest to hide until a ping");
    journey.Screenshot("hidden");

    journey.Tap(MapScreen::PING);
    journey.WaitFor("the ping to reveal the chest", [] {
        return TheChest()->State() == RegionObjectState::Revealed
               && TheChest()->Visuals()->Selectable()->IsSelectable();
    });
    journey.RunSeconds(1);
    journey.Screenshot("revealed");

    Selections selections;
    Geodes::TheMapsBus()->AddListener<Tavro::DidSelectGeodeSignal>(selections);
    PressAndDoubleTap(journey, selections);
    journey.TapAt(ChestOnScreen());
    journey.WaitFor("the chest's box", [] { return !Scenes::FindComponents<Tavro::LootBoxViewController>().empty(); });
    journey.Expect(selections.count == 1, "one selection of the chest");
    journey.WaitFor("the box to be ready", [] {
        const auto boxes = Scenes::FindComponents<Tavro::LootBoxViewController>();
        return !boxes.empty() && boxes.front()->IsLootBoxReady();
    });
    journey.Screenshot("box");
    Geodes::TheMapsBus()->RemoveListener<Tavro::DidSelectGeodeSignal>(selections);
}

const Script
    SCRIPT("Pings the map around the avatar, which reveals a hidden chest; a long press and a double tap leave it, "
           "and a tap opens its box",
           &Play);

} // namespace

} // namespace Sandbox
