#include "characters/boostcores/CharacterModItemDetailsViewController.h"
#include "characters/buddy/BuddyBot.h"
#include "characters/screens/BotLoadoutViewController_V2.h"
#include "characters/screens/CharacterSelectViewController.h"
#include "combat/effects/popups/EffectPopup.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "inventory/api/IInventory.h"
#include "inventory/screens/InventoryItemModalViewController.h"
#include "inventory/screens/InventoryScrollView.h"
#include "inventory/screens/ResourceDrawerViewController.h"
#include "inventory/screens/ResourceItemDetailsViewController.h"
#include "protocol/Protos.h"
#include "sandbox/journeys/Combat.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Inventory.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "widgets/items/ItemImageView.h"

namespace Sandbox {

namespace {

using Inventory::ClientCount;
using Inventory::ServerCount;
using Inventory::ServerHealth;
using Protos::Item::ItemType;
using Protos::Relic::RelicUnlockerType;

constexpr auto SMALL_KIT = ItemType::ITEM_HEALTH_SMALL;
constexpr auto MEDIUM_KIT = ItemType::ITEM_HEALTH_MEDIUM;
constexpr auto LARGE_KIT = ItemType::ITEM_HEALTH_LARGE;
constexpr float MEDIUM_KIT_HEALTH = 250;
/// A heal number rises over its robot for this long before the picture, of the one second and a half it lives.
constexpr double POPUP_RISE_SECONDS = 0.4;
constexpr auto BUDDY = Inventory::BUDDY;
constexpr const char* SMALL_KIT_CELL = "Small Repair Kit x3";

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    Server& server = journey.GetServer();
    const std::string account = server.AccountIds().at(0);

    // Filament found elsewhere reaches the client with the next delta. The drawer under the bag writes the first
    // amount it hears as it stands, so the Filament changes twice; a change slides it out with its counters, and it
    // hides again.
    constexpr auto FILAMENT = Protos::Common::MapResourceType::MAP_RESOURCE_BUILD;
    const auto addFilament = [&](int32_t count) {
        PlayerInventory inventory(server, *server.GetAccount(account));
        inventory.SetMapResources(FILAMENT, inventory.MapResources(FILAMENT) + count);
        return inventory.MapResources(FILAMENT);
    };
    const auto clientFilament = [] {
        return Contexts::Root()->Resolve<Tavro::IInventory>()->GetMapResourceAmount(FILAMENT);
    };
    const auto drawer = [] { return Scenes::FindComponent<Tavro::ResourceDrawerViewController>(); };
    const int32_t firstFilament = addFilament(12);
    journey.WaitFor("the client to hear of the Filament", [&] { return clientFilament() == firstFilament; });
    const int32_t secondFilament = addFilament(5);
    journey.WaitFor("the client to hear of more Filament", [&] { return clientFilament() == secondFilament; });
    journey.WaitFor("the drawer to show the new Filament", [&] { return drawer() && drawer()->IsShowing(); });
    journey.RunSeconds(1);
    journey.Screenshot("drawer");
    journey.Expect(drawer()->GetComponentsInChildren<Tavro::ResourceDrawerItemView>().size() == 3,
                   "the drawer to hold its three counters");
    journey.WaitFor("the drawer to hide again", [&] { return !drawer()->IsShowing(); });

    // The bag on the map opens what the server gave the new player.
    Inventory::OpenTheBag(journey);
    journey.WaitForText(SMALL_KIT_CELL);
    journey.WaitForText("Pure Quorite x250");
    journey.RunSeconds(1);
    journey.Screenshot("inventory");
    // A resource opens its own details.
    const auto resourceDetails = [] { return Scenes::FindComponent<Tavro::ResourceItemDetailsViewController>(); };
    journey.Tap("Pure Quorite x250");
    journey.WaitFor("the Quorite's details", [&] { return bool(resourceDetails()); });
    journey.RunSeconds(1);
    journey.Screenshot("quorite-details");
    journey.Back();
    journey.WaitFor("the Quorite's details to close", [&] { return !resourceDetails(); });
    journey.Tap("Kits");
    journey.WaitForText("Kits that repair your robots");
    journey.Screenshot("kits");

    journey.Tap(SMALL_KIT_CELL);
    journey.WaitForText("Restores 100 health.");
    journey.RunSeconds(1); // The details' fade ends before anything opens over them.
    journey.Screenshot("details");

    journey.Tap("Discard");
    journey.WaitForText("How many to discard?");
    journey.Tap("+");
    journey.Tap("+");
    journey.Screenshot("discard-three");
    journey.Tap("Throw");
    journey.WaitForText("Discard items?");
    journey.Screenshot("discard-confirmation");
    // Meanwhile two of the kits went elsewhere: the server has one, the client believes three. Throwing three away is
    // refused, and the count comes back until the next delta brings the server's.
    {
        PlayerInventory(server, *server.GetAccount(account)).SetItems(SMALL_KIT, 1);
    }
    journey.Log().ExpectError("Failed to Discard Item: ERROR_INSUFFICIENT_ITEMS");
    journey.Tap("Confirm");
    journey.WaitForText("Failed to Discard Item");
    journey.RunSeconds(1);
    journey.Screenshot("refused");
    journey.Expect(ClientCount(SMALL_KIT) == 3, "the refused kits to count again");
    journey.WaitFor("the client to hear the server's count", [] { return ClientCount(SMALL_KIT) == 1; });
    journey.Expect(ServerCount(journey, SMALL_KIT) == 1, "the server to keep its one kit");

    // The last one goes: at once on the screen, and on the server.
    journey.RunSeconds(1);
    journey.Tap("Discard");
    journey.WaitForText("How many to discard?");
    journey.RunSeconds(1);
    journey.Tap("Throw");
    journey.WaitForText("Discard items?");
    journey.Tap("Confirm");
    journey.WaitFor("the kit to go at once", [] { return ClientCount(SMALL_KIT) == 0; });
    journey.WaitFor("the server to take it", [&] { return ServerCount(journey, SMALL_KIT) == 0; });
    journey.Screenshot("discarded");
    journey.Back();
    journey.WaitForNoText("Restores 100 health.");
    journey.WaitForText("Repair Kit x2");
    journey.Screenshot("kits-after");

    // A kit used from its details asks which robot to repair, and the server gives that robot the kit's health back.
    const float healthBefore = ServerHealth(journey, BUDDY);
    journey.Tap("Repair Kit x2");
    journey.WaitForText("Restores 250 health.");
    journey.RunSeconds(1);
    journey.Tap("Buttons/Use");
    journey.WaitFor("the robot picker",
                    [] { return bool(Scenes::FindComponent<Tavro::CharacterSelectViewController>()); });
    journey.RunSeconds(0.5);
    journey.Screenshot("heal-picker");
    journey.Tap("Kestrin");
    journey.WaitFor("the kit to go at once", [] { return ClientCount(MEDIUM_KIT) == 1; });
    // The map's popup shows the whole kit's health over the screens, though the robot's new health came first.
    journey.WaitForText("+250");
    // The number rises and fades within a second and a half: a still screen would come only once it has gone.
    journey.RunSeconds(POPUP_RISE_SECONDS);
    journey.ScreenshotInMotion("heal-popup");
    journey.WaitFor("the server to repair the robot",
                    [&] { return ServerHealth(journey, BUDDY) == healthBefore + MEDIUM_KIT_HEALTH; });
    journey.Expect(ServerCount(journey, MEDIUM_KIT) == 1, "the server to take the kit");
    journey.WaitFor("the picker to close",
                    [] { return !Scenes::FindComponent<Tavro::CharacterSelectViewController>(); });
    journey.RunSeconds(0.5);
    journey.Screenshot("healed");
    journey.Back();
    journey.WaitForNoText("Restores 250 health.");
    journey.WaitForText("Repair Kit x1");

    // Decoders of the first kind make one cell; the others one more, leaving out those that hold a cartridge.
    {
        PlayerInventory inventory(server, *server.GetAccount(account));
        const auto add = [&](RelicUnlockerType type, bool holdsCartridge) {
            Protos::Relic::RelicUnlockerItemProto unlocker{.Type = type};
            unlocker.Durability.Mutable().SetLimitedNumUnlocks(3);
            unlocker.EquippedRelic.Mutable().Exists = holdsCartridge;
            inventory.AddUnlocker(unlocker);
        };
        for (int i = 0; i < 3; ++i)
            add(RelicUnlockerType::RELIC_UNLOCKER_TYPE_1, false);
        add(RelicUnlockerType::RELIC_UNLOCKER_TYPE_2, false);
        add(RelicUnlockerType::RELIC_UNLOCKER_TYPE_2, false);
        add(RelicUnlockerType::RELIC_UNLOCKER_TYPE_3, true);
    }
    journey.Tap("All");
    journey.WaitForText("Cartridge decoder x3");
    journey.WaitForText("Cartridge decoder x2");
    journey.Expect(!Sight::ShowsText("Cartridge decoder x1"), "the decoder with a cartridge to stay out of the list");
    journey.WaitFor("the decoders' icons", [] {
        const auto cells = Scenes::FindComponents<Tavro::InventoryItemScrollerCellView>();
        return std::ranges::count_if(cells,
                                     [](const auto& cell) {
                                         return cell->Data().Type
                                                    == Tavro::InventoryItemCellInfo::ItemType::RelicUnlocker
                                                && cell->template GetComponentsInChildren<Tavro::ItemImageView>(true)
                                                       .front()
                                                       ->HasLoadedSprite();
                                     })
               == 2;
    });
    journey.Screenshot("decoders");

    // A boost core opens its own details.
    journey.Tap("Cores");
    journey.WaitForText("Vitality Core Fragment");
    journey.RunSeconds(1);
    journey.Screenshot("cores");
    journey.Tap("Vitality Core Fragment");
    journey.WaitFor("the core's details",
                    [] { return bool(Scenes::FindComponent<Tavro::CharacterModItemDetailsViewController>()); });
    journey.RunSeconds(1);
    journey.Screenshot("core");
    journey.Back();
    journey.WaitFor("the core's details to close",
                    [] { return !Scenes::FindComponent<Tavro::CharacterModItemDetailsViewController>(); });
    journey.Tap("Close");
    journey.WaitForNoText("Cartridge decoder x3");

    // A kit repairs the buddy from its loadout: the client counts it spent at once, and so does the server.
    journey.Expect(Inventory::OpenTheBuddysLoadout(journey), "the loadout's tip, the first time it opens");
    Inventory::RepairTheBuddy(journey, LARGE_KIT, "repair");
    journey.RunSeconds(POPUP_RISE_SECONDS);
    journey.ScreenshotInMotion("repair-popup");

    // Before a fight, the repair button offers the kits left in the first generation's picker.
    Inventory::CloseTheLoadout(journey);
    Combat::OpenPreCombat(journey);
    journey.Tap("Buttons/Repair");
    journey.WaitFor("the kit picker",
                    [] { return bool(Scenes::FindComponent<Tavro::InventoryItemModalViewController>()); });
    journey.WaitForText("Repair Kit");
    journey.RunSeconds(1);
    journey.Screenshot("pre-combat-kits");
    journey.Expect(!Sight::ShowsText("Large Repair Kit"), "the kit that is all used up to be gone from the picker");
    journey.Back();
    journey.WaitFor("the kit picker to close",
                    [] { return !Scenes::FindComponent<Tavro::InventoryItemModalViewController>(); });
}

const Script SCRIPT("Opens the inventory, discards once refused and once accepted, repairs the buddy with a kit and "
                    "offers the kits left before a fight",
                    &Play);

} // namespace

} // namespace Sandbox
