#include "engine/runtime/Runtime.h"
#include "protocol/iap/IapRpc.h"
#include "sandbox/device/store/PhoneStore.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Shop.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/store/Shop.h"

#include <thread>

namespace Sandbox {

namespace {

using Veltrix::Platform::Iap::Protos::IapAction;

constexpr int32_t LARGE_PACK = 550;

int Redemptions(Journey& journey)
{
    return journey.GetServer().Count(IapAction::REDEEM_GOOGLE_RECEIPT);
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Shop::OpenFromTheMap(journey);
    journey.Tap("Rereviv");
    journey.WaitForText("$4.99");
    const int32_t before = Shop::ServerRereviv(journey);
    PhoneStore& store = journey.GetDevice().Get<PhoneStore>();

    // The store declines the payment: nothing is redeemed, and the balance stays.
    store.DeclineNextPayment();
    Shop::Buy(journey, "rereviv.pack.550");
    journey.RunSeconds(3);
    journey.Expect(Redemptions(journey) == 0, "no receipt for a declined payment");
    journey.WaitForText(fmt::format("Balance: {} Rereviv", before));
    journey.Screenshot("declined");

    // A payment approved elsewhere while the game is in the background: its receipt waits for the game to come back.
    // The server refuses it once; the store offers it again at the next return, and then it is credited.
    journey.GetServer().State<ShopState>()->refuseRedemptions = 1;
    Runtime& runtime = journey.GetDevice().GetRuntime();
    runtime.SetPaused(true);
    std::thread([&store] { store.CompleteOutsideTheGame(PhoneStore::Flavour::GooglePlay, "rereviv.pack.550"); }).join();
    journey.RunSeconds(3);
    journey.Expect(Redemptions(journey) == 0, "the receipt to wait while the game is paused");
    runtime.SetPaused(false);
    journey.WaitFor("the refused redemption", [&] { return Redemptions(journey) == 1; });
    journey.RunSeconds(2);
    journey.Expect(Shop::ServerRereviv(journey) == before && store.UnconsumedPurchases() == 1,
                   "the refused receipt to stay with the store, uncredited");
    // The refusal happens behind the shop, which shows nothing of it: its balance stands as after the decline.

    runtime.SetPaused(true);
    journey.RunFrames(2);
    runtime.SetPaused(false);
    journey.WaitFor("the store to consume the payment", [&] { return store.UnconsumedPurchases() == 0; });
    journey.Expect(Shop::ServerRereviv(journey) == before + LARGE_PACK, "the server to credit the pack once");
    // The shop shows the new balance when it opens again, here from the main menu, as it asks the server afresh.
    journey.Tap("ShopViewController (Clone)/View/SafeArea/Close");
    journey.Tap("Menu");
    journey.Tap("Shop");
    journey.WaitForText(fmt::format("Balance: {} Rereviv", before + LARGE_PACK));
    journey.RunSeconds(1);
    journey.Screenshot("credited");
}

const Script SCRIPT("A declined payment buys nothing, and a receipt that comes while the game is paused is redeemed "
                    "when it returns, after one refusal",
                    &Play);

} // namespace

} // namespace Sandbox
