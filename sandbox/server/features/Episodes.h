#pragma once

#include "protocol/Protos.h"
#include "protocol/episode/Episode.h"
#include "protocol/mission/MissionRpc.h"
#include "sandbox/server/Server.h"

#include <optional>

// The episodes and the bounty board: a board of three tiers, each a mission that play completes, and the rewards
// that a board which ended before the player came back left to collect.

namespace Sandbox {

/// The player's bounty board, kept with the account.
struct BountyBoardState {
    static void Describe(TypeBuilder<BountyBoardState>& type);

    bool isStocked = false;
    Protos::Episode::MissionBoardProto board;
    bool hasExpiredRewards = false; ///< A board that ended while the player was away left its rewards.
};

/// The first mission id of the board's tiers; the others follow.
inline constexpr int64_t FIRST_BOUNTY_MISSION_ID = 5001;

/// Completes the board's tier at this index: its mission waits to be turned in.
void CompleteBountyBoardTier(Server& server, Account& account, size_t index);

/// Has a board end with rewards left for the player to collect at the next login.
void LeaveExpiredBountyBoardRewards(Account& account);

/// Turns in a tier's mission, or gives nothing when the mission is not the board's.
std::optional<Protos::Mission::TurnInMissionOutProto> TurnInBountyBoardMission(Call& call, int64_t missionId);

} // namespace Sandbox
