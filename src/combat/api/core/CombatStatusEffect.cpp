/*
 * Collects a combatant's lasting effects from three places in its combat message: the stat map,
 * the upkeep behaviours and the temporary stat changes. Each is converted to the same effect
 * class; whatever has no matching type becomes None and is dropped while gathering. Identity
 * combines the type with a private id that only the behaviour constructor sets, so other effects
 * of one type all count as the same effect.
 */
#include "combat/api/core/CombatStatusEffect.h"

#include "foundation/tarrow/values/HashCode.h"
#include "protocol/combatv2/CombatV2.h"

#include <limits>

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;
using Stat = CombatV2::CombatStatV2;

/// The id of an effect of no type.
constexpr int32_t NO_EFFECT_ID = std::numeric_limits<int32_t>::min();

// A temporary change to a stat not listed here, such as current energy, maps to None and so never
// reaches the gathered list.
CombatStatusEffectType TypeOfStat(Stat stat)
{
    switch (stat) {
    case Stat::COMBAT_STAT_ATTACK_BASE:
        return CombatStatusEffectType::DamageUp;
    case Stat::COMBAT_STAT_DEFEND_BASE:
        return CombatStatusEffectType::DefenseUp;
    case Stat::COMBAT_STAT_ENERGIZE_BASE:
        return CombatStatusEffectType::EnergyUp;
    case Stat::COMBAT_STAT_ARMOR:
        return CombatStatusEffectType::Armor;
    case Stat::COMBAT_STAT_PERMANENT_ARMOR:
        return CombatStatusEffectType::PermanentArmor;
    default:
        return CombatStatusEffectType::None;
    }
}

} // namespace

CombatStatusEffect::CombatStatusEffect(CombatStatusEffectType type, std::optional<int32_t> remainingTurns,
                                       int32_t amount)
    : Type(type)
    , RemainingTurns(remainingTurns)
    , Amount(amount)
{
}

// The early return leaves the type None but keeps the special id, so a rejected behaviour isn't
// equal to a default-constructed effect, whose id is 0.
CombatStatusEffect::CombatStatusEffect(const CombatV2::MultiTurnBehaviorV2Proto& behavior)
    : m_id(NO_EFFECT_ID)
{
    const auto* attack = behavior.Behavior.OrDefault().AttackBehavior().Get();
    // The case is checked before Damage is read, as an attack may carry another kind of value.
    if (!attack || attack->Target != CombatV2::CombatTargetV2::COMBAT_TARGET_SELF
        || attack->TypeCase() != CombatV2::CardAttackBehaviorV2Proto::TypeOneofCase::Damage)
        return;
    Type = CombatStatusEffectType::Corrode;
    RemainingTurns = behavior.RemainingTurns;
    Amount = attack->Damage();
    // The behaviour's hash gives different corrodes on one combatant ids of their own, barring a
    // collision.
    m_id = behavior.Behavior.OrDefault().GetHashCode();
}

CombatStatusEffect::CombatStatusEffect(const CombatV2::CombatTempStatModV2Proto& statMod)
    : Type(TypeOfStat(statMod.Stat))
    , RemainingTurns(statMod.RemainingTurns)
    , Amount(statMod.StatDelta)
{
}

int32_t CombatStatusEffect::ID() const
{
    // Armour, type 1 with id 0, gives 1 × 7 + 0 + 637 = 644 at any amount, so a change of amount
    // or turns alone leaves an effect equal to its earlier self.
    return Tarrow::HashCode::Combine(static_cast<int32_t>(Type), m_id);
}

std::vector<CombatStatusEffect>
CombatCharacterExtensions::GetStatusEffects(const CombatV2::CombatCharacterV2Proto& character)
{
    std::vector<CombatStatusEffect> effects;
    // These stats carry no turn count, hence the empty one; an absent, zero or negative stat adds
    // no effect.
    const auto addStat = [&](Stat stat, CombatStatusEffectType type) {
        const int32_t* amount = character.CombatStats.TryGet(static_cast<int32_t>(stat));
        if (amount && *amount > 0)
            effects.emplace_back(type, std::nullopt, *amount);
    };
    addStat(Stat::COMBAT_STAT_ARMOR, CombatStatusEffectType::Armor);
    addStat(Stat::COMBAT_STAT_PERMANENT_ARMOR, CombatStatusEffectType::PermanentArmor);
    const auto keep = [&](CombatStatusEffect effect) {
        if (effect.Type != CombatStatusEffectType::None)
            effects.push_back(std::move(effect));
    };
    if (character.MultiTurnBehaviors)
        for (const auto& behavior : character.MultiTurnBehaviors->UpkeepBehaviors)
            keep(CombatStatusEffect(behavior));
    // An armour change here has the same id as the armour stat's effect above, and both stay in
    // the list, since nothing merges duplicates. The delta keeps its sign.
    for (const auto& statMod : character.TempStatMods)
        keep(CombatStatusEffect(statMod));
    return effects;
}

} // namespace Tavro
