#include "di/Container.h"
#include "di/Context.h"
#include "inventory/IInventory.h"
#include "protocol/iap/IapRpc.h"
#include "protocol/item/Item.h"
#include "sandbox/device/store/PhoneStore.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Shop.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

namespace {

using Veltrix::Platform::Iap::Protos::IapAction;

constexpr int32_t STARTING_REREVIV = 5;
constexpr int32_t SMALL_PACK = 100;
constexpr int32_t PASS_PRICE = 50;

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Shop::OpenFromTheMap(journey);
    journey.WaitForText("Balance: 5 Rereviv");
    journey.WaitForText("Raid Pass");
    journey.WaitForText("50 Rereviv");
    journey.RunSeconds(1);
    journey.Screenshot("items");

    // Too little Rereviv for a pass: the modal stays, and says so.
    Shop::Buy(journey, "shop.raidpass.1");
    journey.WaitForText("Buy more Rereviv!");
    journey.Screenshot("too-little");
    journey.Tap("Cancel");

    // A pack of Rereviv in the phone's store, at the store's own price; the server redeems its receipt.
    journey.Tap("Rereviv");
    journey.WaitForText("$0.99");
    journey.Screenshot("packs");
    Shop::Buy(journey, "rereviv.pack.100");
    journey.WaitForText("Purchased!");
    journey.WaitForText("Balance: 105 Rereviv");
    journey.Expect(Shop::ServerRereviv(journey) == STARTING_REREVIV + SMALL_PACK, "the server to credit the pack");
    journey.Expect(journey.GetDevice().Get<PhoneStore>().ConsumedPurchases() == 1, "the store to consume the payment");
    journey.Screenshot("pack-bought");

    // Now the pass: the server takes its price, and the bag gets it.
    journey.Tap("Items");
    Shop::Buy(journey, "shop.raidpass.1");
    journey.WaitForText("Balance: 55 Rereviv");
    journey.Expect(Shop::ServerRereviv(journey) == STARTING_REREVIV + SMALL_PACK - PASS_PRICE,
                   "the server to take the pass's price");
    journey.WaitFor("the pass in the bag", [] {
        return Di::Contexts::Root()->Resolve<Tavro::IInventory>()->GetItemAmount(Protos::Item::ItemType::ITEM_PASS)
               == 1;
    });
    journey.Screenshot("pass-bought");
    journey.WaitForNoText("Purchased!"); // the toast lies over the close button
    journey.Tap("ShopViewController (Clone)/View/SafeArea/Close");

    journey.Tap("Bag");
    journey.WaitForText("Rereviv");
    journey.WaitForText("x55");
    journey.RunSeconds(1);
    journey.Screenshot("bag");
}

const Script SCRIPT("Buys a pack of Rereviv in the phone's store, then a raid pass with it, and finds both in the bag",
                    &Play);

} // namespace

} // namespace Sandbox
