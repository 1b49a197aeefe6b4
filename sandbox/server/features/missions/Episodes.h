#pragma once

#include "protocol/Protos.h"
#include "protocol/episode/Episode.h"
#include "protocol/mission/MissionRpc.h"
#include "sandbox/server/Server.h"

#include <optional>

// The episodes and the bounty board: an episode with missions of its own, a board of three tiers, each a mission that
// play completes, and the rewards that a board which ended before the player came back left to collect.

namespace Sandbox {

/// The player's bounty board, kept with the account.
struct BountyBoardState {
    static void Describe(TypeBuilder<BountyBoardState>& type);

    bool isStocked = false;
    Protos::Episode::MissionBoardProto board;
    bool hasExpiredRewards = false; ///< A board that ended while the player was away left its rewards.
};

/// The player's episode and its missions, kept with the account apart from the board.
struct EpisodeState {
    static void Describe(TypeBuilder<EpisodeState>& type);

    bool isStocked = false;
    Protos::Episode::EpisodeProto episode;
};

/// The first mission id of the episode's missions; the others follow.
inline constexpr int64_t FIRST_EPISODE_MISSION_ID = 6001;

/// The first mission id of the board's tiers; the others follow.
inline constexpr int64_t FIRST_BOUNTY_MISSION_ID = 5001;

/// Completes the board's tier at this index: its mission waits to be turned in.
void CompleteBountyBoardTier(Server& server, Account& account, size_t index);

/// Completes the episode's mission at this index: it waits to be turned in.
void CompleteEpisodeMission(Server& server, Account& account, size_t index);

/// Turns in one of the episode's missions, or gives nothing when the mission is not the episode's.
std::optional<Protos::Mission::TurnInMissionOutProto> TurnInEpisodeMission(Call& call, int64_t missionId);

/// Has a board end with rewards left for the player to collect at the next login.
void LeaveExpiredBountyBoardRewards(Account& account);

/// Turns in a tier's mission, or gives nothing when the mission is not the board's.
std::optional<Protos::Mission::TurnInMissionOutProto> TurnInBountyBoardMission(Call& call, int64_t missionId);

} // namespace Sandbox
