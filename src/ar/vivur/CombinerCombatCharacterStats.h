#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <optional>

namespace Tavro {

struct VivurCombatAttackInfo;
class VivurCombatPlayerAction;

/// A fighter's health and attack in a vivur fight.
class CombinerCombatCharacterStats {
public:
    CombinerCombatCharacterStats() = default;
    CombinerCombatCharacterStats(int32_t health, int32_t maxHealth, int32_t attack)
        : m_health(health)
        , m_maxHealth(maxHealth)
        , m_attack(attack)
    {
    }
    /// Keyed by the stat's number; health and maximum start at 1 and attack at 0, and an unknown key is skipped.
    static CombinerCombatCharacterStats FromMap(const OrderedMap<int32_t, int32_t>& stats);

    int32_t Health() const { return m_health; }
    int32_t MaxHealth() const { return m_maxHealth; }
    int32_t Attack() const { return m_attack; }
    /// 0 for a maximum below 1.
    float HealthRatio() const;
    /// Health kept within 0 and the maximum; a negative damage heals.
    CombinerCombatCharacterStats ApplyDamage(int32_t damage) const;
    CombinerCombatCharacterStats ApplyAttack(const VivurCombatAttackInfo& attack) const;

    bool operator==(const CombinerCombatCharacterStats&) const = default;

private:
    int32_t m_health = 1;
    int32_t m_maxHealth = 1;
    int32_t m_attack = 0;
};

/// A shield window; up while server time is at or after its start and before its end.
struct CombinerCombatCharacterShieldStats {
    DateTime StartTime;
    std::optional<DateTime> EndTime;

    static CombinerCombatCharacterShieldStats From(const VivurCombatPlayerAction& action);
    bool IsShieldActive() const;
};

/// The ammo that the human players share.
struct VivurCombatSharedState {
    int32_t AmmoCount = 0;

    /// Never below 0.
    VivurCombatSharedState WithAdjustedAmmo(int32_t change) const;
    bool operator==(const VivurCombatSharedState&) const = default;
};

} // namespace Tavro

template <>
struct std::hash<Tavro::CombinerCombatCharacterStats> {
    size_t operator()(const Tavro::CombinerCombatCharacterStats& stats) const noexcept
    {
        return (std::hash<int32_t>()(stats.Health()) * 31 + std::hash<int32_t>()(stats.MaxHealth())) * 31
               + std::hash<int32_t>()(stats.Attack());
    }
};
