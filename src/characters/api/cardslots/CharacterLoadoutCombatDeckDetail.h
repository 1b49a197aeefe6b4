#pragma once

#include "characters/api/loadout/CardSlotRecords.h"
#include "combat/api/core/CombatCard.h"
#include "protocol/characterloadout/CharacterLoadoutRpc.h"

namespace Tavro {

/// A robot's deck as the server describes it, with the cards of its slots at their levels. Its code stands in the
/// header: it builds the fight's cards, and the fight's face stands on this one.
struct CharacterLoadoutCombatDeckDetail {
    CharacterLoadoutCombatDeckDetail() = default;
    explicit CharacterLoadoutCombatDeckDetail(
        const Protos::CharacterLoadout::CharacterLoadoutCombatDeckDetailsProto& proto)
        : Character(proto.Character)
    {
        for (const auto& card : proto.CombatCard)
            CombatCards.emplace_back(card);
        if (proto.UltimateCombatCard
            && proto.UltimateCombatCard->CombatCard != Protos::CombatV2::CombatCardV2::COMBAT_CARD_UNSET)
            UltimateCard = CombatCard(*proto.UltimateCombatCard);
    }

    /// The first card of the slot, at whatever level.
    const CombatCard* TryGetCombatCard(Protos::characterloadout::CharacterCombatCardSlot slot) const
    {
        for (const CombatCard& card : CombatCards) {
            if (const CombatCardSlot* identity = card.SlotIdentity(); identity && identity->Slot == slot)
                return &card;
        }
        return nullptr;
    }

    /// The first card of the slot at that level.
    const CombatCard* TryGetCombatCard(const CombatCardSlot& slot) const
    {
        for (const CombatCard& card : CombatCards) {
            if (const CombatCardSlot* identity = card.SlotIdentity(); identity && *identity == slot)
                return &card;
        }
        return nullptr;
    }

    Protos::Common::Character Character{};
    std::vector<CombatCard> CombatCards;
    std::optional<CombatCard> UltimateCard;
};

} // namespace Tavro
