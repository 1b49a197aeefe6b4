#pragma once

#include "combat/api/core/CombatPlayer.h"
#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2Fwd.h"
#include "protocol/common/Character.h"
#include "sandbox/journeys/driver/Journey.h"

#include <optional>

// A fight as the player plays it, for the journeys that fight.

namespace Sandbox::Combat {

inline constexpr auto ENEMY = Protos::Common::Character::CHARACTER_NOCTURI_SOLDIER;

/// How the player plays each turn.
enum class Style {
    Win,     ///< The ultimate once charged, else the card in hand when it can be paid, else a recharge.
    Recharge ///< Only recharges, and so loses.
};

/// Places an enemy beside the player, reveals it with a ping if it hides, and taps it, which opens the pre-combat
/// screen.
void OpenPreCombat(Journey& journey);
/// Waits for the enemy of this spawn point on the map, reveals it with a ping if it hides, and taps it, which opens
/// the pre-combat screen.
void TapTheEnemy(Journey& journey, int64_t spawnPoint);
/// From the pre-combat screen's start to the fight's first turn.
void StartFight(Journey& journey, bool takesScreenshots);
/// A new player's road from the splash to the first turn of a fight.
void PlayToAFight(Journey& journey, bool takesScreenshots);
/// Plays the player's turns until the fight ends, and gives the number of turns played.
int FightToTheEnd(Journey& journey, Style style, bool takesScreenshots);
bool IsInFight();
/// Every gain of the last turn has flown to its side's numbers, so that the panel agrees with the robot's label.
bool AreTheNumbersSettled();
/// What a won fight's rewards add to, counted before it starts.
struct Tally {
    int32_t repairKits = 0;
    int missionsTurnedIn = 0;
};
Tally CountBeforeTheFight(Journey& journey);
/// From the end of a won fight, the day's first win, to the map: the results with the player's and the buddy's XP,
/// then any level-up of the buddy or the player that the fight's XP brings, then the rewards with the daily win streak,
/// whose first day adds a repair kit to the fight's own.
void CollectTheRewards(Journey& journey, const Tally& before);
/// The player's side of the running fight, as the session last applied it.
std::optional<Tavro::CombatPlayer> LocalPlayer();
/// The fight's state as the screen last applied it.
Protos::CombatV2::CombatV2Proto_CombatState ScreenState();

} // namespace Sandbox::Combat
