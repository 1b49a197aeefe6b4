/*
 * Looks up what a slot's next level costs and turns it into label text.
 */
#include "widgets/cards/CharacterLoadoutCombatCardSlotViewModel.h"

namespace Tavro {

std::optional<int32_t> CharacterLoadoutCombatCardSlotViewModel::UpgradePrice() const
{
    // The current level is the index: with three costs, level 2 reads the last one and level 3 has
    // no price.
    if (Slot.Level < 0 || Slot.Level >= std::ssize(Template.QuoriteCosts))
        return std::nullopt;
    return Template.QuoriteCosts[size_t(Slot.Level)];
}

std::string CharacterLoadoutCombatCardSlotViewModel::UpgradePriceLabel() const
{
    const auto price = UpgradePrice();
    // A price of 0 gives "0"; only a missing price gives the empty string.
    return price ? std::to_string(*price) : std::string();
}

} // namespace Tavro
