#pragma once

#include "raid/api/matchmaking/LobbyPlayer.h"

#include <optional>

namespace Tavro {

class ICharacterLoadoutGameMasterTemplates;
class IPlayerGameMasterTemplates;
class IPlayerProgressionManager;

/// The most health a member's robot can have, or none without its loadout or the loadout's template. Another member's
/// robot has that member's level, which the lobby names; the local player's is the player's own.
std::optional<int32_t> LobbyMemberMaxHealth(const LobbyPlayer& player, bool isLocalPlayer,
                                            const ICharacterLoadoutGameMasterTemplates& loadoutTemplates,
                                            const IPlayerProgressionManager& progressionManager,
                                            const IPlayerGameMasterTemplates* playerTemplates);

} // namespace Tavro
