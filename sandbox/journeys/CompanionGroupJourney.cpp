/*
 * Drives the companion collection from a notification to a filled socket. FinishAWalk puts two
 * cartridges and a decoder into the player's inventory on the server and posts the notice that one
 * has been walked open; Play taps that notice, checks the cards and the cartridge list, and then
 * uses OpenThePicker to reach the buddy's first socket and put Blowback into it. The two
 * companions granted at the start are what the later counts of two rest on, and the notice may
 * only be posted once the client knows the decoder. Find and Cards look the screens up anew at
 * each call, so that the waits see them open and close.
 */
#include "characters/cardslots/CharacterLoadoutCombatCardSlotDetailsViewController.h"
#include "characters/cardslots/CharacterLoadoutCombatCardSlotView.h"
#include "characters/loadoutscreen/CharacterLoadoutViewController.h"
#include "companions/TinkrelLoadoutScrollView.h"
#include "companions/TinkrelSelectViewController.h"
#include "companions/details/TinkrelCardGridView.h"
#include "companions/details/TinkrelDetailsViewController.h"
#include "companions/group/TinkrelGroupViewController.h"
#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/relics/RelicItemInventoryRecord.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/relic/Relic.h"
#include "protocol/relic/RelicUnlocker.h"
#include "protocol/social/Notification.h"
#include "sandbox/journeys/BoostCores.h"
#include "sandbox/journeys/Companions.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/inventory/Relics.h"
#include "sandbox/server/features/socialmodule/Inbox.h"

namespace Sandbox {

namespace {

using namespace Companions;
using Protos::Common::Character;
using Protos::Relic::RelicItemProto;
using Protos::Relic::RelicUnlockerItemProto;

// The walk that the opened cartridge asks for; the waiting one asks for one kilometre more.
constexpr double REQUIRED_KM = 2;

// The first component of this type in the scenes, or null while there is none. The waits use the
// null to tell that a screen is closed; code that dereferences the result at once relies on an
// earlier wait having seen the screen.
template <class T>
Ref<T> Find()
{
    const auto found = Scenes::FindComponents<T>();
    return found.empty() ? nullptr : found.front();
}

// The kinds on the collection's cards, in grid order, with a kind listed twice if it has two
// cards. It is empty while the screen is closed, so a wait for two cards also waits for the screen
// itself.
std::vector<Kind> Cards()
{
    std::vector<Kind> kinds;
    if (const auto group = Find<Tavro::TinkrelGroupViewController>()) {
        for (const auto& cell : group->CardGridViews())
            if (cell)
                kinds.push_back(cell->TinkrelRecord().TinkrelType);
    }
    return kinds;
}

/// A cartridge in a decoder, walked open already, and one that waits for a decoder; the notice of the first.
void FinishAWalk(Journey& journey)
{
    Server& server = journey.GetServer();
    const std::string accountId = server.AccountIds().at(0);
    int64_t relicId = 0;
    int64_t decoderId = 0;
    {
        auto account = server.GetAccount(accountId);
        PlayerInventory bag(server, *account);
        // Read first, because the cartridge's start is set back from the distance that the player
        // has walked so far.
        const double walked = WalkedKm(*account);
        RelicItemProto opened{.Relic = Protos::Relic::Relic::RELIC_GEODE_TYPE_ENCRYPTED_1,
                              .CreatedTimeMs = server.Now().AddDays(-1).ToUnixMilliseconds()};
        opened.SetGeode({.GeodeType = Protos::Relic::GeodeType::GEODE_TYPE_ENCRYPTED_1});
        // The start lies exactly the required distance back, so the walk is complete at once. With
        // 5 km walked, the start is 5 - 2 = 3, and 5 - 3 gives the 2 km required.
        opened.UnlockProgress.Mutable().SetPacewellUnlockProgress({.RequiredKmWalked = REQUIRED_KM,
                                                                   .IsEquippedToRelicUnlocker = true,
                                                                   .TotalKmWalkedAtUnlockStart = walked - REQUIRED_KM});
        // A copy, so that the two cartridges differ only in their unlock progress.
        RelicItemProto waiting = opened;
        // Progress without a decoder and without a start: this cartridge asks for 3 km and is not
        // counting yet.
        waiting.UnlockProgress.Mutable().SetPacewellUnlockProgress({.RequiredKmWalked = REQUIRED_KM + 1});
        // The cartridge and the decoder name each other, but an id is known only once the item has
        // been added. So the cartridge goes in first, then the decoder with the cartridge's id,
        // and then the cartridge is written again with the decoder's id.
        relicId = bag.AddRelic(opened).Id;
        bag.AddRelic(waiting);
        RelicUnlockerItemProto decoder{.Type = Protos::Relic::RelicUnlockerType::RELIC_UNLOCKER_TYPE_1};
        decoder.Durability.Mutable().SetLimitedNumUnlocks(3);
        decoder.EquippedRelic.Mutable().Exists = true;
        decoder.EquippedRelic->RelicItemId = relicId;
        decoderId = bag.AddUnlocker(decoder).Id;
        // A cartridge in a decoder names it, as a pairing on the server leaves it, so that it shows in its decoder.
        RelicItemProto paired = *bag.Relic(relicId);
        paired.UnlockProgress.Mutable().MutablePacewellUnlockProgress().RelicUnlockerItemId = decoderId;
        bag.SetRelic(paired);
    }
    // The account is locked while it is held: the client's requests wait for it. The notice names the decoder, which
    // the client must know first.
    journey.WaitFor("the decoder in the client", [&] {
        return Contexts::Root()->Resolve<Tavro::IInventory>()->RelicUnlockerItems().TryGet(decoderId) != nullptr;
    });
    // Carries both ids, the cartridge's and its decoder's, and travels as bytes in a variable of
    // the notification.
    const Protos::Social::RelicUnlockCompleteNotificationProto payload{.RelicItemId = relicId,
                                                                       .RelicUnlockerItemId = decoderId};
    // The account is held only for this one statement, so the client's requests can go on right
    // after it.
    Inbox::Post(*server.GetAccount(accountId),
                {.NotificationId = "walk-1",
                 .Category = "NOTIFICATION_RELIC_UNLOCK_COMPLETE",
                 .CreateTimestampMs = server.Now().ToUnixMilliseconds(),
                 .Variables = {{.Name = "NOTIFICATION_RELIC_UNLOCK_COMPLETE_PROTO", .ByteValue = payload.ToBytes()}}});
}

/// The buddy's first companion socket, from its loadout's card slots, to the companion picker.
void OpenThePicker(Journey& journey)
{
    BoostCores::OpenTheBuddysSockets(journey);
    journey.Tap("Cards");
    journey.WaitFor("the card slots", [] {
        const auto loadout = Find<Tavro::CharacterLoadoutViewController>();
        return loadout && !loadout->GetComponentsInChildren<Tavro::CharacterLoadoutCombatCardSlotView>().empty();
    });
    journey.RunSeconds(1);
    // The first of the loadout's card slots is the buddy's first socket, the one that Play later
    // checks on the server as index 0.
    TapOn(journey, *Find<Tavro::CharacterLoadoutViewController>()
                        ->GetComponentsInChildren<Tavro::CharacterLoadoutCombatCardSlotView>()
                        .front());
    journey.WaitFor("the slot's details",
                    [] { return bool(Find<Tavro::CharacterLoadoutCombatCardSlotDetailsViewController>()); });
    journey.RunSeconds(1);
    journey.Screenshot("slot");
    // The details show the slot once more, and it is the tap on that view which leads on to the
    // picker.
    TapOn(journey, *Find<Tavro::CharacterLoadoutCombatCardSlotDetailsViewController>()
                        ->GetComponentsInChildren<Tavro::CharacterLoadoutCombatCardSlotView>()
                        .front());
    // Two is the number of companions that Play granted, so the picker is complete and not still
    // filling.
    journey.WaitFor("the picker with both companions", [] {
        const auto picker = Find<Tavro::TinkrelSelectViewController>();
        return picker && picker->Tinkrels().size() == 2;
    });
    journey.RunSeconds(1);
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheTown(journey);
    Grant(journey, SPARK, 1, 0);
    Grant(journey, BLOWBACK, 2, 1);
    // The buddy's slots have to be open before the end of the journey, where a companion goes into
    // the first of them.
    UnlockCompanionSlots(journey, Character::CHARACTER_KESTRIN);
    WaitForCompanions(journey, 2);

    // The notice of a cartridge walked open leads to the collection.
    FinishAWalk(journey);
    journey.WaitForText("A cartridge has finished unlocking.");
    journey.Screenshot("notice");
    journey.Tap("A cartridge has finished unlocking.");
    journey.WaitFor("a card of each companion", [] { return Cards().size() == 2; });
    journey.RunSeconds(1);
    journey.Screenshot("collection");

    // One delta that changes both companions rebuilds the cards twice, and leaves one card for each.
    {
        Server& server = journey.GetServer();
        PlayerInventory shards(server, *server.GetAccount(server.AccountIds().at(0)));
        GrantTinkrelShards(shards, SPARK, 1);
        GrantTinkrelShards(shards, BLOWBACK, 1);
    }
    const auto inventory = Contexts::Root()->Resolve<Tavro::IInventory>();
    // The counts follow from the grants at the start: Spark had no shard and now has 0 + 1 = 1,
    // Blowback had one and now has 1 + 1 = 2.
    journey.WaitFor("the new shards in the client", [&] {
        const auto* spark = inventory->Tinkrels().TryGet(SPARK);
        const auto* blowback = inventory->Tinkrels().TryGet(BLOWBACK);
        return spark && spark->SharedCount == 1 && blowback && blowback->SharedCount == 2;
    });
    // The rebuilds may come after the inventory has changed. The pause lets them finish, so that a
    // card left over from the first would be counted.
    journey.RunSeconds(2);
    journey.Expect(Cards().size() == 2, "one card for each companion after one delta");

    const auto group = Find<Tavro::TinkrelGroupViewController>();
    TapOn(journey, *group->CardGridViews().front());
    journey.WaitFor("the companion's details", [] { return bool(Find<Tavro::TinkrelDetailsViewController>()); });
    journey.RunSeconds(1);
    journey.Screenshot("details");
    journey.Tap("TinkrelDetails/View/SafeArea/Close");
    journey.WaitFor("the details to close", [] { return !Find<Tavro::TinkrelDetailsViewController>(); });

    // The walked-open cartridge comes before the one that waits for a decoder.
    journey.Tap("Cartridges");
    // The count alone would not show the order, so the first entry must also be the cartridge that
    // is in a decoder. The progress is tested for null before it is read.
    journey.WaitFor("both cartridges listed", [] {
        const auto screen = Find<Tavro::TinkrelGroupViewController>();
        return screen && screen->Relics().size() == 2 && screen->Relics().front()->PacewellRelicUnlockProgress()
               && screen->Relics().front()->PacewellRelicUnlockProgress()->IsEquippedToRelicUnlocker();
    });
    journey.RunSeconds(1);
    journey.Screenshot("cartridges");
    // The button is looked up beneath this screen's own transform, so that no other screen's Close
    // is tapped.
    TapOn(journey, *Find<Tavro::TinkrelGroupViewController>()->GetTransform().Find("View/SafeArea/Close"));
    journey.WaitFor("the collection to close", [] { return !Find<Tavro::TinkrelGroupViewController>(); });

    // A companion chosen for the buddy's empty socket goes into it.
    OpenThePicker(journey);
    journey.Screenshot("picker");
    // The cell is found by its companion and not by its place, so the order of the list does not
    // matter.
    for (const auto& cell : Scenes::FindComponents<Tavro::TinkrelLoadoutScrollerCellView>()) {
        if (cell->Data().TinkrelType() == BLOWBACK) {
            TapOn(journey, *cell);
            break;
        }
    }
    // The tap only marks the companion in the picker. It goes into the socket with the button
    // tapped next, which therefore has to wait for the choice.
    journey.WaitFor("Blowback chosen", [] {
        const auto picker = Find<Tavro::TinkrelSelectViewController>();
        return picker && picker->SelectedTinkrel() && picker->SelectedTinkrel()->TinkrelType == BLOWBACK;
    });
    journey.Screenshot("chosen");
    journey.Tap("Add a companion");
    journey.WaitFor("the picker to close", [] { return !Find<Tavro::TinkrelSelectViewController>(); });
    // The picker closing does not prove that the companion was stored, so the server's own record
    // of the socket is waited for.
    journey.WaitFor("Blowback in Kestrin's first socket",
                    [&] { return InSlotOnServer(journey, Character::CHARACTER_KESTRIN, 0) == BLOWBACK; });
    journey.RunSeconds(1);
    journey.Screenshot("equipped");
}

const Script SCRIPT("Opens the collection from a walked cartridge's notice, with its companions and cartridges, "
                    "and puts a companion into the buddy's socket from the picker",
                    &Play);

} // namespace

} // namespace Sandbox
