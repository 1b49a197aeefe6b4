#include "di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "inventory/IInventory.h"
#include "inventory/rewards/LootBoxViewController.h"
#include "protocol/Protos.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Gifting.h"
#include "sandbox/server/features/Inventory.h"
#include "sandbox/server/features/MapObjects.h"
#include "sandbox/server/features/Regions.h"
#include "social/friends/FriendListCellRowView.h"
#include "social/friends/IFriend.h"
#include "social/gifting/screens/GiftPostcardViewController.h"
#include "social/gifting/screens/GiftingFriendsListViewController.h"
#include "social/gifting/screens/GiftsModalViewController.h"
#include "social/hub/SocialViewController.h"
#include "ui/controls/UIButton.h"

namespace Sandbox {

namespace {

using Protos::Item::ItemType;
/// One of the scripted friends of the social back end.
constexpr const char* FRIEND_ID = "friend-brisa";
constexpr const char* FRIEND_NAME = "Brisa";

template <class T>
bool IsOpen()
{
    return bool(Scenes::FindComponent<T>());
}

int32_t ServerKits(Server& server, const std::string& account)
{
    return PlayerInventory(server, *server.GetAccount(account)).Items(ItemType::ITEM_HEALTH_SMALL);
}

/// Two gifts from the region the player stands in and one from its neighbour, and a box that the friend sent.
std::string StockGifts(Server& server, const std::string& account)
{
    const auto whereabouts = server.State<MapObjects>()->players.at(account);
    const auto held = server.GetAccount(account);
    Gifting::GiveGift(server, *held, whereabouts.latitude, whereabouts.longitude);
    Gifting::GiveGift(server, *held, whereabouts.latitude, whereabouts.longitude);
    const auto [northLatitude, northLongitude] =
        MapObjects::CentreOf(MapObjects::NorthOf(MapObjects::CellAt(whereabouts.latitude, whereabouts.longitude)));
    const auto neighbour = Gifting::GiveGift(server, *held, northLatitude, northLongitude);
    Gifting::ReceiveBox(server, *held, FRIEND_ID, neighbour.GiftItem.OrDefault());
    return Regions::NameOf(MapObjects::RegionAt(whereabouts.latitude, whereabouts.longitude).Id);
}

/// The held gift goes through its postcard and the friend chooser to the friend.
void SendAGift(Journey& journey, const std::string& account, const std::string& place)
{
    journey.Tap("Bag");
    journey.Tap("Gifts x3");
    journey.WaitFor("the gift chooser", IsOpen<Tavro::GiftsModalViewController>);
    journey.WaitForText(place + " x2");
    journey.RunSeconds(1);
    journey.Screenshot("gifts");
    journey.Tap(place + " x2");
    journey.WaitFor("the postcard", IsOpen<Tavro::GiftPostcardViewController>);
    journey.WaitForText(place);
    journey.RunSeconds(1);
    journey.Screenshot("postcard");
    journey.Tap("GiftPostcard/View/SafeArea/Body/Confirm");
    journey.WaitFor("the friend chooser", IsOpen<Tavro::GiftingFriendsListViewController>);
    journey.WaitForText(FRIEND_NAME);
    const auto chooser = [] { return Scenes::FindComponent<Tavro::GiftingFriendsListViewController>(); };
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
    Server& server = journey.GetServer();
    journey.Expect(server.GetAccount(account)->Get<GiftingState>().sent.contains(FRIEND_ID), "the box on its way");
    journey.Expect(server.GetAccount(account)->Get<GiftingState>().gifts.size() == 2, "the sent gift is gone");
    journey.Screenshot("sent");
}

/// The friend's box shows as a pip on the social hub's friends tab; the friend's row on the friends screen opens it,
/// through its postcard, for its loot.
void OpenTheFriendsGift(Journey& journey, const std::string& account)
{
    Server& server = journey.GetServer();
    const int32_t kits = ServerKits(server, account);
    journey.Tap("Hud/MapView/Profile");
    journey.WaitFor("the social hub", IsOpen<Tavro::SocialViewController>);
    journey.WaitFor("the friends tab's pip",
                    [] { return Scenes::FindComponent<Tavro::SocialViewController>()->ShowsFriendsPip(); });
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
    journey.WaitFor("the loot granted", [&] { return ServerKits(server, account) == kits + 3; });
    Geodes::CollectTheLoot(journey, "opened");
    journey.WaitFor("the kits in the bag", [&] {
        return Contexts::Root()->Resolve<Tavro::IInventory>()->GetItemAmount(ItemType::ITEM_HEALTH_SMALL) == kits + 3;
    });
    journey.WaitFor("the pip gone", [] {
        const auto hub = Scenes::FindComponent<Tavro::SocialViewController>();
        return hub && !hub->ShowsFriendsPip();
    });
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMap(journey);
    Server& server = journey.GetServer();
    const std::string account = server.AccountIds().at(0);
    journey.WaitFor("the player on the map", [&] { return server.State<MapObjects>()->players.contains(account); });
    const std::string place = StockGifts(server, account);
    journey.WaitFor("the gifts in the bag", [] {
        const auto gifts = Contexts::Root()->Resolve<Tavro::IInventory>()->SendOnlyGiftItems();
        return gifts && gifts->size() == 3;
    });
    OpenTheFriendsGift(journey, account);
    journey.WaitFor("the postcard closed with the box", [] { return !IsOpen<Tavro::GiftPostcardViewController>(); });
    journey.Back();
    journey.WaitFor("the hub closed", [] { return !IsOpen<Tavro::SocialViewController>(); });
    SendAGift(journey, account, place);
}

const Script SCRIPT("Opens the box that a friend sent, shown by the social hub's pip, from the friend's row for its "
                    "loot; then sends a gift from the bag through its postcard and the friend chooser",
                    &Play);

} // namespace

} // namespace Sandbox
