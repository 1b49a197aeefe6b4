#include "di/Container.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "inventory/api/IInventory.h"
#include "protocol/item/Item.h"
#include "sandbox/device/store/PhoneStore.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Shop.h"
#include "store/screens/OutOfRaidPassesViewController.h"
#include "store/screens/OutOfRerevivViewController.h"
#include "ui/screens/UIWindow.h"

namespace Sandbox {

namespace {

constexpr int32_t SMALL_PACK = 100;
constexpr int32_t PASS_PRICE = 50;

int32_t Passes()
{
    return Di::Contexts::Root()->Resolve<Tavro::IInventory>()->GetItemAmount(Protos::Item::ItemType::ITEM_PASS);
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    const int32_t before = Shop::ServerRereviv(journey);

    // The offer that a raid makes to a player without a pass, as the raid's screens present it. No screen has asked
    // the shop for its catalogue yet: the offer prices its pass once the catalogue comes.
    Di::Contexts::Root()->Resolve<Tavro::UIWindow>()->Present<Tavro::OutOfRaidPassesViewController>(true);
    journey.WaitForText("No raid pass");
    journey.WaitForText(std::to_string(PASS_PRICE));
    journey.RunSeconds(1);
    journey.Screenshot("offer");

    // Too little Rereviv: the packs of the phone's store instead.
    journey.Tap("Buy a pass");
    journey.WaitFor("the packs", [] {
        const auto packs = Scenes::FindComponent<Tavro::OutOfRerevivViewController>();
        return packs && packs->Items().size() == 2;
    });
    journey.RunSeconds(1);
    journey.Screenshot("packs");
    journey.Tap("rereviv.pack.100/Buy");
    journey.WaitForText("Purchased!");
    journey.WaitFor("the credited pack", [&] { return Shop::ServerRereviv(journey) == before + SMALL_PACK; });
    journey.Screenshot("pack-bought");
    journey.Tap("OutOfRereviv/View/SafeArea/Body/Close");
    journey.WaitFor("the packs to close", [] { return !Scenes::FindComponent<Tavro::OutOfRerevivViewController>(); });
    journey.WaitForText(std::to_string(before + SMALL_PACK));

    // Now the pass itself.
    // The offer says so and stays until the player closes it.
    journey.Tap("Buy a pass");
    journey.WaitFor("the pass in the bag", [] { return Passes() == 1; });
    journey.Expect(Shop::ServerRereviv(journey) == before + SMALL_PACK - PASS_PRICE, "the pass to cost its price");
    journey.WaitForText("Purchased!");
    journey.RunSeconds(1);
    journey.Expect(Scenes::FindComponent<Tavro::OutOfRaidPassesViewController>() != nullptr,
                   "the offer to stay open after its purchase");
    journey.Screenshot("pass-bought");
    journey.Tap("OutOfRaidPassesViewController (Clone)/View/SafeArea/Body/Close");
    journey.WaitForNoText("No raid pass");
}

const Script SCRIPT("Without a pass or the Rereviv for one, the raid's offer leads to a pack of Rereviv, then the pass",
                    &Play);

} // namespace

} // namespace Sandbox
