#pragma once

#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2CommonFwd.h"

#include <cstdint>

namespace Tavro {

/// A change to one of a character's stats.
struct CharacterMod {
    enum class ModType { CombatStatMod };

    bool operator==(const CharacterMod&) const = default;

    ModType Type = ModType::CombatStatMod;
    int32_t Amount = 0;
    Protos::CombatV2::CombatStatV2 CombatStat{};
};

/// How often a limited mod item may be used. Durabilities compare by the uses they have left.
struct CharacterModItemDurability {
    int32_t UsesLeft() const { return MaxUses - TimesUsed; }

    bool operator==(const CharacterModItemDurability& other) const { return UsesLeft() == other.UsesLeft(); }
    auto operator<=>(const CharacterModItemDurability& other) const { return UsesLeft() <=> other.UsesLeft(); }

    int32_t MaxUses = 0; ///< 0 for an item that never wears out.
    int32_t TimesUsed = 0;
};

} // namespace Tavro
