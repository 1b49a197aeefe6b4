#pragma once

// The player's account record is kept in each account, as `account.Get<Protos::Player::ClientPlayerProto>()`.

namespace Sandbox {

/// How the server answers the player's methods: `server.State<PlayerRules>()`.
struct PlayerRules {
    /// The record is refused (status UNSET), as a server does that cannot find or make it.
    bool refusesRecords = false;
};

} // namespace Sandbox
