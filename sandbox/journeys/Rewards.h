#pragma once

#include "protocol/Protos.h"
#include "protocol/common/Loot.h"
#include "protocol/player/PlayerProgression.h"
#include "sandbox/journeys/driver/Journey.h"

// Chests, level-ups and their rewards, for the journeys that open them.

namespace Sandbox::Rewards {

using Track = Protos::Player::PlayerProgressionTrackType;

inline constexpr Track PLAYER_TRACK = Track::PLAYER_PROGRESSION_TRACK_DEFAULT;

/// The track's level as the server keeps it; 0 before its first.
int32_t LevelOnServer(Journey& journey, Track track);
/// The XP that the track still lacks for its next level, as the client knows it. A chest that gives it brings the
/// level-up in the box's sequence if the inventory's next delta has brought the XP by the time the box's XP bars end,
/// and on the map once the box has closed if not.
int64_t XpToTheNextLevel(Track track);
/// From the map: a chest with the loot beside the phone, revealed and tapped. Ends as its box comes up, still shut.
void TapAChest(Journey& journey, const Protos::Common::LootProto& loot);
/// The same, and the box opened. Ends in the box's sequence, as its first screen comes up. A level-up that is due
/// once the box opens plays in its sequence; one due before plays on the map, before the chest is tapped.
void OpenAChest(Journey& journey, const Protos::Common::LootProto& loot);
/// In a rewards sequence or on the map, from the player's "Level up!" on: its picture, then Continue, and the server
/// holds the player one level above `levelBefore`. Ends where the sequence goes on: on the map, on the level's own
/// rewards, which CollectTheRewards takes.
void PlayTheLevelUp(Journey& journey, int32_t levelBefore, std::string_view screenshot);
/// In a rewards sequence, from the robot's level-up on: the robot stands on the screen and powers up, its core
/// throwing sparks, heard begun and ended by its model. Ends on that screen, its rewards still to collect.
void WatchTheRobotLevelUp(Journey& journey, std::string_view screenshot);
/// On a rewards screen: once every reward is revealed, its picture. Ends on that screen.
void WaitForTheRewards(Journey& journey, std::string_view screenshot);
/// The same, then Collect.
void CollectTheRewards(Journey& journey, std::string_view screenshot);

} // namespace Sandbox::Rewards
