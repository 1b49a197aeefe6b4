/*
 * Holds the steps that the friends journeys share, some acting on the server's accounts and others
 * on the client's screens. A new player goes through SignUp and then OpenTheFriends; a returning
 * one goes through RelaunchAndAccept, which skips the sign-up. The screen steps end by waiting for
 * what they should bring about, so the next step can start from there. Accounts are found by the
 * Google user's address, the same one that SignUp gives to the device.
 */
#include "sandbox/journeys/FriendsSteps.h"

#include "engine/scene/Scene.h"
#include "protocol/player/ClientPlayer.h"
#include "sandbox/device/accounts/SignInSdks.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/server/features/social/Friends.h"
#include "social/api/friends/IFriend.h"
#include "social/friends/FriendListCellRowView.h"
#include "social/friends/FriendsListViewController.h"
#include "social/hub/SocialViewController.h"

#include <algorithm>

namespace Sandbox::FriendsSteps {

namespace {

/// Two sign-ups and the second process's starts take their time.
constexpr double PATIENCE_SECONDS = 240;

bool IsTheHubOpen()
{
    return bool(Scenes::FindComponent<Tavro::SocialViewController>());
}

} // namespace

std::string AccountOf(Server& server, std::string_view user)
{
    // Repeated calls for one user give the same account, so journeys use this as a lookup as well.
    return server.EnsureAccount("google", std::string(user));
}

void Name(Server& server, std::string_view user, std::string_view codename)
{
    server.GetAccount(AccountOf(server, user))->Get<Protos::Player::ClientPlayerProto>().Codename = codename;
}

void SignUp(Journey& journey, std::string_view user)
{
    // Set in each process, for the second one plays a journey of its own.
    journey.SetPatience(PATIENCE_SECONDS);
    journey.GetDevice().Get<GoogleSignIn>().user = user;
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMap(journey);
}

void OpenTheFriends(Journey& journey)
{
    journey.Tap("Hud/MapView/Profile");
    journey.WaitFor("the social hub", IsTheHubOpen);
    journey.Tap("Friends");
    journey.WaitForText("Your friends");
}

bool ListsFriend(std::string_view codename)
{
    const Ref<Tavro::FriendsListViewController> screen = Scenes::FindComponent<Tavro::FriendsListViewController>();
    // No screen means no friend listed, which lets the waits poll this while the friends screen is
    // still opening.
    if (!screen)
        return false;
    return std::ranges::any_of(screen->FriendRows(), [&](const Ref<Tavro::FriendListCellRowView>& row) {
        return row && row->Friend() && row->Friend()->Codename() == codename;
    });
}

void AcceptTheRequestOf(Journey& journey, std::string_view codename)
{
    journey.WaitForText("Friend requests");
    journey.WaitForText(codename);
    journey.RunSeconds(1);
    journey.Screenshot("request-received");
    journey.Tap("Accept");
    journey.WaitFor("the new friend listed", [&] { return ListsFriend(codename); });
    // The heading goes only when no request is left, so this step expects the accepted one to have
    // been the last.
    journey.WaitForNoText("Friend requests");
    journey.RunSeconds(1);
    journey.Screenshot("request-accepted");
}

void SendTheRequest(Journey& journey, std::string_view fromUser, std::string_view toUser)
{
    journey.Tap("Send request");
    journey.WaitForText("Your friend request was sent.");
    Server& server = journey.GetServer();
    // The whole list is compared: a request from anyone else, or the same one twice, fails the
    // check.
    journey.Expect(server.GetAccount(AccountOf(server, toUser))->Get<FriendshipState>().incoming
                       == std::vector{AccountOf(server, fromUser)},
                   "the server holds the request");
}

void RelaunchAndAccept(Journey& journey, std::string_view codename)
{
    journey.SetPatience(PATIENCE_SECONDS);
    journey.Launch();
    FirstLaunch::WaitForTheMapsScreen(journey);
    OpenTheFriends(journey);
    AcceptTheRequestOf(journey, codename);
}

void SeeTheNewFriend(Journey& journey, std::string_view codename)
{
    journey.Back();
    // Without this wait, OpenTheFriends could take the closing hub for the newly opened one and
    // tap a tab that is on its way out.
    journey.WaitFor("the hub closed", [] { return !IsTheHubOpen(); });
    OpenTheFriends(journey);
    journey.WaitFor("the new friend listed", [&] { return ListsFriend(codename); });
    journey.RunSeconds(1);
    journey.Screenshot("new-friend-listed");
}

} // namespace Sandbox::FriendsSteps
