#pragma once

#include "sandbox/journeys/driver/Journey.h"

#include <string>
#include <vector>

// Aldric's first story: his call, the player's answer, the supply crate it sends the player to, and the turn-in that
// ends it.

namespace Sandbox::Stories {

/// The texts of the first story's thread as the phone keeps them; only its text bubbles when `bubbles`.
std::vector<std::string> StoredMessages(bool bubbles = false);
/// The texts of the open chat's bubbles, top to bottom.
std::vector<std::string> ChatBubbles();
/// Whether the map's chats button shows the flag: "HasNewChat", or "HasCompletedMission".
bool TheChatButtonShows(const char* flag);

/// Starts on the map, as Aldric's banner comes by itself after the sign-up. Opens his chat from the banner and gives
/// the trusting answer; the server records the choice and starts the mission. Ends in the chat, on the mission's card.
void AnswerAldric(Journey& journey);
/// Starts in Aldric's chat, on the mission's card. Opens the mission's details (its goal, no progress yet and its
/// reward) and closes them. Ends in the chat.
void ReadTheMissionsDetails(Journey& journey);
/// Starts on the map with the mission started. Walks to the supply crate that the server laid near the phone, pings
/// it, opens it and collects what it holds; the server completes the mission, and Aldric's banner tells of it. Walks
/// back. Ends on the map where it began, with the banner shown.
void CollectTheSupplyCrate(Journey& journey);
/// Starts on the map with Aldric's banner of the completed mission. Opens his chat from it. Ends in the chat, which
/// offers the turn-in.
void OpenTheChatOfTheDoneMission(Journey& journey);
/// Starts in Aldric's chat, which offers the turn-in. Turns the mission in and collects its loot; the story goes on to
/// its end and the server completes the thread. Ends in the ended chat.
void TurnInTheMission(Journey& journey);

} // namespace Sandbox::Stories
