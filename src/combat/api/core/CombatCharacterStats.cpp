/*
 * Unpacks a map of numeric stat keys into named fields and derives two ratios from them. Missing
 * stats keep their starting values, and both ratios check their divisor first, so even an empty
 * object can be asked for them.
 */
#include "combat/api/core/CombatCharacterStats.h"

#include "protocol/combatv2/CombatV2.h"

namespace Tavro {

using Stat = Protos::CombatV2::CombatStatV2;

// Starting at 1 of 1 makes a map without health read as full, ratio 1, where a default-constructed
// object gives 0.
CombatCharacterStats::CombatCharacterStats(const Engine::OrderedMap<int32_t, int32_t>& stats)
    : Health(1)
    , MaxHealth(1)
{
    for (const auto& [key, value] : stats) {
        switch (Stat(key)) {
        case Stat::COMBAT_STAT_CURRENT_HEALTH:
            Health = value;
            break;
        case Stat::COMBAT_STAT_MAX_HEALTH:
            MaxHealth = value;
            break;
        case Stat::COMBAT_STAT_ATTACK_BASE:
            AttackBase = value;
            break;
        case Stat::COMBAT_STAT_DEFEND_BASE:
            ArmorBase = value;
            break;
        case Stat::COMBAT_STAT_ENERGIZE_BASE:
            EnergyGainBase = value;
            break;
        case Stat::COMBAT_STAT_ARMOR:
            Armor = value;
            break;
        case Stat::COMBAT_STAT_ENERGY:
            Energy = value;
            break;
        case Stat::COMBAT_STAT_PERMANENT_ARMOR:
            PermanentArmor = value;
            break;
        case Stat::COMBAT_STAT_TURNS_TO_SKIP:
            TurnsToSkip = value;
            break;
        case Stat::COMBAT_STAT_ULTIMATE_CURRENT_COOLDOWN:
            CurrentUltimateCooldown = value;
            break;
        case Stat::COMBAT_STAT_ULTIMATE_MAX_COOLDOWN:
            MaxUltimateCooldown = value;
            break;
        default:
            break;
        }
    }
}

float CombatCharacterStats::HealthRatio() const
{
    if (Health == 0 || MaxHealth == 0)
        return 0;
    // Casting first avoids integer division: 30 of 120 gives 0.25, not 0. Nothing caps the result,
    // so health above the maximum gives more than 1.
    return static_cast<float>(Health) / static_cast<float>(MaxHealth);
}

float CombatCharacterStats::CurrentUltimateCooldownNormalized() const
{
    // Catches a negative maximum as well as zero.
    if (MaxUltimateCooldown < 1)
        return 0;
    // The count rises towards the maximum: 3 of 4 gives 0.75. Readiness doesn't come from this
    // ratio; CombatSessionCharacter::IsUltimateReady compares the raw count with the card's cost.
    return static_cast<float>(CurrentUltimateCooldown) / static_cast<float>(MaxUltimateCooldown);
}

} // namespace Tavro
