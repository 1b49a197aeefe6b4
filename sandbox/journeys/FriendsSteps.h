#pragma once

#include "sandbox/journeys/driver/Journey.h"

#include <string>
#include <string_view>

// The steps of the journeys in which two players become friends.

namespace Sandbox::FriendsSteps {

/// The account of a Google user, made if there is none.
std::string AccountOf(Server& server, std::string_view user);
/// A new player's codename, as if chosen before.
void Name(Server& server, std::string_view user, std::string_view codename);
/// From the first launch to the map.
void SignUp(Journey& journey, std::string_view user);
/// From the map, through the hub's friends tab.
void OpenTheFriends(Journey& journey);
/// The friends screen lists a friend of that codename.
bool ListsFriend(std::string_view codename);
/// On the friends screen, the other's request is accepted and they are listed.
void AcceptTheRequestOf(Journey& journey, std::string_view codename);
/// On the found player's modal, the request goes, and the server holds it.
void SendTheRequest(Journey& journey, std::string_view fromUser, std::string_view toUser);
/// The client starts again on this phone, and its friends screen accepts the other's request.
void RelaunchAndAccept(Journey& journey, std::string_view codename);
/// The hub is closed and opened again on its friends tab, which then lists the friend.
void SeeTheNewFriend(Journey& journey, std::string_view codename);

} // namespace Sandbox::FriendsSteps
