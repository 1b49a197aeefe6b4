#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/characterloadout/CharacterCombatCardSlotFwd.h"

namespace Tavro {

/// A combat card slot and the prices of its upgrades, in level order.
struct CharacterLoadoutCombatCardSlotTemplate {
    bool IsSpecialAbility() const { return !IsReplacementEnabled; }

    Protos::characterloadout::CharacterCombatCardSlot ID{};
    bool IsReplacementEnabled = false; ///< Whether a companion may replace the slot's card.
    std::vector<int32_t> UpgradePointCosts;
    std::vector<int32_t> QuoriteCosts;
};

/// The templates of the combat card slots.
class ICharacterLoadoutCombatCardSlotGameMasterTemplates : public virtual Object {
public:
    using Slot = Protos::characterloadout::CharacterCombatCardSlot;

    virtual const OrderedMap<Slot, CharacterLoadoutCombatCardSlotTemplate>& Templates() const = 0;
    virtual std::optional<CharacterLoadoutCombatCardSlotTemplate> GetTemplate(Slot slot) const = 0;
    virtual const CharacterLoadoutCombatCardSlotTemplate* TryGetTemplate(Slot slot) const = 0;
};

} // namespace Tavro
