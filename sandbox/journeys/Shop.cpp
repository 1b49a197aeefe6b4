#include "sandbox/journeys/Shop.h"

#include "engine/scene/Scene.h"
#include "sandbox/server/features/Inventory.h"
#include "store/screens/ShopViewController.h"

namespace Sandbox::Shop {

void OpenFromTheMap(Journey& journey)
{
    journey.WaitForText("Patrol");
    journey.Tap("Hud/MapView/View/SafeArea/Patrol");
    journey.Tap("Get more");
    journey.WaitFor("the shop's goods", [] {
        const auto shop = Scenes::FindComponent<Tavro::ShopViewController>();
        return shop && !shop->Cells().empty();
    });
}

int32_t ServerRereviv(Journey& journey)
{
    Server& server = journey.GetServer();
    const auto account = server.GetAccount(server.AccountIds().at(0));
    return PlayerInventory(server, *account).Balance(PlayerInventory::Currency::REREVIV);
}

void Buy(Journey& journey, std::string_view sku)
{
    journey.Tap(fmt::format("{}/Buy", sku));
    journey.Tap("Confirm");
}

} // namespace Sandbox::Shop
