#pragma once

#include "combat/api/core/CombatCharacterStats.h"
#include "combat/api/core/CombatDeck.h"
#include "combat/api/core/CombatStatusEffect.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

struct CombatCharacter;

/// A combatant's robot as the latest combat message shows it.
struct CombatSessionCharacter {
    CombatSessionCharacter() = default;
    explicit CombatSessionCharacter(const Protos::CombatV2::CombatCharacterV2Proto& proto);
    /// Another raid player's robot, known only from its template and its loadout's health and the health its mods
    /// add: health, and nothing to play.
    CombatSessionCharacter(const CombatCharacter& combatTemplate, float health, int32_t moddedMaxHealthDelta);

    /// The ultimate has charged up to its cost.
    bool IsUltimateReady() const
    {
        return UltimateCard && Stats.CurrentUltimateCooldown >= UltimateCard->UltimateCooldownCost();
    }

    bool operator==(const CombatSessionCharacter&) const = default;

    std::string DisplayName;
    Protos::Common::AlternateMode AlternateMode{};
    Protos::Common::Alignment Alignment{};
    CombatDeck Deck;
    CombatCharacterStats Stats;
    std::vector<CombatStatusEffect> StatusEffects;
    std::optional<CombatCard> UltimateCard;
};

} // namespace Tavro
