#pragma once

#include "characters/api/templates/ICharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "combat/api/core/CombatCard.h"
#include "robots/loadout/CharacterLoadout.h"

#include <optional>
#include <string>

namespace Tavro {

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
