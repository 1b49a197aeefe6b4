#pragma once

#include "combat/api/playback/CombatAnimationID.h"
#include "engine/object/Ref.h"
#include "protocol/combat/CombatFwd.h"

#include <cstdint>
#include <memory>

// Signals about single combatants.

namespace Tavro {

class CharacterModel;
class ICombatant;
struct CombatCharacterStats;
struct CombatPlayer;

/// The kind of place in the combat scene where a combatant stands.
enum class SlotType : int32_t { None = 0, Player = 1, NPC = 2, Background = 3, BackgroundIntro = 4 };

struct CombatantDidLoseSignal {};
struct CombatantDidRechargeSignal {};
struct CombatantDidResultDrawSignal {};
struct CombatantDidWinSignal {};
struct CombatantTinkrelModelDidSpawnSignal {};

struct CombatAnimationDidBeginSignal {
    CombatAnimationID AnimationID;
};

struct CombatAnimationDidEndSignal {
    CombatAnimationID AnimationID;
};

struct CombatAnimationEventDidTriggerSignal {
    CombatAnimationID AnimationID;
    CombatantActionEventType Event{};
};

struct CombatAnimationWasTriggeredSignal {
    Tavro::SlotType SlotType{};
    CombatAnimationID AnimationID;
};

struct CombatantAnimationDidTriggerSignal {
    CombatAnimationType AnimationType{};
};

struct CombatantDidAttackSignal {
    float Damage = 0;
};

struct CombatantDidBlockSignal {
    bool PartialBlock = false;
};

struct CombatantDidDefendSignal {
    float Armor = 0;
};

struct CombatantDidTakeDamageSignal {
    int32_t DamageTaken = 0;
};

struct CombatantDidUseCardSignal {
    Corvane::SharedProtos::Combat::CombatCard Card{};
};

/// A combatant's model has come and stands configured on its side.
struct CombatantModelDidSpawnSignal {
    /// The combatant's model; null without a combatant.
    const Ref<CharacterModel>& Model() const;

    Ref<ICombatant> Combatant;
};

/// A combatant's player record changed; the previous record is the same one when there was none before.
struct CombatantStatsDidUpdateSignal {
    bool IsNpc() const;
    const CombatCharacterStats& Stats() const;
    const CombatCharacterStats& PrevStats() const;

    std::shared_ptr<const CombatPlayer> Player;     ///< Never empty.
    std::shared_ptr<const CombatPlayer> PrevPlayer; ///< Never empty.
};

} // namespace Tavro
