#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/tarrow/effects/Effect.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/pings/MapPingManager.h"
#include "map/pings/MapPingables.h"
#include "map/regions/characters/MapRegionDecoratorObjectManager.h"
#include "map/regions/geodes/MapRegionGeode.h"
#include "map/regions/state/RegionStateManager.h"
#include "protocol/common/Loot.h"
#include "robots/selection/SelectableObject.h"
#include "sandbox/device/DeviceLocation.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/server/features/map/Spawns.h"
#include "signals/SignalBus.h"
#include "widgets/lootbox/LootBoxViewController.h"

namespace Sandbox {

namespace {

using Tavro::MapRegionGeode;
using Tavro::RegionObjectState;

/// Counts the geodes that the map's taps select.
struct Selections final : Tavro::ISignalListener<Tavro::DidSelectGeodeSignal> {
    void OnSignalFired(const Tavro::DidSelectGeodeSignal&) override { ++count; }
    int count = 0;
};

/// Counts the automatic pings that the map sends around the avatar.
struct AutomaticPings final : Tavro::IMapPingListener {
    void OnPingsUpdated(std::span<const Tavro::PingInfo> pings) override
    {
        for (const Tavro::PingInfo& ping : pings) {
            if (ping.ActivationType == Tavro::PingActivationType::Auto && ping.StartTime.Ticks() != lastStart) {
                lastStart = ping.StartTime.Ticks();
                ++count;
            }
        }
    }
    int count = 0;
    int64_t lastStart = 0;
};

Ref<MapRegionGeode> TheChest()
{
    return Scenes::FindComponent<MapRegionGeode>();
}

/// Its state is hidden, its unknown marker stands, its own model is put away and a tap passes it by.
bool LooksHidden(const MapRegionGeode& chest)
{
    const Ref<Tavro::GeodeVisualsBase>& visuals = chest.Visuals();
    const Ref<Transform> unknown = visuals->GetTransform().Find("Unknown");
    const Ref<Transform> revealed = visuals->GetTransform().Find("Revealed");
    return chest.State() == RegionObjectState::Hidden && unknown && unknown->GetSceneObject().IsActiveInHierarchy()
           && revealed && !revealed->GetSceneObject().IsActiveInHierarchy() && !visuals->Selectable()->IsSelectable();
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

/// A deposit in a region of its own west of the phone, where the map shows it clear of the buttons. It comes before
/// the chest, so that the chest's place keeps clear of its post's lanterns.
void PlaceADeposit(Journey& journey)
{
    Spawns::PlaceADeposit(journey.GetServer(), DeviceLocation::Home().Latitude, DeviceLocation::Home().Longitude,
                          {.northMetres = 0, .eastMetres = -75});
    journey.WaitFor("the deposit of the region, and its post", [] {
        const auto deposit = Scenes::FindComponent<Tavro::MapRegionDecoratorObject>();
        return deposit && deposit->Visuals()
               && std::ranges::any_of(Scenes::FindComponents<Tavro::POIMapPingable>(),
                                      [](const auto& post) { return post->RegionID().starts_with("deposit-region/"); });
    });
}

/// A point of the crystal on the screen where a tap meets the crystal first, not the buddy standing before it.
std::optional<Vector2> WhereTheCrystalShows(const Tavro::WiggleOnTap& crystal)
{
    for (const float height : {0.f, 0.3f, 0.6f}) {
        const Vector3 screen =
            Camera::Main()->WorldToScreenPoint(crystal.GetTransform().Position() + Vector3{0, height, 0});
        const Vector2 point{screen.x, screen.y};
        std::array<RaycastHit, 16> hits{};
        const int count = Physics::RaycastNonAlloc(Camera::Main()->ScreenPointToRay(point), hits,
                                                   std::numeric_limits<float>::max(), LayerMask::All());
        const RaycastHit* nearest = nullptr;
        for (const RaycastHit& hit : std::span(hits).first(static_cast<size_t>(count))) {
            const bool takesTaps = std::ranges::any_of(hit.collider->GetSceneObject().Components(), [](const auto& c) {
                return dynamic_cast<const Tavro::ISelectableObject*>(c.get()) != nullptr;
            });
            if (takesTaps && (!nearest || hit.distance < nearest->distance))
                nearest = &hit;
        }
        if (nearest && nearest->collider->GetSceneObject().GetTransform().IsChildOf(crystal.GetTransform()))
            return point;
    }
    return {};
}

/// A tap on a crystal of the region's deposit shakes it and throws sparks at the tap; the shake dies away.
void TapACrystal(Journey& journey)
{
    // The buddy may stand before a crystal, and would take the tap: the player taps one that shows.
    Ref<Tavro::WiggleOnTap> crystal;
    std::optional<Vector2> point;
    journey.WaitFor("a crystal that the buddy does not stand before", [&] {
        for (const Ref<Tavro::WiggleOnTap>& each : Scenes::FindComponents<Tavro::WiggleOnTap>()) {
            if ((point = WhereTheCrystalShows(*each))) {
                crystal = each;
                return true;
            }
        }
        return false;
    });
    const Quaternion idle = crystal->GetTransform().Rotation();
    journey.TapAt(*point);
    journey.WaitFor("the crystal to shake", [&] { return !(crystal->GetTransform().Rotation() == idle); });
    journey.Expect(crystal->GetComponentInChildren<Tarrow::Effect>() != nullptr, "sparks on the tapped crystal");
    journey.Screenshot("crystal-tapped");
    journey.RunSeconds(1.5);
    journey.Expect(crystal->GetTransform().Rotation() == idle, "the crystal to come to rest as it stood");
}

/// The region's signal post takes the pings: a call that reaches it is answered with a response from the post
/// once its region is more than covered.
void CallTheSignalPost(Journey& journey)
{
    const Ref<Tavro::POIMapPingable> post = Scenes::FindComponent<Tavro::POIMapPingable>();
    journey.Expect(post && !post->RegionID().empty(), "the signal post to take pings for its region");
    const auto pings = MapScreen::Resolve<Tavro::MapPingManager>();
    journey.WaitFor("the earlier pings to end", [&] { return pings->Pings().empty(); });
    Tavro::RegionState state = Tavro::RegionState::None;
    const bool answers = MapScreen::Resolve<Tavro::RegionStateManager>()->TryGetRegionState(post->RegionID(), state)
                         && state != Tavro::RegionState::Covered;
    pings->AddPing(Tavro::PingType::Call, post->Position(), Tavro::PingActivationType::Manual);
    journey.RunFrames(3);
    const auto responses = std::ranges::count_if(pings->Pings(), [&](const Tavro::PingInfo& ping) {
        return ping.Type == Tavro::PingType::Response && Distance(ping.Origin, post->Position()) < 0.01f;
    });
    journey.Expect(responses == (answers ? 1 : 0), "the post to answer a call as its region's state says");
    journey.RunSeconds(3);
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
    PlaceADeposit(journey);
    Geodes::PlaceAChest(journey.GetServer(), ChestLoot());
    journey.WaitFor("the hidden chest on the map", [] { return TheChest() && TheChest()->IsInitialized(); });
    journey.WaitFor("the avatar's region", [] {
        const auto region = MapScreen::Resolve<Tavro::IPlayerAvatarInfo>()->CurrentRegionID();
        return region && !region->empty();
    });
    journey.Expect(TheChest()->State() == RegionObjectState::Hidden, "the chest to hide until a ping");
    journey.Screenshot("hidden");
    const auto pings = MapScreen::Resolve<Tavro::MapPingManager>();
    AutomaticPings automatic;
    pings->AddPingListener(Ref<Tavro::IMapPingListener>(&automatic));
    TapACrystal(journey);
    // The map's own pings go out every few seconds, but reach only the avatar's feet: the chest, some metres off,
    // waits for the ping button.
    journey.WaitFor("an automatic ping of the map", [&] { return automatic.count > 0; });
    pings->RemovePingListener(Ref<Tavro::IMapPingListener>(&automatic));
    journey.Expect(LooksHidden(*TheChest()), "the chest to keep its unknown look until the ping button's ping");

    journey.Tap(MapScreen::PING);
    journey.WaitFor("the ping to reveal the chest", [] {
        return TheChest()->State() == RegionObjectState::Revealed
               && TheChest()->Visuals()->Selectable()->IsSelectable();
    });
    Geodes::ExpectInTheOpen(journey);
    journey.RunSeconds(1);
    journey.Screenshot("revealed");
    CallTheSignalPost(journey);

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
    SCRIPT("Taps a crystal of the region's deposit, which shakes and sparks; pings the map around the avatar, which "
           "reveals a hidden chest; calls the region's signal post, which answers as its region's state says; a long "
           "press and a double tap leave the chest, and a tap opens its box",
           &Play);

} // namespace

} // namespace Sandbox
