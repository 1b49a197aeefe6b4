#pragma once

#include "characters/api/templates/ICharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "combat/core/CombatCard.h"
#include "protocol/characterloadout/CharacterLoadoutRpcFwd.h"
#include "robots/loadout/CharacterLoadout.h"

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

/// One combat-card slot of a robot as the screens show it. A copy: it is never shared.
struct CharacterLoadoutCombatCardSlotViewModel {
    CharacterLoadoutCombatCardSlotViewModel() = default;
    CharacterLoadoutCombatCardSlotViewModel(Protos::Common::Character character, CharacterLoadoutCombatCardSlot slot,
                                            CombatCard card, std::optional<CombatCard> nextLevelCard,
                                            CharacterLoadoutCombatCardSlotTemplate slotTemplate)
        : Character(character)
        , Slot(std::move(slot))
        , Card(std::move(card))
        , NextLevelCard(std::move(nextLevelCard))
        , Template(std::move(slotTemplate))
    {
    }

    /// The pure Quorite that the next level costs; none at the top.
    std::optional<int32_t> UpgradePrice() const;
    /// The price in digits, or "".
    std::string UpgradePriceLabel() const;

    Protos::Common::Character Character{};
    CharacterLoadoutCombatCardSlot Slot;
    CombatCard Card;
    std::optional<CombatCard> NextLevelCard;
    CharacterLoadoutCombatCardSlotTemplate Template;
};

} // namespace Tavro
