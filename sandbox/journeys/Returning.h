#pragma once

#include "sandbox/journeys/driver/Journey.h"

#include <functional>

// A player who has an account and comes back to the game.

namespace Sandbox::Returning {

/// The player closes the game and opens it again, signed in from the cache: no sign-up question and no sign-in screen
/// on the way to the map. What is given runs while the game is closed.
void RestartSignedIn(Journey& journey, const std::function<void()>& whileClosed = {});
/// The server records that the player has met the bounty board, after which the news opens after a login while its
/// newest article is unread.
void MeetTheBountyBoard(Journey& journey);
/// The news open after the login: the articles are marked read on the server and the news is closed.
void ReadTheNews(Journey& journey);
/// The three in turn.
void ComeBackToTheNews(Journey& journey);

} // namespace Sandbox::Returning
