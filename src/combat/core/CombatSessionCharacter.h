#pragma once

#include "combat/api/core/CombatCharacterStats.h"
#include "combat/api/core/CombatStatusEffect.h"
#include "combat/core/CombatDeck.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

class ICharacterLoadout;
struct CombatCharacter;

/// A combatant's robot as the latest combat message shows it.
struct CombatSessionCharacter {
    CombatSessionCharacter() = default;
    explicit CombatSessionCharacter(const Protos::CombatV2::CombatCharacterV2Proto& proto);
    /// Another raid player's robot, known only from its template and its loadout: health, and nothing to play.
    CombatSessionCharacter(const CombatCharacter& combatTemplate, const ICharacterLoadout& loadout);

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
