#pragma once

#include "sandbox/journeys/driver/Journey.h"

#include <string>

// Gifts between the player and Brisa, a scripted friend of every account.

namespace Sandbox::Gifts {

inline constexpr const char* FRIEND_ID = "friend-brisa";
inline constexpr const char* FRIEND_NAME = "Brisa";

/// On the map, as the game would hand them out: the server gives the player two gifts from the region the player
/// stands in and one from its neighbour to the north, and Brisa's box with the neighbour's gift waits. Returns the id
/// of the player's region, once the bag holds the new gifts. The screen stays as it was.
std::string StockGifts(Journey& journey);
/// Starts on the map with Brisa's box waiting. The social hub's friends tab shows a pip; Brisa's row opens the box
/// through its postcard for its loot, which reaches the bag. Ends on the map, the hub closed.
void OpenTheFriendsGift(Journey& journey);
/// Starts on the map with a gift from the region in the bag. The bag's gifts, the gift's postcard and the friend
/// chooser send it to Brisa. Ends on the map.
void SendAGift(Journey& journey, const std::string& regionId);

} // namespace Sandbox::Gifts
