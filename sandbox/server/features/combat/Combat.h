#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/combatv2/CombatV2Rpc.h"
#include "sandbox/server/Server.h"

#include <string>
#include <vector>

// Card fights against the computer's robots. The server deals each side from its deck, applies every move and upkeep
// by the card and character templates, plays the enemy by a seeded rule, and keeps the whole log; a reply carries the
// entries after the client's cursor.

namespace Sandbox {

/// The codename of the computer's side in every fight.
inline constexpr const char* ENEMY_CODENAME = "Nocturi";

/// One side's cards: the draw pile, whose first card is in hand and whose second comes next, and the discards.
struct CombatPile {
    static void Describe(TypeBuilder<CombatPile>& type);

    std::vector<Protos::CombatV2::CombatCardV2Proto> draw;
    std::vector<Protos::CombatV2::CombatCardV2Proto> discard;
};

/// One fight as the server plays it.
struct SandboxCombat {
    static void Describe(TypeBuilder<SandboxCombat>& type);

    Protos::CombatV2::CombatV2Proto combat; ///< With every log entry so far.
    Protos::CombatV2::JoinNpcCombatV2Proto join;
    CombatPile playerCards;
    CombatPile enemyCards;
    int32_t playerCharacter = 0; ///< Character
    int64_t seed = 0;
    int64_t rolls = 0; ///< Of the seed so far.
    int64_t nextLogId = 1;
    bool hasLeft = false;
    bool hasCollectedRewards = false;
};

/// An account's fights, as `account.Get<CombatsState>()`.
struct CombatsState {
    static void Describe(TypeBuilder<CombatsState>& type);

    OrderedMap<std::string, SandboxCombat> combats; ///< By combat id.
    /// The spawn points and cycles of the enemies beaten, as "spawnpoint:cycle".
    OrderedMap<std::string, bool> beaten;
    int64_t nextCombatId = 1;

    bool IsBeaten(int64_t spawnpointId, int64_t spawnCycle) const;
};

/// How the sandbox's fights go: `server.State<CombatRules>()`.
struct CombatRules {
    /// Every fight's deck order and enemy choices follow from it and the fight's number.
    int64_t seed = 7;
};

/// The enemies that stand at the map's spawn points, in turn by spawn point id.
std::vector<Protos::Common::Character> CombatEnemies();

} // namespace Sandbox
