#pragma once

#include "account/api/progression/PlayerPublicData.h"
#include "protocol/matchmaking/MatchmakingFwd.h"

#include <memory>
#include <string>

namespace Tavro {

class CharacterLoadout;

/// One member of a raid lobby, with the robot it brings.
struct LobbyPlayer {
    LobbyPlayer() = default;
    explicit LobbyPlayer(const Protos::Matchmaking::PlayerLobbyProfileProto& proto);
    /// Known only by its name, robot and portrait.
    LobbyPlayer(std::string name, std::shared_ptr<CharacterLoadout> loadout, Protos::Player::AvatarPortrait portrait);

    std::string Name; ///< The member's code name.
    PlayerPublicData Summary;
    /// Shared: during a raid fight the member's current health is written into it.
    std::shared_ptr<CharacterLoadout> Loadout;
    bool IsReady = false;
};

} // namespace Tavro
