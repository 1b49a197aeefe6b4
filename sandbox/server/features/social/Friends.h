#pragma once

#include "sandbox/server/Server.h"

#include <optional>
#include <string>
#include <vector>

// Friendships between the server's accounts, made by friend code and invite, and kept in each account. Every account
// also starts with the same few scripted friends, who are no accounts. A player id is an account's id.

namespace Sandbox {

/// Kept as `account.Get<FriendshipState>()`. Both sides of a friendship or an invite are written at once.
struct FriendshipState {
    static void Describe(TypeBuilder<FriendshipState>& type);

    bool isSeeded = false;             ///< The scripted friends were given, once.
    std::string friendCode;            ///< Twelve digits; empty until first asked for.
    std::vector<std::string> friends;  ///< Player ids, in the order the friendships were made.
    std::vector<std::string> incoming; ///< Who invited this player, oldest first.
    std::vector<std::string> outgoing; ///< Whom this player invited, oldest first.
};

/// A scripted player whom no account befriends from the start, for a scenario whose notices name her.
inline constexpr const char* SCRIPTED_STRANGER_ADA = "friend-ada";

/// The account's friends, the scripted ones included.
std::vector<std::string> FriendIdsOf(Server& server, Account& account);
/// Makes a scripted player a friend of the account, as an accepted invite would; nothing for an unknown id.
void BefriendScriptedStranger(Account& account, const std::string& playerId);
/// Whether the player with that id is a friend of the account.
bool AreFriends(Server& server, Account& account, const std::string& playerId);
/// The friend's codename, also of a scripted friend; empty for an unknown id.
std::string CodenameOfPlayer(Server& server, const std::string& playerId);
/// The id of the account that goes by that codename, other than `except`; none for an empty or unknown codename.
std::optional<std::string> AccountNamed(Server& server, const std::string& codename, const std::string& except = {});

} // namespace Sandbox
