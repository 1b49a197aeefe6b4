/*
 * Walks through friendship as seen from profiles, in two halves. The first uses the game's own
 * screens: Brisa's profile opens her box and sends her a gift, Osk's profile accepts his invite,
 * and the player's own profile opens the code scanner. The second lays the social module's friend
 * profile over the map for Bo, then sends a game invitation, sets a nickname and removes him.
 * Helpers seed the server's accounts before the client needs them, and most actions are confirmed
 * both on screen and in the server's state. The first half's steps depend on their order, since
 * each starts on the screen that the one before left open.
 */
#include "account/profile/ProfileViewController.h"
#include "core/api/plugin/PluginSingleton.h"
#include "di/Context.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/draw/Drawable.h"
#include "engine/ui/text/Label.h"
#include "inventory/api/IInventory.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "platform/social/screens/profile/FriendProfileScreen.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/FriendsSteps.h"
#include "sandbox/journeys/Geodes.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/characters/CharacterLoadouts.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "sandbox/server/features/map/Regions.h"
#include "sandbox/server/features/social/Friends.h"
#include "sandbox/server/features/social/Gifting.h"
#include "sandbox/server/features/socialmodule/CrossGameSocial.h"
#include "social/api/friends/IFriend.h"
#include "social/friends/FriendListCellRowView.h"
#include "social/friends/FriendsListViewController.h"
#include "social/friends/ProfileQRScanViewController.h"
#include "social/gifting/screens/GiftPostcardViewController.h"
#include "social/gifting/screens/GiftsModalViewController.h"
#include "social/hub/SocialViewController.h"
#include "widgets/lootbox/LootBoxViewController.h"

namespace Sandbox {

namespace {

using Veltrix::Platform::CrossGameSocial::FriendVeltrixProfileGuiController;
using Entry = Veltrix::Platform::Protos::GetProfileResponse::Types::PlayerProfileDetailsProto;

// A day is 86,400,000 milliseconds, and MeetBo subtracts multiples of it from the server's clock.
constexpr int64_t DAY_MS = 24 * 3600 * 1000;
/// One of the scripted friends of the social back end.
constexpr const char* BRISA_ID = "friend-brisa";
// The codename shown in her row and matched there, while the server's records use BRISA_ID.
constexpr const char* BRISA = "Brisa";

template <class T>
bool IsOpen()
{
    // Takes no arguments, so an instance such as IsOpen<Tavro::LootBoxViewController> can be
    // handed to WaitFor directly as its condition.
    return bool(Scenes::FindComponent<T>());
}

/// The profile shown on top, of another player.
/// The colour of the button under the foremost uncovered caption that reads so; none if none is shown.
std::optional<Color> FaceOf(std::string_view caption)
{
    // Walked from the back, because the texts drawn last lie in front. When the same caption
    // stands on two screens, the upper one is found first.
    for (const VisibleText& text : std::views::reverse(UiSurvey::Take().texts)) {
        // The colour belongs to the label's parent, not to the label. A caption with no parent, or
        // whose parent draws nothing, is passed over and the search goes on.
        const SceneObject* button = text.label->GetSceneObject().ParentObject();
        const Ref<Drawable> face = button ? button->GetComponent<Drawable>() : nullptr;
        if (!text.isCovered && text.text == caption && face)
            return face->GetColor();
    }
    return std::nullopt;
}

Ref<Tavro::ProfileViewController> OthersProfile()
{
    // Inactive profiles and the player's own are skipped, so an empty result means that no other
    // player's profile is open. The journey uses it both to see a profile open and to see it
    // close.
    for (const Ref<Tavro::ProfileViewController>& profile : Scenes::FindComponents<Tavro::ProfileViewController>())
        if (profile->GetSceneObject().IsActiveInHierarchy() && !profile->IsMyself())
            return profile;
    return {};
}

/// A gift from the region the player stands in, and a box from Brisa with the same; gives the region's name.
std::string StockGifts(Server& server, const std::string& player)
{
    // at() throws for a player the map does not know yet, which is why Play waits for the player
    // to appear there first.
    const auto whereabouts = server.State<MapObjects>()->players.at(player);
    // This gift lands in the player's own bag and is the one sent to Brisa later. The box below
    // holds a copy of the same gift item, but comes from her.
    const auto gift =
        Gifting::GiveGift(server, *server.GetAccount(player), whereabouts.latitude, whereabouts.longitude);
    Gifting::ReceiveBox(server, *server.GetAccount(player), BRISA_ID, gift.GiftItem.OrDefault());
    // The name comes from the same coordinates as the gift, so it matches the caption in the gift
    // chooser.
    return Regions::NameOf(MapObjects::RegionAt(whereabouts.latitude, whereabouts.longitude).Id);
}

/// Osk, who asked to be the player's friend.
std::string MeetOsk(Server& server, const std::string& player)
{
    const std::string osk = FriendsSteps::AccountOf(server, "osk");
    FriendsSteps::Name(server, "osk", "OskVale");
    // Osk has played, so a robot stands on the profile beside the level.
    server.GetAccount(osk)->Get<CharacterLoadoutsState>().buddy = {
        .Exists = true, .Character = Protos::Common::Character::CHARACTER_IRISA};
    // An open invite is kept on both sides, as outgoing for Osk and as incoming for the player, so
    // both lists are filled.
    server.GetAccount(osk)->Get<FriendshipState>().outgoing.push_back(player);
    server.GetAccount(player)->Get<FriendshipState>().incoming.push_back(osk);
    return osk;
}

/// From the friends list, Brisa's profile; her box opens from it, for its loot, and its gift button sends one
/// through the gift chooser and the postcard to her. Gives the red of the profile's Remove friend.
std::optional<Color> GiftsFromTheProfile(Journey& journey, const std::string& player, const std::string& place)
{
    Server& server = journey.GetServer();
    FriendsSteps::OpenTheFriends(journey);
    journey.WaitFor("Brisa's gift state", [] {
        const auto list = Scenes::FindComponent<Tavro::FriendsListViewController>();
        if (!list)
            return false;
        // A row can be empty or have no friend yet, hence the tests before the name. Finding Brisa
        // is not enough: the wait goes on until she can be sent a gift, which the profile's button
        // needs.
        for (const Ref<Tavro::FriendListCellRowView>& row : list->FriendRows())
            if (row && row->Friend() && row->Friend()->Codename() == BRISA && row->Friend()->CanSendGift())
                return true;
        return false;
    });
    journey.RunSeconds(1);
    journey.Tap(BRISA);
    journey.WaitFor("Brisa's profile", [] { return bool(OthersProfile()); });
    journey.WaitForText("Send gift");
    journey.WaitForText("Open gift");
    journey.WaitForText("Remove friend");
    // A friend's profile shows the robot the friend walks with and the friend's lifetime counts.
    journey.WaitForText("Brennic");
    journey.WaitForText("Fights won");
    journey.RunSeconds(1);
    journey.Screenshot("friends-profile");
    // Kept for the end of the journey, where the same caption in the other profile's settings has
    // to have this colour.
    const std::optional<Color> removal = FaceOf("Remove friend");
    journey.Expect(removal.has_value(), "a face under Remove friend");

    // Counted before the box is opened, so that the loot shows as an increase: with 5 kits now,
    // the wait below ends at 6 or more.
    const int32_t kits =
        PlayerInventory(server, *server.GetAccount(player)).Items(Protos::Item::ItemType::ITEM_HEALTH_SMALL);
    journey.Tap("Open gift");
    journey.WaitFor("Brisa's postcard", IsOpen<Tavro::GiftPostcardViewController>);
    journey.RunSeconds(1);
    journey.Tap("GiftPostcard/View/SafeArea/Body/Confirm");
    journey.WaitFor("the gift's rewards", IsOpen<Tavro::LootBoxViewController>);
    // Asks the server's inventory and not the screen, so the loot is known to be granted before it
    // is collected.
    journey.WaitFor("the loot granted", [&] {
        return PlayerInventory(server, *server.GetAccount(player)).Items(Protos::Item::ItemType::ITEM_HEALTH_SMALL)
               > kits;
    });
    Geodes::CollectTheLoot(journey, "brisas-gift");
    journey.WaitFor("the postcard closed", [] { return !IsOpen<Tavro::GiftPostcardViewController>(); });
    // There was a single box from her, so the button has to go once it is opened.
    journey.WaitForNoText("Open gift");
    journey.Expect(bool(OthersProfile()), "back on Brisa's profile");

    journey.Tap("Send gift");
    journey.WaitFor("the gift chooser", IsOpen<Tavro::GiftsModalViewController>);
    // The bag holds one gift, so the chooser's caption is the region's name followed by x1. A
    // region named Harbour would read \"Harbour x1\".
    journey.WaitForText(place + " x1");
    journey.RunSeconds(1);
    journey.Tap(place + " x1");
    journey.WaitFor("the postcard", IsOpen<Tavro::GiftPostcardViewController>);
    journey.RunSeconds(1);
    journey.Screenshot("profile-postcard");
    journey.Tap("GiftPostcard/View/SafeArea/Body/Confirm");
    journey.WaitForText("Gift sent!");
    // Sending has to close both the postcard and the chooser under it, which brings the profile
    // back.
    journey.WaitFor("the gift screens closed", [] {
        return !IsOpen<Tavro::GiftPostcardViewController>() && !IsOpen<Tavro::GiftsModalViewController>();
    });
    journey.Expect(server.GetAccount(player)->Get<GiftingState>().sent.contains(BRISA_ID),
                   "the box on its way to Brisa");
    journey.Expect(bool(OthersProfile()), "the profile stays");
    // The gift button is the first of the profile's actions. It has to be disabled while the sent
    // box is still unopened, and the list is tested for being empty before front() is used.
    journey.WaitFor("the gift button waiting for Brisa to open it", [] {
        const auto profile = OthersProfile();
        return profile && !profile->ActionButtons().empty() && profile->ActionButtons().front()->Disabled();
    });
    journey.RunSeconds(0.5);
    journey.Screenshot("gift-sent");
    journey.Back();
    journey.WaitFor("Brisa's profile closed", [] { return !OthersProfile(); });
    return removal;
}

/// Osk's invite opens in the invite's profile, which accepts it and then offers what a friend's does.
void AcceptAnInviteFromTheProfile(Journey& journey, const std::string& player, const std::string& osk)
{
    Server& server = journey.GetServer();
    // Starts on the friends list, which the step with Brisa uncovered when it closed her profile.
    journey.WaitForText("OskVale");
    journey.RunSeconds(1);
    journey.Tap("OskVale");
    journey.WaitFor("Osk's profile", [] { return bool(OthersProfile()); });
    journey.WaitForText("Decline");
    journey.RunSeconds(1);
    journey.Screenshot("invite-profile");
    journey.Tap("Add friend");
    // The server's friendship is awaited first, then the captions: Decline has to give way to
    // Remove friend on the same open profile.
    journey.WaitFor("the friendship made", [&] { return AreFriends(server, *server.GetAccount(player), osk); });
    journey.WaitForText("Remove friend");
    journey.WaitForNoText("Decline");
    journey.RunSeconds(0.5);
    journey.Screenshot("invite-accepted");
    journey.Back();
    journey.WaitFor("Osk's profile closed", [] { return !OthersProfile(); });
    journey.WaitFor("Osk listed as a friend", [] { return FriendsSteps::ListsFriend("OskVale"); });
}

/// The player's own profile, on the hub's other tab, opens the code scanner once the camera may be used.
void ScanFromTheOwnProfile(Journey& journey)
{
    // Registered before the scanner is opened, since the camera's prompt comes up in answer to
    // that tap. ClearTheWay below gives the handler its turn before the scanner is awaited.
    journey.WhenInTheWay(
        "the camera's prompt", [] { return Sight::ShowsText("Your camera"); },
        [](Journey& self) {
            self.Tap("Confirm");
            self.WaitForNoText("Your camera");
        });
    journey.Tap("Me");
    journey.WaitForText("Scan a friend code");
    journey.Tap("Scan a friend code");
    journey.ClearTheWay();
    journey.WaitFor("the QR code screen", IsOpen<Tavro::ProfileQRScanViewController>);
    journey.RunSeconds(1);
    journey.Screenshot("own-scanner");
    journey.Tap("ProfileQRScan/View/SafeArea/Close");
    journey.WaitFor("the scanner closed", [] { return !IsOpen<Tavro::ProfileQRScanViewController>(); });
    // The scanner closes onto the hub, so one more step back is needed to reach the map, where the
    // second half begins.
    journey.Back();
    journey.WaitFor("the hub closed", [] { return !IsOpen<Tavro::SocialViewController>(); });
}

/// Bo, a friend who plays Hexfield besides this game; the player also plays Tidemark.
std::string MeetBo(Server& server, const std::string& player)
{
    const std::string bo = FriendsSteps::AccountOf(server, "bo");
    FriendsSteps::Name(server, "bo", "BoRiver");
    const int64_t now = server.Now().ToUnixMilliseconds();
    // Friendship is written to both accounts, without an invite, as accepting one was already
    // covered with Osk.
    server.GetAccount(bo)->Get<FriendshipState>().friends.push_back(player);
    server.GetAccount(player)->Get<FriendshipState>().friends.push_back(bo);
    // The two accounts list different games. Bo does not have the player's \"tm\", which leaves it
    // as the game he can be invited to.
    server.GetAccount(bo)->Get<CrossGameSocialState>().otherGames.push_back(
        Entry{.AppKey = "hx", .Codename = "BoHex", .Level = 9, .LastPlayedTimestampMs = now - 3 * DAY_MS});
    server.GetAccount(player)->Get<CrossGameSocialState>().otherGames.push_back(
        Entry{.AppKey = "tm", .Codename = "AdaTide", .Level = 12, .LastPlayedTimestampMs = now - DAY_MS});
    return bo;
}

/// The host's part: the friend's profile goes over the game; removing the friend is the game's to hear.
Ref<FriendVeltrixProfileGuiController> PlaceTheProfile(const std::string& friendId, int& removals)
{
    // The overlay is a canvas of its own with order 900, and the module's profile is built inside
    // it from the built-in content.
    const Ref<SceneObject> overlay = Instantiate(Content::Parse(R"({"Canvas": {"order": 900}, "children": {
        "Profile": {"from": "@builtin/socialmodule/FriendProfile"}}})"));
    const auto screen = overlay->GetComponentInChildren<FriendVeltrixProfileGuiController>();
    const Ref<Quarnix::IQuarnixPlugin> plugin = Tavro::PluginSingleton::Get();
    // Initialize has to come before Open. The closing callback keeps its own reference to the
    // overlay and destroys it; the removal callback writes to the caller's counter, which
    // therefore has to outlive the screen.
    screen->Initialize(friendId, plugin->RpcManager(), plugin->DeviceManager(), CALLING_APP_KEY, {}, {}, {},
                       Unowned([overlay] { Destroy(overlay.Get()); }), Unowned([&removals] { ++removals; }), {});
    screen->Open();
    return screen;
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    Server& server = journey.GetServer();
    const std::string player = server.AccountIds().at(0);
    journey.WaitFor("the player on the map", [&] { return server.State<MapObjects>()->players.contains(player); });
    const std::string place = StockGifts(server, player);
    const std::string osk = MeetOsk(server, player);
    // Waits for the client's inventory, not the server's, as the chooser is filled from it.
    // Exactly one is expected: Brisa's unopened box does not count as a gift to send.
    journey.WaitFor("the gift in the bag", [] {
        const auto gifts = Contexts::Root()->Resolve<Tavro::IInventory>()->SendOnlyGiftItems();
        return gifts && gifts->size() == 1;
    });
    // Runs before Osk's step, which needs the friends list that this one opens and leaves showing.
    const std::optional<Color> removalRed = GiftsFromTheProfile(journey, player, place);
    AcceptAnInviteFromTheProfile(journey, player, osk);
    ScanFromTheOwnProfile(journey);

    const std::string bo = MeetBo(server, player);
    // Reads the server afresh on each call and gives an empty list when Bo has no invitation, so
    // the comparison below fails plainly and at() cannot throw.
    const auto sent = [&] {
        const auto invites = server.GetAccount(player)->Get<CrossGameSocialState>().sentInvites;
        const auto found = invites.find(bo);
        return found == invites.end() ? std::vector<std::string>() : found->second;
    };

    // Declared before the profile is placed, because the removal callback refers to it.
    int removals = 0;
    const auto screen = PlaceTheProfile(bo, removals);
    journey.WaitForText("BoHex");
    journey.WaitForText("Invite BoRiver to Tidemark");
    journey.RunSeconds(0.5);
    journey.Screenshot("friend");

    journey.Tap("Invite BoRiver to Tidemark");
    journey.WaitForText("BoRiver is invited to Tidemark.");
    // The whole list is compared, so a second invitation, {tm, tm}, would fail.
    journey.Expect(sent() == std::vector<std::string>{"tm"}, "the invitation sent once, to Tidemark");
    journey.RunSeconds(0.5);
    journey.Screenshot("invited");
    journey.Tap("OK");
    journey.WaitForNoText("BoRiver is invited to Tidemark.");
    journey.WaitForNoText("Invite BoRiver to Tidemark");

    journey.Tap("Settings");
    journey.WaitForText("Friend settings");
    journey.Tap("Change nickname");
    journey.WaitForText("Only you see the nickname, 12 characters at most.");
    journey.Tap("Field");
    // The text is 17 characters long and the limit is 12, so what has to be saved is \"Bobby the
    // Bu\", with the space counted like a letter.
    journey.Type("Bobby the Builder");
    journey.Tap("OK");
    // The server has to hold the shortened form, so the cut is checked in what was saved as well
    // as in what is displayed.
    journey.WaitFor("the nickname saved", [&] {
        const auto nicknames = server.GetAccount(player)->Get<CrossGameSocialState>().nicknames;
        const auto found = nicknames.find(bo);
        return found != nicknames.end() && found->second == "Bobby the Bu";
    });
    journey.WaitForText("\"Bobby the Bu\"");
    journey.RunSeconds(0.5);
    journey.Screenshot("nickname");
    // Both sides may be empty, but the first was checked to have a value when it was taken, so two
    // missing captions cannot pass as equal.
    journey.Expect(FaceOf("Remove friend") == removalRed, "the settings' Remove friend in the profile's red");

    journey.Tap("Remove friend");
    journey.WaitForText("Remove BoRiver?");
    journey.Screenshot("remove-confirmation");
    journey.Tap("Remove");
    // Looks at the player's side of the friendship only; Bo's own list is not checked.
    journey.WaitFor("the friendship ended", [&] {
        const auto friends = server.GetAccount(player)->Get<FriendshipState>().friends;
        return std::ranges::find(friends, bo) == friends.end();
    });
    journey.WaitForNoText("Friend settings");
    journey.WaitForNoText("BoHex");
    // The module removes the friend and the game merely hears of it, through the callback given to
    // PlaceTheProfile. A second call would make this 2.
    journey.Expect(removals == 1, "the game heard of the removal once");
    journey.RunSeconds(0.5);
    journey.Screenshot("back-on-the-map");
}

const Script SCRIPT("A friend's profile opens her box and sends her a gift, an invite's profile accepts it and the own "
                    "profile opens the "
                    "code scanner; then a friend's cross-game "
                    "profile, placed by the game as its host: a game invitation sent, a nickname given in the friend's "
                    "settings, and the friend removed",
                    &Play);

} // namespace

} // namespace Sandbox
