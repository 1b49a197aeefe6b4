#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"

#include <cstdint>

namespace Tavro {

/// A combatant's numbers as the server last sent them.
struct CombatCharacterStats {
    CombatCharacterStats() = default;
    CombatCharacterStats(int32_t health, int32_t maxHealth)
        : Health(health)
        , MaxHealth(maxHealth)
    {
    }
    /// From a stat map keyed by stat; health and maximum health are 1 unless the map gives them, unknown keys count
    /// for nothing.
    explicit CombatCharacterStats(const Engine::OrderedMap<int32_t, int32_t>& stats);

    /// 0 when either health is 0.
    float HealthRatio() const;
    /// 0 when the ultimate has no cooldown.
    float CurrentUltimateCooldownNormalized() const;

    bool operator==(const CombatCharacterStats&) const = default;

    int32_t Armor = 0;
    int32_t PermanentArmor = 0;
    int32_t Energy = 0;
    int32_t Health = 0;
    int32_t MaxHealth = 0;
    int32_t AttackBase = 0;
    int32_t ArmorBase = 0;
    int32_t EnergyGainBase = 0;
    int32_t TurnsToSkip = 0;
    int32_t MaxUltimateCooldown = 0;
    int32_t CurrentUltimateCooldown = 0;
};

} // namespace Tavro
