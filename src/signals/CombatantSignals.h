#pragma once

#include "engine/object/Ref.h"
#include "protocol/combat/CombatFwd.h"

#include <cstdint>

// Signals about single combatants.

namespace Tavro {

class ICombatant;
enum class CombatAnimationType : int32_t;

struct CombatantDidLoseSignal {};
struct CombatantDidRechargeSignal {};
struct CombatantDidResultDrawSignal {};
struct CombatantDidWinSignal {};
struct CombatantTinkrelModelDidSpawnSignal {};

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

struct CombatantModelDidSpawnSignal {
    Ref<ICombatant> Combatant;
};

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct CombatantStatsDidUpdateSignal;

} // namespace Tavro
