/*
 * Puts a partly used cartridge decoder into the first account's inventory on the server, then
 * follows it to the client and into the bag, where its screen must tell how many decodings are
 * left. The order matters: the bag is opened once the client's own inventory holds the item.
 */
#include "di/Context.h"
#include "inventory/api/IInventory.h"
#include "protocol/relic/RelicUnlocker.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/inventory/Inventory.h"

namespace Sandbox {

namespace {

/// Three decodings, of which one is spent.
Protos::Relic::RelicUnlockerItemProto ADecoder()
{
    Protos::Relic::RelicUnlockerItemProto unlocker{.Type = Protos::Relic::RelicUnlockerType::RELIC_UNLOCKER_TYPE_1};
    unlocker.Durability.Mutable().SetLimitedNumUnlocks(3);
    // The screen's number is the limit less this one: 3 - 1 gives the "2 decodings left" that Play
    // waits for, so the three change together.
    unlocker.Durability->NumUnlocksUsed = 1;
    return unlocker;
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    Server& server = journey.GetServer();
    {
        // The account is held for this block alone, so it is let go before the journey starts to
        // wait.
        auto account = server.GetAccount(server.AccountIds().at(0));
        PlayerInventory(server, *account).AddUnlocker(ADecoder());
    }
    const auto inventory = Contexts::Root()->Resolve<Tavro::IInventory>();
    journey.WaitFor("the decoder to reach the bag", [&] { return !inventory->RelicUnlockerItems().empty(); });

    journey.Tap("Bag");
    journey.WaitForText("Cartridge decoder x1");
    journey.Tap("Cartridge decoder x1");
    journey.WaitForText("2 decodings left");
    journey.RunSeconds(1);
    journey.Screenshot("decoder");
    journey.Tap("Close");
    journey.WaitForNoText("2 decodings left");
}

const Script SCRIPT("Looks at a cartridge decoder in the bag, and the decodings it has left", &Play);

} // namespace

} // namespace Sandbox
