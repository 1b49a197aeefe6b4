#pragma once

#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2Fwd.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tavro {

enum class CombatStatusEffectType {
    None = 0,
    Armor = 1,
    PermanentArmor = 2,
    Corrode = 3,
    EnergyUp = 4,
    DefenseUp = 5,
    DamageUp = 6,
    AutoRevive = 7,
};

/// A lasting effect on a combatant: armour, a stat change for some turns, or damage it takes at each upkeep.
/// Two effects are the same effect when their ids are equal, whatever else differs.
class CombatStatusEffect {
public:
    CombatStatusEffect() = default;
    CombatStatusEffect(CombatStatusEffectType type, std::optional<int32_t> remainingTurns, int32_t amount);
    /// A corrode when the behaviour attacks its holder for a fixed amount, else an effect of no type.
    explicit CombatStatusEffect(const Corvane::SharedProtos::CombatV2::MultiTurnBehaviorV2Proto& behavior);
    explicit CombatStatusEffect(const Corvane::SharedProtos::CombatV2::CombatTempStatModV2Proto& statMod);

    /// Type × 7 + id + 637, wrapping.
    int32_t ID() const;
    int32_t GetHashCode() const { return ID(); }
    bool operator==(const CombatStatusEffect& other) const { return ID() == other.ID(); }

    CombatStatusEffectType Type = CombatStatusEffectType::None;
    std::optional<int32_t> RemainingTurns;
    int32_t Amount = 0;

private:
    int32_t m_id = 0;
};

struct CombatCharacterExtensions {
    /// Armour first, then permanent armour, then the effects of multi-turn behaviours and of temporary stat changes.
    static std::vector<CombatStatusEffect>
    GetStatusEffects(const Corvane::SharedProtos::CombatV2::CombatCharacterV2Proto& character);
};

} // namespace Tavro
