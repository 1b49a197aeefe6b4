/*
 * Computes the health, shield and ammo values of a fight. Changes give back a new value and leave
 * the old one alone, so a caller has to keep the result.
 */
#include "ar/vivur/CombinerCombatCharacterStats.h"

#include "ar/vivur/VivurCombatPlayerAction.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "protocol/vivur/Vivur.h"

#include <algorithm>

namespace Tavro {

using Protos::Vivur::VivurCombatStat;

CombinerCombatCharacterStats CombinerCombatCharacterStats::FromMap(const OrderedMap<int32_t, int32_t>& stats)
{
    // Stats missing from the map keep their defaults, and values are stored as received, with no
    // clamping.
    CombinerCombatCharacterStats result;
    for (const auto& [key, value] : stats) {
        switch (static_cast<VivurCombatStat>(key)) {
        case VivurCombatStat::VIVUR_COMBAT_STAT_CURRENT_HEALTH:
            result.m_health = value;
            break;
        case VivurCombatStat::VIVUR_COMBAT_STAT_MAX_HEALTH:
            result.m_maxHealth = value;
            break;
        case VivurCombatStat::VIVUR_COMBAT_STAT_ATTACK:
            result.m_attack = value;
            break;
        default:
            Engine::LogWarning("Received unhandled vivur character stat: {0}",
                               Engine::EnumName(static_cast<VivurCombatStat>(key)));
            break;
        }
    }
    return result;
}

float CombinerCombatCharacterStats::HealthRatio() const
{
    // The test avoids dividing by zero; health above the maximum gives a ratio above 1.
    return m_maxHealth < 1 ? 0.0f : static_cast<float>(m_health) / static_cast<float>(m_maxHealth);
}

CombinerCombatCharacterStats CombinerCombatCharacterStats::ApplyDamage(int32_t damage) const
{
    // Widened to 64 bits, since subtracting a large negative damage could overflow 32. With health
    // 50 of 100, damage 70 gives -20, clamped to 0, and damage -80 gives 130, clamped to 100.
    const int64_t health = static_cast<int64_t>(m_health) - damage;
    // A negative maximum counts as 0 here, because std::clamp needs its lower bound not to exceed
    // the upper.
    const int64_t clamped = std::clamp<int64_t>(health, 0, std::max<int32_t>(m_maxHealth, 0));
    return {static_cast<int32_t>(clamped), m_maxHealth, m_attack};
}

CombinerCombatCharacterStats CombinerCombatCharacterStats::ApplyAttack(const VivurCombatAttackInfo& attack) const
{
    return ApplyDamage(attack.Damage);
}

CombinerCombatCharacterShieldStats CombinerCombatCharacterShieldStats::From(const VivurCombatPlayerAction& action)
{
    return {action.StartTime, action.EndTime()};
}

bool CombinerCombatCharacterShieldStats::IsShieldActive() const
{
    const DateTime now = ServerTime::UTCNow();
    // A shield without an end is not active. A window from 10 to 15 is active at 10 but no longer
    // at 15.
    return EndTime && StartTime <= now && now < *EndTime;
}

VivurCombatSharedState VivurCombatSharedState::WithAdjustedAmmo(int32_t change) const
{
    const int64_t ammo = static_cast<int64_t>(AmmoCount) + change;
    // With 3 left, a change of -5 gives 0; the upper bound keeps the sum within 32 bits.
    return {static_cast<int32_t>(std::clamp<int64_t>(ammo, 0, INT32_MAX))};
}

} // namespace Tavro
