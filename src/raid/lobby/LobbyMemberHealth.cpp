/*
 * Computes a lobby member's maximum health from the robot's loadout template at the member's
 * level, plus what the loadout's mods add or take away.
 */
#include "raid/lobby/LobbyMemberHealth.h"

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "robots/loadout/CharacterLoadout.h"

namespace Tavro {

std::optional<int32_t> LobbyMemberMaxHealth(const LobbyPlayer& player, bool isLocalPlayer,
                                            const ICharacterLoadoutGameMasterTemplates& loadoutTemplates,
                                            const IPlayerProgressionManager& progressionManager,
                                            const IPlayerGameMasterTemplates* playerTemplates)
{
    if (!player.Loadout)
        return std::nullopt;
    const Protos::Common::Character character = player.Loadout->Character();
    const CharacterLoadoutTemplate* loadoutTemplate = loadoutTemplates.TryGetLoadout(character);
    if (!loadoutTemplate)
        return std::nullopt;
    // This level also stands for another member when no player templates are given, as the block
    // below is then skipped.
    int32_t level = progressionManager.GetCurrentLevel(character);
    // A team mate's robot is as strong as its owner has made it, not as the local player's robot of the same kind.
    if (!isLocalPlayer && playerTemplates) {
        const auto* progression = playerTemplates->TryGetProgressionDataForCharacter(character);
        // The robot's character leads to its track type, and that to the level in the member's
        // summary. If either lookup finds nothing, the level is 1.
        const int32_t* memberLevel = progression ? player.Summary.BuddyLevels.TryGet(progression->TrackType) : nullptr;
        level = memberLevel ? *memberLevel : 1;
    }
    // A template maximum of 120 and a mod delta of 15 give 135.
    return loadoutTemplate->GetMaxHealth(level) + player.Loadout->ModdedMaxHealthDelta();
}

} // namespace Tavro
