/*
 * Drives gifting through the game's screens while reading the server directly, so that a step can
 * be checked in the server's account as well as in the client's bag. StockGifts puts gifts and a
 * friend's box on the server and returns the region id that SendAGift takes later. The opening and
 * the sending both read their counts before the first tap, then look for those counts to move by a
 * known amount. The client hears of a change later than the server makes it, so the server's
 * numbers are checked first and the bag's are waited for.
 */
#include "sandbox/journeys/Gifts.h"

#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "inventory/api/IInventory.h"
#include "inventory/screens/InventoryViewController.h"
#include "protocol/Protos.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/map/Regions.h"
#include "sandbox/server/features/social/Gifting.h"
#include "social/api/friends/IFriend.h"
#include "social/friends/FriendListCellRowView.h"
#include "social/gifting/screens/GiftPostcardViewController.h"
#include "social/gifting/screens/GiftingFriendsListViewController.h"
#include "social/gifting/screens/GiftsModalViewController.h"
#include "social/hub/SocialViewController.h"
#include "ui/controls/UIButton.h"
#include "widgets/lootbox/LootBoxViewController.h"

#include <algorithm>

namespace Sandbox::Gifts {

namespace {

using Protos::Item::ItemType;

template <class T>
bool IsOpen()
{
    return bool(Scenes::FindComponent<T>());
}

// The first account on the server is taken as the player's, so these steps need the player to have
// signed up already, and first.
std::string TheAccount(Server& server)
{
    return server.AccountIds().at(0);
}

int32_t ServerKits(Server& server)
{
    return PlayerInventory(server, *server.GetAccount(TheAccount(server))).Items(ItemType::ITEM_HEALTH_SMALL);
}

size_t GiftsInTheBag()
{
    const auto gifts = Contexts::Root()->Resolve<Tavro::IInventory>()->SendOnlyGiftItems();
    return gifts ? gifts->size() : 0;
}

/// The send-only gifts the server holds for the player: all of them, or those from the region.
size_t GiftsOnTheServer(Server& server, const std::string& regionId = {})
{
    const auto& gifts = server.GetAccount(TheAccount(server))->Get<GiftingState>().gifts;
    return static_cast<size_t>(std::ranges::count_if(gifts, [&](const auto& entry) {
        // A gift without a PoiGift counts towards the total but for no region. With two gifts from
        // region A and one from B, an empty id gives 3 and A gives 2.
        const auto poi = entry.second.GiftItem.OrDefault().PoiGift();
        return regionId.empty() || (poi && poi->PoiId == regionId);
    }));
}

/// The small repair kits a friend's box holds.
int32_t KitsInABox()
{
    int32_t kits = 0;
    // An entry may hold another kind of loot, so its type is checked before Item() is read.
    // Entries add up: kits of 2 and 3 make 5.
    for (const auto& item : Gifting::BoxLoot().LootItem)
        if (item.TypeCase() == Protos::Common::LootItemProto::TypeOneofCase::Item
            && item.Item() == ItemType::ITEM_HEALTH_SMALL)
            kits += item.Count;
    return kits;
}

} // namespace

std::string StockGifts(Journey& journey)
{
    Server& server = journey.GetServer();
    const std::string account = TheAccount(server);
    // The player's place is read with at(), which throws while the account is not yet on the map.
    journey.WaitFor("the player on the map", [&] { return server.State<MapObjects>()->players.contains(account); });
    const size_t held = GiftsInTheBag();
    // A copy, so the gifts, the northern cell and the returned region id rest on one position even
    // if the player moves during the wait.
    const auto whereabouts = server.State<MapObjects>()->players.at(account);
    {
        const auto player = server.GetAccount(account);
        Gifting::GiveGift(server, *player, whereabouts.latitude, whereabouts.longitude);
        Gifting::GiveGift(server, *player, whereabouts.latitude, whereabouts.longitude);
        // Steps from the player's cell to the one north of it and takes its centre, a point inside
        // that cell however near the border the player stands.
        const auto [northLatitude, northLongitude] =
            MapObjects::CentreOf(MapObjects::NorthOf(MapObjects::CellAt(whereabouts.latitude, whereabouts.longitude)));
        const auto neighbour = Gifting::GiveGift(server, *player, northLatitude, northLongitude);
        // The box carries the neighbour's gift too; that gift still counts as one of the three the
        // bag must gain.
        Gifting::ReceiveBox(server, *player, FRIEND_ID, neighbour.GiftItem.OrDefault());
    }
    // They come with the next inventory delta, a poll that may be half a minute away.
    journey.WaitQuietlyFor("the gifts in the bag", [&] { return GiftsInTheBag() == held + 3; });
    return MapObjects::RegionAt(whereabouts.latitude, whereabouts.longitude).Id;
}

void OpenTheFriendsGift(Journey& journey)
{
    Server& server = journey.GetServer();
    // Both counts are taken before the box opens. With 10 kits on each side and a box of 3, the
    // server and later the bag must reach exactly 13.
    const int32_t kits = ServerKits(server);
    const int32_t inTheBag = Contexts::Root()->Resolve<Tavro::IInventory>()->GetItemAmount(ItemType::ITEM_HEALTH_SMALL);
    journey.Tap("Hud/MapView/Profile");
    journey.WaitFor("the social hub", IsOpen<Tavro::SocialViewController>);
    journey.WaitQuietlyFor("the friends tab's pip",
                           [] { return Scenes::FindComponent<Tavro::SocialViewController>()->ShowsFriendsPip(); });
    // The hub's tip comes up a moment after the hub: read first, it leaves the pip uncovered for the picture.
    FirstLaunch::ReadTheTipIfItComes(journey, "Your profile");
    journey.RunSeconds(1);
    journey.Screenshot("pip");
    journey.Tap("Friends");
    journey.WaitForText("A gift for you");
    journey.RunSeconds(1);
    journey.Screenshot("received");
    journey.Tap("Gift/Open");
    journey.WaitFor("the postcard", IsOpen<Tavro::GiftPostcardViewController>);
    journey.RunSeconds(1);
    journey.Tap("GiftPostcard/View/SafeArea/Body/Confirm");
    journey.WaitFor("the gift's rewards", IsOpen<Tavro::LootBoxViewController>);
    const int32_t boxed = KitsInABox();
    // The server grants the loot before the box is tapped open, so this wait stands ahead of
    // CollectTheLoot; the bag's count follows after it.
    journey.WaitFor("the loot granted", [&] { return ServerKits(server) == kits + boxed; });
    Geodes::CollectTheLoot(journey, "opened");
    journey.WaitFor("the kits in the bag", [&] {
        return Contexts::Root()->Resolve<Tavro::IInventory>()->GetItemAmount(ItemType::ITEM_HEALTH_SMALL)
               == inTheBag + boxed;
    });
    // The hub must still be open here: a missing hub keeps the wait going instead of passing for a
    // hidden pip.
    journey.WaitFor("the pip gone", [] {
        const auto hub = Scenes::FindComponent<Tavro::SocialViewController>();
        return hub && !hub->ShowsFriendsPip();
    });
    // The single Back below is meant for the hub, so the postcard must be gone from above it
    // first.
    journey.WaitFor("the postcard closed with the box", [] { return !IsOpen<Tavro::GiftPostcardViewController>(); });
    journey.Back();
    journey.WaitFor("the hub closed", [] { return !IsOpen<Tavro::SocialViewController>(); });
}

void SendAGift(Journey& journey, const std::string& regionId)
{
    Server& server = journey.GetServer();
    const std::string place = Regions::NameOf(regionId);
    // The server's counts become the captions to tap, such as "Gifts x3", so the bag must already
    // show the same numbers. At least one gift must be from the region, as the checks at the end
    // subtract one from unsigned counts.
    const size_t held = GiftsOnTheServer(server);
    const size_t fromHere = GiftsOnTheServer(server, regionId);
    journey.Tap("Bag");
    journey.Tap("Gifts x" + std::to_string(held));
    journey.WaitFor("the gift chooser", IsOpen<Tavro::GiftsModalViewController>);
    const std::string row = place + " x" + std::to_string(fromHere);
    journey.WaitForText(row);
    journey.RunSeconds(1);
    journey.Screenshot("gifts");
    journey.Tap(row);
    journey.WaitFor("the postcard", IsOpen<Tavro::GiftPostcardViewController>);
    journey.WaitForText(place);
    journey.RunSeconds(1);
    journey.Screenshot("postcard");
    journey.Tap("GiftPostcard/View/SafeArea/Body/Confirm");
    journey.WaitFor("the friend chooser", IsOpen<Tavro::GiftingFriendsListViewController>);
    journey.WaitForText(FRIEND_NAME);
    const auto chooser = [] { return Scenes::FindComponent<Tavro::GiftingFriendsListViewController>(); };
    // The friend's name can be on screen before the row knows whether a gift may be sent, so the
    // row is tapped only once CanSendGift is true. Null cells are skipped.
    journey.WaitFor("the friends' gift state", [&] {
        for (const auto& cell : chooser()->CellViews())
            if (cell && cell->Friend()->Codename() == FRIEND_NAME && cell->Friend()->CanSendGift())
                return true;
        return false;
    });
    journey.RunSeconds(1);
    for (const auto& cell : chooser()->CellViews()) {
        if (!cell || cell->Friend()->Codename() != FRIEND_NAME)
            continue;
        // The button is looked for inside the friend's own cell, since the name "Indicator" alone
        // would not say whose row it belongs to.
        for (const auto& button : cell->GetComponentsInChildren<Tavro::UIButton>())
            if (button->ObjectName() == "Indicator")
                journey.TapAt(RectTransform::Of(button->GetSceneObject()).ScreenRect().Center());
    }
    journey.Screenshot("friend-chosen");
    journey.Tap("Send gift");
    journey.WaitForText("Gift sent!");
    journey.WaitFor("the gift screens closed", [] {
        return !IsOpen<Tavro::GiftingFriendsListViewController>() && !IsOpen<Tavro::GiftPostcardViewController>()
               && !IsOpen<Tavro::GiftsModalViewController>();
    });
    journey.Expect(server.GetAccount(TheAccount(server))->Get<GiftingState>().sent.contains(FRIEND_ID),
                   "the box on its way");
    // Checked at once, not waited for. From 3 gifts, 2 of them from this region, the server must
    // now hold 2 and 1; the bag may lag, so it gets a wait next.
    journey.Expect(GiftsOnTheServer(server) == held - 1 && GiftsOnTheServer(server, regionId) == fromHere - 1,
                   "the sent gift is gone");
    journey.WaitFor("one gift fewer in the bag", [&] { return GiftsInTheBag() == held - 1; });
    // The bag counts its gifts again once the server's change reaches it.
    journey.WaitForText("Gifts x" + std::to_string(held - 1));
    journey.Screenshot("sent");
    journey.Tap("Close");
    journey.WaitFor("the bag closed", [] { return !IsOpen<Tavro::InventoryViewController>(); });
    FirstLaunch::WaitForTheMapsScreen(journey);
}

} // namespace Sandbox::Gifts
