/*
 * Plays a shopping trip in which a pass is first refused, then paid for out of a freshly bought
 * pack. The starting balance, passes and consumed payments are read before the shop opens, and
 * later checks compare against them on the screen, on the server and in the phone's store. The
 * refusal has to come before the pack, whose credit would make the pass affordable.
 */
#include "di/Container.h"
#include "di/Context.h"
#include "inventory/api/IInventory.h"
#include "protocol/iap/IapRpc.h"
#include "protocol/item/Item.h"
#include "sandbox/device/store/PhoneStore.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Shop.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

namespace {

using Veltrix::Platform::Iap::Protos::IapAction;

constexpr int32_t SMALL_PACK = 100;
// The first attempt is refused only if the player starts with less than this. From 0 the balance
// goes to 100 with the pack, then to 50 with the pass.
constexpr int32_t PASS_PRICE = 50;

std::string Balance(int32_t rereviv)
{
    return fmt::format("Balance: {} Rereviv", rereviv);
}

int32_t PassesInTheBag()
{
    // This is the client's own inventory, not the server's, so a change shows only once it has
    // reached the client.
    return Di::Contexts::Root()->Resolve<Tavro::IInventory>()->GetItemAmount(Protos::Item::ItemType::ITEM_PASS);
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    const int32_t before = Shop::ServerRereviv(journey);
    const int32_t passes = PassesInTheBag();
    const int consumed = journey.GetDevice().Get<PhoneStore>().ConsumedPurchases();
    Shop::OpenFromTheMenu(journey);
    journey.WaitForText(Balance(before));
    journey.WaitForText("Raid Pass");
    journey.WaitForText("50 Rereviv");
    journey.RunSeconds(1);
    journey.Screenshot("items");

    // Too little Rereviv for a pass: the modal stays, and says so.
    Shop::Buy(journey, "shop.raidpass.1");
    journey.WaitForText("Buy more Rereviv!");
    journey.Screenshot("too-little");
    // The refused modal is still open and has to go before the tabs are used.
    journey.Tap("Cancel");

    // A pack of Rereviv in the phone's store, at the store's own price; the server redeems its receipt.
    journey.Tap("Rereviv");
    journey.WaitForText("$0.99");
    journey.Screenshot("packs");
    Shop::Buy(journey, "rereviv.pack.100");
    journey.WaitForText("Purchased!");
    journey.WaitForText(Balance(before + SMALL_PACK));
    journey.Expect(Shop::ServerRereviv(journey) == before + SMALL_PACK, "the server to credit the pack");
    journey.Expect(journey.GetDevice().Get<PhoneStore>().ConsumedPurchases() == consumed + 1,
                   "the store to consume the payment");
    journey.Screenshot("pack-bought");

    // Now the pass: the server takes its price, and the bag gets it.
    journey.Tap("Items");
    Shop::Buy(journey, "shop.raidpass.1");
    // The shown balance is awaited first, so the server is read once the purchase has come
    // through.
    journey.WaitForText(Balance(before + SMALL_PACK - PASS_PRICE));
    journey.Expect(Shop::ServerRereviv(journey) == before + SMALL_PACK - PASS_PRICE,
                   "the server to take the pass's price");
    journey.WaitFor("the pass in the bag", [&] { return PassesInTheBag() == passes + 1; });
    journey.Screenshot("pass-bought");
    Shop::CloseToTheMap(journey);

    journey.Tap("Bag");
    journey.WaitForText("Rereviv");
    journey.WaitForText(fmt::format("x{}", before + SMALL_PACK - PASS_PRICE));
    journey.RunSeconds(1);
    journey.Screenshot("bag");
}

const Script SCRIPT("Buys a pack of Rereviv in the phone's store, then a raid pass with it, and finds both in the bag",
                    &Play);

} // namespace

} // namespace Sandbox
