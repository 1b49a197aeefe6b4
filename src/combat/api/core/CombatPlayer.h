#pragma once

#include "combat/api/core/CombatSessionCharacter.h"

#include <string>

namespace Tavro {

struct LobbyPlayer;

/// One side of a combat: a player, or the computer's enemy.
struct CombatPlayer {
    CombatPlayer() = default;
    explicit CombatPlayer(const Protos::CombatV2::CombatPlayerV2Proto& proto);
    /// Another raid player, from the lobby.
    CombatPlayer(const LobbyPlayer& lobbyPlayer, CombatSessionCharacter character);
    /// A player known only by name.
    explicit CombatPlayer(std::string codename)
        : Codename(std::move(codename))
    {
    }

    bool operator==(const CombatPlayer&) const = default;

    std::string Codename;
    bool IsNpc = false;
    int32_t RemainingAutoReviveCount = 0;
    CombatSessionCharacter Character;
};

} // namespace Tavro

template <>
struct std::hash<Tavro::CombatPlayer> {
    size_t operator()(const Tavro::CombatPlayer& player) const { return std::hash<std::string>()(player.Codename); }
};
