/*
 * Plays a raid invitation between two players against one sandbox server. Play names and befriends
 * both accounts, has PlayAdaInviting make a private lobby and invite Bo in a second process, then
 * plays Bo here: his first Join brings up the raid pass offer, his second, once the daily pass is
 * back, takes him into the lobby. The friendship must stand before Ada searches for Bo, and her
 * lobby before Bo looks for the invitation. What the screens show is checked against the server's
 * raid world and its count of JOIN_LOBBY calls.
 */
#include "engine/scene/Scene.h"
#include "protocol/core/Rpc.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "sandbox/device/accounts/SignInSdks.h"
#include "sandbox/journeys/FriendsSteps.h"
#include "sandbox/journeys/RaidSteps.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/raid/Raids.h"
#include "sandbox/server/features/social/Friends.h"
#include "social/friends/FriendsListViewController.h"
#include "store/screens/OutOfRaidPassesViewController.h"

namespace Sandbox {

namespace {

using namespace FriendsSteps;

constexpr const char* ADA = "ada@example.test";
constexpr const char* BO = "bo@example.test";
/// Bo's daily pass comes back this long after the friends screen first asks for it.
constexpr int64_t NEXT_PASS_MS = 20'000;

Ref<Tavro::FriendsListViewController> TheFriends()
{
    return Scenes::FindComponent<Tavro::FriendsListViewController>();
}

// Null while no lobby screen is found, so the waits test the result before they use it.
std::shared_ptr<Tavro::ILobby> TheLobby()
{
    const auto screen = Scenes::FindComponent<Tavro::RaidLobbyViewController>();
    return screen ? screen->Lobby() : nullptr;
}

void PlayAdaInviting(Journey& journey)
{
    journey.SetPatience(240);
    // The same address that Play named Ada, so she plays the account that already has Bo as a
    // friend.
    journey.GetDevice().Get<GoogleSignIn>().user = ADA;
    RaidSteps::ReachTheRaid(journey);
    RaidSteps::OpenPreRaid(journey);
    RaidSteps::MakePrivateLobby(journey);
    journey.WaitForText("Make public");

    journey.Tap("Invite");
    journey.WaitForText("Invite friends");
    journey.Tap("Search");
    journey.Type("Bo");
    journey.WaitForNoText("Tomek");
    // Tomek's going is the sign that the search has taken effect. Brisa shares the B but not the
    // o, so her absence shows that the whole of "Bo" counts.
    journey.Expect(Sight::ShowsText("Bo") && !Sight::ShowsText("Brisa"), "only Bo to be found");
    journey.Tap("Pick");
    journey.RunFrames(2);
    journey.Screenshot("ada-picks-bo");
    journey.Tap("Invite");
    journey.WaitForNoText("Invite friends");
    // The whole list is compared, so a second invitation or another codename would keep this
    // waiting.
    journey.WaitFor("the lobby to list the invitation",
                    [] { return TheLobby() && TheLobby()->RemotePlayerInvites() == std::vector<std::string>{"Bo"}; });
    journey.RunSeconds(0.5);
    journey.Screenshot("ada-invited-bo");
}

const Script ADA_INVITES(Script::Stage{"ada-invites"}, &PlayAdaInviting);

// Both accounts must exist already, for the lookups are used unchecked. Each account keeps its own
// list, so the friendship is written on both sides; a second call would list the friends twice.
void Befriend(Server& server, const std::string& one, const std::string& other)
{
    server.GetAccount(one)->Get<FriendshipState>().friends.push_back(other);
    server.GetAccount(other)->Get<FriendshipState>().friends.push_back(one);
}

void Play(Journey& journey)
{
    Server& server = journey.GetServer();
    Name(server, ADA, "Ada");
    Name(server, BO, "Bo");
    const std::string ada = AccountOf(server, ADA);
    const std::string bo = AccountOf(server, BO);
    Befriend(server, ada, bo);
    RaidSteps::OpenRaids(server);
    journey.RunInSecondProcess(ADA_INVITES, "ada");
    std::string lobbyKey;
    {
        auto world = server.State<RaidWorld>();
        // The key is kept to recognise this very lobby later, on Bo's screen and on the server.
        for (const auto& [key, lobby] : world->lobbies)
            if (lobby.lobby.OwnerCodename == "Ada")
                lobbyKey = key;
    }
    journey.Expect(!lobbyKey.empty(), "Ada's lobby on the server");

    // Bo has spent today's daily pass and holds no raid pass: the invitation waits on the friends screen.
    SignUp(journey, BO);
    // Set after the sign-up, so that the time it takes does not use up the 20,000 ms: at a server
    // time of 1,000,000 the pass counts as used until 1,020,000. The first tap on Join has to fall
    // within that stretch.
    server.State<RaidWorld>()->dailyPassUsedUntil[bo] = server.Now().ToUnixMilliseconds() + NEXT_PASS_MS;
    OpenTheFriends(journey);
    journey.WaitFor("Ada's raid invitation", [] { return TheFriends() && TheFriends()->RaidInviteRows().size() == 1; });
    journey.WaitForText("Join");
    journey.Expect(Sight::ShowsText("Ada"), "the invitation names Ada");
    journey.Expect(!TheFriends()->IsDailyRaidPassAvailable(), "no daily pass yet");
    journey.RunSeconds(1);
    journey.Screenshot("bo-invited");

    // Taken before the first tap, so that both later checks are relative to it: still the same
    // count after the refused Join, one more after the second.
    const int joins = server.Count(Protos::Method::JOIN_LOBBY);
    journey.Tap("Join");
    journey.WaitFor("the offer of raid passes",
                    [] { return Scenes::FindComponent<Tavro::OutOfRaidPassesViewController>() != nullptr; });
    journey.RunSeconds(1);
    journey.Screenshot("bo-without-pass");
    journey.Expect(server.Count(Protos::Method::JOIN_LOBBY) == joins, "no join without a pass");
    journey.Tap("OutOfRaidPasses/View/SafeArea/Body/Close");
    journey.WaitFor("the offer to close",
                    [] { return !Scenes::FindComponent<Tavro::OutOfRaidPassesViewController>(); });

    // The screen asks again once the next daily pass falls due; with it, Bo joins Ada's lobby.
    journey.WaitFor("the daily pass back", [] { return TheFriends() && TheFriends()->IsDailyRaidPassAvailable(); });
    journey.Expect(TheFriends()->RaidInviteRows().size() == 1, "the invitation still there");
    journey.Tap("Join");
    journey.WaitFor("Ada's lobby", [&] { return TheLobby() && TheLobby()->LobbyID().ToString() == lobbyKey; });
    journey.Expect(server.Count(Protos::Method::JOIN_LOBBY) == joins + 1, "one join");
    journey.WaitForText("Ada");
    journey.RunSeconds(1);
    journey.Screenshot("bo-in-adas-lobby");
    auto world = server.State<RaidWorld>();
    const SandboxLobby* lobby = world->lobbies.TryGet(lobbyKey);
    // The comparison minds the order: Ada, who made the lobby, comes first, and Bo after her.
    journey.Expect(lobby && lobby->accounts == std::vector{ada, bo}, "the server holds both in the lobby");
    journey.Expect(lobby && lobby->lobby.RemotePlayerInvites.empty(), "the invitation taken up");
}

const Script
    SCRIPT("A friend invites the player into a private raid lobby: the invitation shows on the friends screen, "
           "joining it without a pass offers raid passes, and once the daily pass is back the player joins "
           "the friend's lobby",
           &Play);

} // namespace

} // namespace Sandbox
