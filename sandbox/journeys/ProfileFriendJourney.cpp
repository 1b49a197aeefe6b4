#include "core/plugin/PluginSingleton.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "platform/social/screens/profile/FriendProfileScreen.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/FriendsSteps.h"
#include "sandbox/server/features/CrossGameSocial.h"
#include "sandbox/server/features/Friends.h"

namespace Sandbox {

namespace {

using Veltrix::Platform::CrossGameSocial::FriendVeltrixProfileGuiController;
using Entry = Veltrix::Platform::Protos::GetProfileResponse::Types::PlayerProfileDetailsProto;

constexpr int64_t DAY_MS = 24 * 3600 * 1000;

/// Bo, a friend who plays Hexfield besides this game; the player also plays Tidemark.
std::string MeetBo(Server& server, const std::string& player)
{
    const std::string bo = FriendsSteps::AccountOf(server, "bo");
    FriendsSteps::Name(server, "bo", "BoRiver");
    const int64_t now = server.Now().ToUnixMilliseconds();
    server.GetAccount(bo)->Get<FriendshipState>().friends.push_back(player);
    server.GetAccount(player)->Get<FriendshipState>().friends.push_back(bo);
    server.GetAccount(bo)->Get<CrossGameSocialState>().otherGames.push_back(
        Entry{.AppKey = "hx", .Codename = "BoHex", .Level = 9, .LastPlayedTimestampMs = now - 3 * DAY_MS});
    server.GetAccount(player)->Get<CrossGameSocialState>().otherGames.push_back(
        Entry{.AppKey = "tm", .Codename = "AdaTide", .Level = 12, .LastPlayedTimestampMs = now - DAY_MS});
    return bo;
}

/// The host's part: the friend's profile goes over the game; removing the friend is the game's to hear.
Ref<FriendVeltrixProfileGuiController> PlaceTheProfile(const std::string& friendId, int& removals)
{
    const Ref<SceneObject> overlay = Instantiate(Content::Parse(R"({"Canvas": {"order": 900}, "children": {
        "Profile": {"from": "@builtin/crossgamesocial/FriendProfile"}}})"));
    const auto screen = overlay->GetComponentInChildren<FriendVeltrixProfileGuiController>();
    const Ref<Quarnix::IQuarnixPlugin> plugin = Tavro::PluginSingleton::Get();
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
    const std::string bo = MeetBo(server, player);
    const auto sent = [&] {
        const auto invites = server.GetAccount(player)->Get<CrossGameSocialState>().sentInvites;
        const auto found = invites.find(bo);
        return found == invites.end() ? std::vector<std::string>() : found->second;
    };

    int removals = 0;
    const auto screen = PlaceTheProfile(bo, removals);
    journey.WaitForText("BoHex");
    journey.WaitForText("Invite BoRiver to Tidemark");
    journey.RunSeconds(0.5);
    journey.Screenshot("friend");

    journey.Tap("Invite BoRiver to Tidemark");
    journey.WaitForText("BoRiver is invited to Tidemark.");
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
    journey.Type("Bobby the Builder");
    journey.Tap("OK");
    journey.WaitFor("the nickname saved", [&] {
        const auto nicknames = server.GetAccount(player)->Get<CrossGameSocialState>().nicknames;
        const auto found = nicknames.find(bo);
        return found != nicknames.end() && found->second == "Bobby the Bu";
    });
    journey.WaitForText("\"Bobby the Bu\"");
    journey.RunSeconds(0.5);
    journey.Screenshot("nickname");

    journey.Tap("Remove friend");
    journey.WaitForText("Remove BoRiver?");
    journey.Screenshot("remove-confirmation");
    journey.Tap("Remove");
    journey.WaitFor("the friendship ended", [&] {
        const auto friends = server.GetAccount(player)->Get<FriendshipState>().friends;
        return std::ranges::find(friends, bo) == friends.end();
    });
    journey.WaitForNoText("Friend settings");
    journey.WaitForNoText("BoHex");
    journey.Expect(removals == 1, "the game heard of the removal once");
    journey.RunSeconds(0.5);
    journey.Screenshot("back-on-the-map");
}

const Script SCRIPT("A friend's cross-game profile, placed by the game as its host: a game invitation sent, a nickname "
                    "given in the friend's settings, and the friend removed",
                    &Play);

} // namespace

} // namespace Sandbox
