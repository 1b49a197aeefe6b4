/*
 * Drives the bag and the buddy's loadout by taps, and reads item counts on the client and on the
 * server so that a journey can compare the two. The opening and closing steps wait for their
 * screen to appear or go before they return, and the closing ones also wait for the bare map,
 * where the next opening has to start. RepairTheBuddy needs the loadout that OpenTheBuddysLoadout
 * leaves open. Server counts and health are those of the first account.
 */
#include "sandbox/journeys/Inventory.h"

#include "characters/buddy/BuddyBot.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "combat/effects/popups/EffectPopup.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "inventory/api/IInventory.h"
#include "inventory/screens/InventoryViewController.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/MapScreen.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/inventory/Inventory.h"

namespace Sandbox::Inventory {

namespace {

constexpr const char* LOADOUT_TIP = "Your robot";
constexpr const char* LOADOUT_CLOSE = "BotLoadoutViewController_V2 (Clone)/View/SafeArea/Close";

// The first account stands for the player. at(0) throws while the server has none, so a launch has
// to come first.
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
    // A kit without an item template counts as 0, which leaves the expected health unchanged.
    return item ? float(item->Health().OrDefault().Amount) : 0;
}

bool IsLoadoutOpen()
{
    return bool(Scenes::FindComponent<Tavro::BotLoadoutViewController_V2>());
}

// Finding the screen is not enough here: it must also be active in the scene, whereas the loadout
// counts as open as soon as its component is found.
bool IsBagOpen()
{
    const auto screens = Scenes::FindComponents<Tavro::InventoryViewController>();
    return !screens.empty() && screens.front()->GetSceneObject().IsActiveInHierarchy();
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
    // at() throws for a robot that has no loadout on the server.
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
    // The buddy roams about the avatar, before and behind the map's enemies and posts.
    MapScreen::TapWhereItStandsClear(
        journey, "the buddy",
        [&]() -> SceneObject* {
            // The buddy is looked up again at each call, and null tells that it or its model is
            // not there at the moment.
            const auto found = buddy();
            return found && found->GetCharacterModel() ? &found->GetSceneObject() : nullptr;
        },
        &IsLoadoutOpen);
    journey.RunSeconds(1);
    // The loadout's tip, the first time it opens.
    return FirstLaunch::ConfirmTheTipIfItComes(journey, LOADOUT_TIP);
}

void RepairTheBuddy(Journey& journey, ItemType kit, std::string_view screenshot)
{
    const std::string name = NameOf(kit);
    // Both counts are taken before the first tap, since the waits below look for exactly one kit
    // less than these.
    const int32_t clientKits = ClientCount(kit);
    const int32_t serverKits = ServerCount(journey, kit);
    journey.Expect(clientKits > 0 && serverKits > 0, fmt::format("a {} in the bag", name));
    const auto health = RobotHealthOf(journey.GetServer(), ThePlayer(journey), BUDDY);
    journey.Expect(health && health->health < float(health->maximum), "the buddy to be hurt");
    // The gain stops at the maximum: at 300 of 500, a kit of 250 gives 500, not 550; at 100 it
    // gives 350.
    const float repaired = std::min(float(health->maximum), health->health + HealthOf(journey, kit));

    journey.Tap("Buttons/Heal");
    // The tap below aims at the kit's name, so a point to tap has to exist first.
    journey.WaitFor(fmt::format("the {} in the picker", name), [&] { return Sight::TapPoint(name).has_value(); });
    journey.RunSeconds(0.5);
    journey.Tap(name);
    if (!screenshot.empty())
        journey.Screenshot(screenshot);
    journey.Tap("Buttons/Use");
    journey.WaitFor("the kit to go at once", [&] { return ClientCount(kit) == clientKits - 1; });
    journey.WaitFor("the server to take it", [&] { return ServerCount(journey, kit) == serverKits - 1; });
    // The comparison is exact, so it is met only if the server arrives at the same sum and nothing
    // else changes the buddy's health meanwhile.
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
