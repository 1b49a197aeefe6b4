/*
 * Gives each sound a number by its place in the list, and checks the last one when compiling.
 */
#pragma once

#include "engine/base/Enum.h"

namespace Tavro {

// clang-format off
/// The client's sounds. Content stores their numbers, so new ones go at the end.
enum class TavroAudioEventName : int32_t {
    // None is 0, EnemyTurn 11 and SlideChime 68. A name inserted before EnemyTurn would make it
    // 12, and stored numbers would then mean other sounds. The assertion below catches such a
    // shift, but not a swap of two earlier names.
    None, BoostEquip, BotTyping, ButtonClick, Chat, ChatSwipeLeft, ChatSwipeRight, Complete, Confirm, Defeat, Discard,
    EnemyTurn, Energize, GainArmor, GainHP, Heal, HoldResponse, LoseArmor, LoseHP, LowHP, MenuClose, MenuOpen,
    TinkrelEquip, NewPlayer, Notification, PlayerDown, PlayerLeaves, PlayerTurn, Readout, Reponse, Revive, Startup,
    SwipeDown, SwipeFail, SwipeLeft, SwipeRight, Tab, TimerLow, TimerOut, Unequip, Victory, Warning, XOut,
    MapSelectGeode, MapSelectCharacter, MapSelectBuddyBot, MapSelectRegion, MapSelectPOI, MapSelectPatrol,
    MapSelectVivur, TurretFire, CombinerCommandView, CombinerShieldPowerUp, CombinerShieldPowerDown,
    StationPowerOverload, FightConfirm, TinkrelCollection, LightningStrike, MapCharacterSpawn, TinkrelSpawn,
    QuoriteSpawn, SettingsMendrix, VisitRegion, Recycle, IntroVideo, MapPing, MapCharacterDespawn, QuoriteCollect,
    SlideChime,
};
// clang-format on

static_assert(static_cast<int>(TavroAudioEventName::SlideChime) == 68);

} // namespace Tavro
