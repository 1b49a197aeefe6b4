#include "sandbox/journeys/Inventory.h"

#include "characters/buddy/BuddyBot.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "combat/effects/popups/EffectPopup.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Pointers.h"
#include "inventory/IInventory.h"
#include "inventory/screens/InventoryViewController.h"
#include "map/selection/ISelectableObject.h"
#include "map/selection/SelectableType.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/CharacterLoadouts.h"
#include "sandbox/server/features/Inventory.h"
#include "sandbox/server/features/TemplateCatalog.h"

#include <array>
#include <limits>
#include <span>

namespace Sandbox::Inventory {

namespace {

/// Where a tap may meet the buddy's model, above its feet, in world units: the likeliest first.
constexpr std::array BUDDY_HEIGHTS{2.4f, 1.2f, 3.6f};
/// The most objects that a look along a tap's ray goes through.
constexpr size_t RAY_HITS = 16;
/// A look at the buddy every so many frames: as long as the map waits to tell a tap from a double tap.
constexpr int FRAMES_BETWEEN_LOOKS = 12;
/// How far the buddy may seem to move between two looks while it stands.
constexpr float STANDING_PIXELS = 2;
/// How long a player waits for the loadout to open before tapping the buddy again.
constexpr double LOADOUT_SECONDS = 3;
constexpr double SECONDS_PER_LOOK = 0.25;
constexpr int TAPS_ON_THE_BUDDY = 5;
constexpr const char* LOADOUT_TIP = "Your robot";
constexpr const char* LOADOUT_CLOSE = "BotLoadoutViewController_V2 (Clone)/View/SafeArea/Close";

Account& ThePlayer(Journey& journey)
{
    Server& server = journey.GetServer();
    return *server.GetAccount(server.AccountIds().at(0));
}

/// The kit's name, as its cell in a picker shows it.
std::string NameOf(ItemType kit)
{
    switch (kit) {
    case ItemType::ITEM_HEALTH_SMALL:
        return "Small Repair Kit";
    case ItemType::ITEM_HEALTH_MEDIUM:
        return "Repair Kit";
    case ItemType::ITEM_HEALTH_LARGE:
        return "Large Repair Kit";
    default:
        throw std::invalid_argument(fmt::format("{} is no repair kit", EnumName(kit)));
    }
}

/// What the kit's template on the server gives back.
float HealthOf(Journey& journey, ItemType kit)
{
    const auto kept = journey.GetServer().State<TemplateCatalog>()->Get(EnumName(kit));
    const auto item = kept.ItemTemplate();
    return item ? float(item->Health().OrDefault().Amount) : 0;
}

bool IsLoadoutOpen()
{
    return bool(Scenes::FindComponent<Tavro::BotLoadoutViewController_V2>());
}

bool IsBagOpen()
{
    const auto screens = Scenes::FindComponents<Tavro::InventoryViewController>();
    return !screens.empty() && screens.front()->GetSceneObject().IsActiveInHierarchy();
}

bool IsPartOf(const SceneObject& object, const SceneObject& whole)
{
    for (const SceneObject* above = &object; above; above = above->ParentObject()) {
        if (above == &whole)
            return true;
    }
    return false;
}

/// Whether a tap there meets the buddy and nothing else on the map that takes taps. Of several things under a tap,
/// the map gives it to an enemy or a post rather than the buddy, whichever of them stands nearer.
bool ReachesTheBuddyAlone(Vector2 point, const SceneObject& buddy)
{
    std::array<RaycastHit, RAY_HITS> hits{};
    const int count = Physics::RaycastNonAlloc(Camera::Main()->ScreenPointToRay(point), hits,
                                               std::numeric_limits<float>::max(), LayerMask::All());
    bool meetsTheBuddy = false;
    for (const RaycastHit& hit : std::span(hits).first(static_cast<size_t>(count))) {
        const SceneObject& object = hit.collider->GetSceneObject();
        const bool takesTaps = std::ranges::any_of(object.Components(), [](const auto& component) {
            const auto* selectable = dynamic_cast<const Tavro::ISelectableObject*>(component.get());
            return selectable && selectable->IsSelectable()
                   && selectable->GetSelectableType() != Tavro::SelectableType::None;
        });
        if (!takesTaps)
            continue;
        if (!IsPartOf(object, buddy))
            return false;
        meetsTheBuddy = true;
    }
    return meetsTheBuddy;
}

/// A point of the screen where a tap reaches the buddy alone, with no banner or other part of the UI over it.
std::optional<Vector2> WhereTheBuddyStandsClear()
{
    const Ref<Tavro::BuddyBot> buddy = Scenes::FindComponent<Tavro::BuddyBot>();
    if (!buddy || !buddy->GetCharacterModel())
        return {};
    for (const float height : BUDDY_HEIGHTS) {
        const Vector3 onScreen =
            Camera::Main()->WorldToScreenPoint(buddy->GetTransform().Position() + Vector3{0, height, 0});
        const Vector2 point{onScreen.x, onScreen.y};
        if (!Pointers::HitAt(point) && ReachesTheBuddyAlone(point, buddy->GetSceneObject()))
            return point;
    }
    return {};
}

void WaitForTheMapsScreen(Journey& journey)
{
    journey.WaitFor("the map's screen", [] { return FirstLaunch::IsOnTheMap() && !IsBagOpen() && !IsLoadoutOpen(); });
}

} // namespace

int32_t ClientCount(ItemType type)
{
    return Contexts::Root()->Resolve<Tavro::IInventory>()->GetItemAmount(type);
}

int32_t ServerCount(Journey& journey, ItemType type)
{
    return PlayerInventory(journey.GetServer(), ThePlayer(journey)).Items(type);
}

float ServerHealth(Journey& journey, Protos::Common::Character robot)
{
    return ThePlayer(journey).Get<CharacterLoadoutsState>().loadouts.at(int32_t(robot)).Health;
}

void OpenTheBag(Journey& journey)
{
    journey.Tap("Bag");
    journey.WaitFor("the bag", &IsBagOpen);
    journey.RunSeconds(1);
}

void CloseTheBag(Journey& journey)
{
    journey.Tap("Close");
    journey.WaitFor("the bag to close", [] { return !IsBagOpen(); });
    WaitForTheMapsScreen(journey);
}

bool OpenTheBuddysLoadout(Journey& journey)
{
    const auto buddy = [] { return Scenes::FindComponent<Tavro::BuddyBot>(); };
    journey.WaitFor("the buddy on the map", [&] { return buddy() && buddy()->GetCharacterModel(); });
    journey.RunSeconds(3);
    // The buddy roams about the avatar, before and behind the map's enemies and posts, which would take the tap. A
    // player taps it once it stands clear of them, and again where it now stands if it walked off before the tap told.
    for (int tap = 0; tap < TAPS_ON_THE_BUDDY && !IsLoadoutOpen(); ++tap) {
        std::optional<Vector2> point;
        int frame = 0;
        journey.WaitFor("the buddy to stand clear of the map's other things", [&] {
            if (frame++ % FRAMES_BETWEEN_LOOKS != 0)
                return false;
            const std::optional<Vector2> before = std::exchange(point, WhereTheBuddyStandsClear());
            return before && point && Distance(*before, *point) <= STANDING_PIXELS;
        });
        journey.TapAt(*point);
        for (double waited = 0; waited < LOADOUT_SECONDS && !IsLoadoutOpen(); waited += SECONDS_PER_LOOK)
            journey.RunSeconds(SECONDS_PER_LOOK);
    }
    journey.WaitFor("the buddy's loadout", &IsLoadoutOpen);
    journey.RunSeconds(1);
    // The loadout's tip, the first time it opens.
    return FirstLaunch::ConfirmTheTipIfItComes(journey, LOADOUT_TIP);
}

void RepairTheBuddy(Journey& journey, ItemType kit, std::string_view screenshot)
{
    const std::string name = NameOf(kit);
    const int32_t clientKits = ClientCount(kit);
    const int32_t serverKits = ServerCount(journey, kit);
    journey.Expect(clientKits > 0 && serverKits > 0, fmt::format("a {} in the bag", name));
    const auto health = RobotHealthOf(journey.GetServer(), ThePlayer(journey), BUDDY);
    journey.Expect(health && health->health < float(health->maximum), "the buddy to be hurt");
    const float repaired = std::min(float(health->maximum), health->health + HealthOf(journey, kit));

    journey.Tap("Buttons/Heal");
    journey.WaitFor(fmt::format("the {} in the picker", name), [&] { return Sight::TapPoint(name).has_value(); });
    journey.RunSeconds(0.5);
    journey.Tap(name);
    if (!screenshot.empty())
        journey.Screenshot(screenshot);
    journey.Tap("Buttons/Use");
    journey.WaitFor("the kit to go at once", [&] { return ClientCount(kit) == clientKits - 1; });
    journey.WaitFor("the server to take it", [&] { return ServerCount(journey, kit) == serverKits - 1; });
    journey.WaitFor("the server to repair the buddy", [&] { return ServerHealth(journey, BUDDY) == repaired; });
    // The loadout opened over the map, so the map's popups show what the kit gave.
    journey.WaitFor("the repair's popup", [] {
        return std::ranges::any_of(Scenes::FindComponents<Tavro::EffectPopup>(), [](const auto& popup) {
            return popup->GetSceneObject().IsActiveInHierarchy() && !popup->Text().empty();
        });
    });
}

void CloseTheLoadout(Journey& journey)
{
    journey.Tap(LOADOUT_CLOSE);
    journey.WaitFor("the loadout to close", [] { return !IsLoadoutOpen(); });
    WaitForTheMapsScreen(journey);
}

} // namespace Sandbox::Inventory
