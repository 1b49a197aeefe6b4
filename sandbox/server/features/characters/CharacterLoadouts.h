#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"
#include "protocol/characterloadout/CharacterLoadout.h"
#include "protocol/characterloadout/CharacterModItem.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/characters/Robots.h"

#include <optional>

// The player's robots: their loadouts, the buddy and the boost cores in the bag. Every change reaches the client with
// the next inventory delta.

namespace Sandbox {

/// Kept as `account.Get<CharacterLoadoutsState>()`.
struct CharacterLoadoutsState {
    static void Describe(TypeBuilder<CharacterLoadoutsState>& type);

    bool isStocked = false; ///< A new player gets its first robots once.
    OrderedMap<int32_t, Protos::characterloadout::CharacterLoadoutProto> loadouts; ///< By Character.
    Protos::characterloadout::BuddyCharacterProto buddy;
    OrderedMap<int64_t, Protos::CharacterLoadout::CharacterModItemProto> modItems; ///< Not equipped, by id.
    OrderedMap<int32_t, int32_t> allocatedPoints; ///< Upgrade points spent on each robot, by Character.
    int64_t nextModItemId = 1;
};

/// The slot templates of the sandbox's robots.
inline constexpr const char* OPEN_SOCKET = "SOCKET_OPEN";
inline constexpr const char* RESTRICTED_SOCKET = "SOCKET_STRIKE";
inline constexpr const char* LOCKED_SOCKET = "SOCKET_LOCKED";

/// Which bundle and models the sandbox names for the robot, as its templates serve them.
Protos::Settings::CharacterAssetTemplateProto RobotAssets(const Robot& robot);

/// Gives the player its first robots, once; the starting buddy is the first of them.
void StockRobots(Server& server, Account& account);

/// Adds a robot of the game to the player's, at level 1 on its track; false, changing nothing, for one unknown or
/// already owned.
bool UnlockRobot(Server& server, Account& account, Protos::Common::Character character);

enum class RepairOutcome { Repaired, NotOwned, AtFullHealth };

/// Gives a robot that much health back, up to its maximum at its level with its activated boost cores.
RepairOutcome RepairRobot(Server& server, Account& account, Protos::Common::Character character, int32_t amount);

struct RobotHealth {
    float health = 0;
    int32_t maximum = 0; ///< At the robot's level, with its activated boost cores.
};

/// None for a robot that the player does not own.
std::optional<RobotHealth> RobotHealthOf(Server& server, Account& account, Protos::Common::Character character);
/// What a fight left of the robot, which the next delta carries; none for a robot that the player does not own.
std::optional<Protos::characterloadout::CharacterLoadoutProto>
SetRobotHealth(Server& server, Account& account, Protos::Common::Character character, float health);

} // namespace Sandbox
