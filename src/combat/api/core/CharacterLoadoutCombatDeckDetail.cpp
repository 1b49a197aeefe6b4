/*
 * Converts a deck message into cards and finds them by slot. The constructor wraps each card
 * message, and both lookups walk the cards in message order through their slot identity.
 */
#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"

#include "protocol/characterloadout/CharacterLoadoutRpc.h"

namespace Tavro {

CharacterLoadoutCombatDeckDetail::CharacterLoadoutCombatDeckDetail(
    const Protos::CharacterLoadout::CharacterLoadoutCombatDeckDetailsProto& proto)
    : Character(proto.Character)
{
    for (const auto& card : proto.CombatCard)
        CombatCards.emplace_back(card);
    // The message can be present and still name the unset card; that counts as no ultimate, so
    // UltimateCard stays empty.
    if (proto.UltimateCombatCard
        && proto.UltimateCombatCard->CombatCard != Protos::CombatV2::CombatCardV2::COMBAT_CARD_UNSET)
        UltimateCard = CombatCard(*proto.UltimateCombatCard);
}

// The result points into CombatCards, so changing that vector can leave it dangling.
const CombatCard*
CharacterLoadoutCombatDeckDetail::TryGetCombatCard(Protos::characterloadout::CharacterCombatCardSlot slot) const
{
    for (const CombatCard& card : CombatCards) {
        if (const CombatCardSlot* identity = card.SlotIdentity(); identity && identity->Slot == slot)
            return &card;
    }
    return nullptr;
}

const CombatCard* CharacterLoadoutCombatDeckDetail::TryGetCombatCard(const CombatCardSlot& slot) const
{
    for (const CombatCard& card : CombatCards) {
        // Compares the whole identity, not the slot alone. A card that came from no slot has a
        // null identity and is passed over.
        if (const CombatCardSlot* identity = card.SlotIdentity(); identity && *identity == slot)
            return &card;
    }
    return nullptr;
}

} // namespace Tavro
