#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/combatv2/CombatV2Rpc.h"
#include "protocol/map/MapObject.h"
#include "protocol/matchmaking/Matchmaking.h"
#include "protocol/raid/Raid.h"
#include "sandbox/server/Server.h"

#include <optional>
#include <string>
#include <vector>

// Raids and their lobbies. The region of the phone's home holds a raid of three floors, the last a boss. Lobbies are
// shared by every account of the server; a public lobby fills up with scripted team-mates, who get ready one after
// the other and start when the joining time ends, while a private lobby starts a few seconds after all are ready.
// Between floors the next fight starts a few seconds after the last one's rewards. The server never sends a draw.

namespace Sandbox {

/// A scripted team-mate: another account, whose moves follow a seeded rule.
struct RaidTeammate {
    std::string codename;
    Protos::Common::Character character{};
    int32_t health = 0;
    /// After how many seconds in the lobby it gets ready.
    int32_t readySeconds = 0;
    /// The player's level, and that of its robot.
    int32_t level = 0;
    int32_t robotLevel = 0;
};

/// One lobby as the server keeps it.
struct SandboxLobby {
    Protos::Matchmaking::LobbyProto lobby;
    std::vector<std::string> accounts; ///< The real players' account ids, as members.
    std::vector<RaidTeammate> teammates;
};

/// One player's standing in the raid.
struct RaidStanding {
    Protos::Raid::ClientRaidMetadataProto metadata;
    bool hasStarted = false;
    std::string characterTemplate; ///< Of the robot that the player brought.
};

/// `server.State<RaidWorld>()`.
struct RaidWorld {
    /// How long a public lobby takes players, and how soon after all are ready a private one starts.
    static constexpr int64_t PUBLIC_JOIN_MS = 60'000;
    static constexpr int64_t PRIVATE_START_MS = 5'000;
    /// Between a won floor's rewards and the next floor's fight.
    static constexpr int64_t NEXT_FLOOR_MS = 10'000;
    static constexpr int32_t MAX_PLAYERS = 4;
    static constexpr int32_t AUTO_REVIVES = 1;

    /// The raid of each region that has one, by region id.
    OrderedMap<std::string, Protos::Raid::ClientRaidInfoProto> raids;
    /// By the lobby id's text.
    OrderedMap<std::string, SandboxLobby> lobbies;
    /// By account id, then raid id.
    OrderedMap<std::string, OrderedMap<int64_t, RaidStanding>> standings;
    /// Accounts whose daily raid pass is used, until the given Unix time.
    OrderedMap<std::string, int64_t> dailyPassUsedUntil;
    int32_t nextLobbyNumber = 407;
    int64_t nextEmoteId = 1;
    int64_t seed = 11;
    bool isStocked = false;
};

namespace Raids {

/// The raid of the region of the phone's home: created an hour ago, open for two hours from ten minutes ago.
void Stock(Server& server);
/// Puts the region's raid, with the player's standing in it, on the region, and, as its social activity, the last
/// time the scripted team-mates of its public lobbies waited there.
void Apply(Call& call, Protos::Map::ClientMapObjectProto& region);

/// A raid fight's enemy, or the reason why there is none.
struct Floor {
    std::optional<Protos::Raid::ClientRaidEnemyProto> enemy;
    Protos::CombatV2::JoinNpcCombatV2OutProto_Result refusal{};
    std::string playerTemplate; ///< The robot that the player brought to the raid.
};
Floor FloorOf(Call& call, const Protos::CombatV2::JoinNpcCombatV2Proto_RaidParamsProto& params);
/// Counts a won floor, and says which fight comes next and when.
void OnFloorEnded(Call& call, const Protos::CombatV2::JoinNpcCombatV2Proto_RaidParamsProto& params,
                  Protos::CombatV2::CombatV2Proto_CombatResult result, Protos::CombatV2::CombatRewardsV2Proto& rewards);
/// The health that a scripted team-mate brings into the raid.
int32_t TeammateHealth(std::string_view codename);
/// The scripted team-mates of the lobby in which the player started that raid, in the lobby's order.
std::vector<RaidTeammate> TeamOf(Call& call, const Protos::CombatV2::JoinNpcCombatV2Proto_RaidParamsProto& params);
/// Their codenames.
std::vector<std::string> TeammatesOf(Call& call, const Protos::CombatV2::JoinNpcCombatV2Proto_RaidParamsProto& params);
/// The automatic revives that the player has left in that raid.
int32_t AutoRevivesOf(Call& call, const Protos::CombatV2::JoinNpcCombatV2Proto_RaidParamsProto& params);
/// Spends one of the player's automatic revives on a robot that fainted on an earlier floor of that raid, and gives
/// the health it comes back with: the whole part of the raid settings' share of its maximum. None when the player has
/// no revive left, or the raid has no earlier floor.
std::optional<int32_t> TakeAutoRevive(Call& call, const Protos::CombatV2::JoinNpcCombatV2Proto_RaidParamsProto& params,
                                      int32_t maximumHealth);

} // namespace Raids

} // namespace Sandbox
