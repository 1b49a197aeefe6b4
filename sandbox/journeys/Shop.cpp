/*
 * Drives the shop's screens by the taps a player would make, and reads the balance straight from
 * the server's inventory. Both ways in end by waiting for the goods, so a caller can go on to buy
 * at once. Closing also shuts the menu, so it pairs only with the way in through the menu.
 */
#include "sandbox/journeys/Shop.h"

#include "engine/scene/Scene.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "store/screens/ShopViewController.h"
#include "ui/menu/MenuViewController.h"

namespace Sandbox::Shop {

namespace {

void WaitForTheGoods(Journey& journey)
{
    // An open shop without cells still counts as not ready.
    journey.WaitFor("the shop's goods", [] {
        const auto shop = Scenes::FindComponent<Tavro::ShopViewController>();
        return shop && !shop->Cells().empty();
    });
}

} // namespace

void OpenFromTheMap(Journey& journey)
{
    journey.WaitForText("Patrol");
    journey.Tap("Hud/MapView/View/SafeArea/Patrol");
    journey.Tap("Get more");
    WaitForTheGoods(journey);
}

void OpenFromTheMenu(Journey& journey)
{
    journey.Tap("Menu");
    journey.WaitFor("the main menu", [] { return bool(Scenes::FindComponent<Tavro::MenuViewController>()); });
    journey.Tap("Shop");
    WaitForTheGoods(journey);
}

void CloseToTheMap(Journey& journey)
{
    journey.WaitForNoText("Purchased!"); // the toast lies over the close button
    journey.Tap("ShopViewController (Clone)/View/SafeArea/Close");
    // The shop lies over the menu, so its closing is awaited before the menu's own button is
    // tapped.
    journey.WaitFor("the shop closed", [] { return !Scenes::FindComponent<Tavro::ShopViewController>(); });
    journey.Tap("Menu/View/SafeArea/Close");
    journey.WaitFor("the menu closed", [] { return !Scenes::FindComponent<Tavro::MenuViewController>(); });
    FirstLaunch::WaitForTheMapsScreen(journey);
}

int32_t ServerRereviv(Journey& journey)
{
    Server& server = journey.GetServer();
    // Reads the first account listed, so a player must have signed up before.
    const auto account = server.GetAccount(server.AccountIds().at(0));
    return PlayerInventory(server, *account).Balance(PlayerInventory::Currency::REREVIV);
}

void Buy(Journey& journey, std::string_view sku)
{
    // Returns right after confirming; the caller waits for the outcome, be it a purchase or a
    // refusal.
    journey.Tap(fmt::format("{}/Buy", sku));
    journey.Tap("Confirm");
}

} // namespace Sandbox::Shop
