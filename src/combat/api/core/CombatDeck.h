#pragma once

#include "combat/api/core/CombatCard.h"

#include <optional>

namespace Tavro {

/// What a combatant holds of its deck: the card in hand, the one after it, and how many are left.
struct CombatDeck {
    CombatDeck() = default;
    explicit CombatDeck(const Protos::CombatV2::CombatDeckV2Proto& proto)
        : TotalCardsCount(proto.CardsInDeck)
    {
        if (proto.CurrentCard)
            CurrentCard = CombatCard(*proto.CurrentCard);
        if (proto.NextCard)
            NextCard = CombatCard(*proto.NextCard);
    }

    bool operator==(const CombatDeck&) const = default;

    int32_t TotalCardsCount = 0;
    std::optional<CombatCard> CurrentCard;
    std::optional<CombatCard> NextCard;
};

} // namespace Tavro
