#pragma once

#include "engine/object/Callback.h"
#include "social/api/friends/FriendCodeScanner.h"

#include <string_view>

#include <memory>
#include <string>

namespace Tavro {

class ISocialService;
class ISocializablePlayer;
class SignalBus;
class UIViewController;

/// What the screens that deal in friend codes do alike: share the player's own code, change it, scan another's, and
/// offer the player a code found to be asked for friendship.
namespace FriendCodeActions {

/// A friend code as shown: in groups of four digits.
std::string Dashed(std::string_view code, int codeLength);
/// The player's code, as shown, goes to the clipboard, with a toast that says so.
void CopyOwnCode(ISocialService& socialService, SignalBus& bus, int codeLength);
/// Asks first, as the old code then finds the player no more.
void AskForNewCode(UIViewController& presenter, ISocialService& socialService);
/// The found player's name, with the way to send a friend request for the code; `onSent` has the service's answer.
void OfferRequest(UIViewController& presenter, ISocialService& socialService, const std::string& code,
                  const ISocializablePlayer& player, Callback<void(bool, const std::string&)> onSent);
/// A toast of success or failure.
void Toast(SignalBus& bus, const std::string& message, bool isSuccess);

} // namespace FriendCodeActions

} // namespace Tavro
