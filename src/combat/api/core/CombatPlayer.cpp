/*
 * Builds one side of a fight either from the server's combat message or from a lobby entry plus a
 * ready-made character.
 */
#include "combat/api/core/CombatPlayer.h"

#include "protocol/combatv2/CombatV2.h"
#include "raid/api/matchmaking/LobbyPlayer.h"

namespace Tavro {

CombatPlayer::CombatPlayer(const Protos::CombatV2::CombatPlayerV2Proto& proto)
    : Codename(proto.Codename)
    , IsNpc(proto.IsNpc)
    , RemainingAutoReviveCount(proto.RaidAutorevivesRemaining)
    , Character(proto.Character.OrDefault())
{
}

// IsNpc stays false and the auto-revive count 0, since neither is taken from the lobby player.
CombatPlayer::CombatPlayer(const LobbyPlayer& lobbyPlayer, CombatSessionCharacter character)
    : Codename(lobbyPlayer.Name)
    , Character(std::move(character))
{
}

} // namespace Tavro
