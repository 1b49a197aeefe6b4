#pragma once

#include "characters/api/loadout/CardSlotRecords.h"
#include "combat/api/core/CombatCard.h"
#include "protocol/characterloadout/CharacterLoadoutRpcFwd.h"

namespace Tavro {

/// A robot's deck as the server describes it, with the cards of its slots at their levels.
struct CharacterLoadoutCombatDeckDetail {
    CharacterLoadoutCombatDeckDetail() = default;
    explicit CharacterLoadoutCombatDeckDetail(
        const Protos::CharacterLoadout::CharacterLoadoutCombatDeckDetailsProto& proto);

    /// The first card of the slot, at whatever level.
    const CombatCard* TryGetCombatCard(Protos::characterloadout::CharacterCombatCardSlot slot) const;
    /// The first card of the slot at that level.
    const CombatCard* TryGetCombatCard(const CombatCardSlot& slot) const;

    Protos::Common::Character Character{};
    std::vector<CombatCard> CombatCards;
    std::optional<CombatCard> UltimateCard;
};

} // namespace Tavro
