/*
 * Pairs each boost core template id with its texts, icon name, mods, rarity and the slot
 * restrictions it fits. A caller looks an id up through the interface and reads the plain data
 * behind the returned pointer, which is null for an unknown id.
 */
#pragma once

#include "characters/api/mods/CharacterMod.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/characterloadout/CharacterModItemEnumsFwd.h"
#include "protocol/characterloadout/CharacterModItemFwd.h"
#include "protocol/combatv2/CombatV2CommonFwd.h"

namespace Tavro {

struct CharacterModItemDisplay {
    std::string Name;
    std::string Description;
    std::string AssetIconName;
};

/// A kind of boost core.
struct CharacterModItemTemplate {
    // An empty list returns true before anything is counted. With a list of two restrictions,
    // asking for either counts 1 and passes, while a third counts 0 and fails.
    bool SupportsRestriction(Protos::CharacterLoadout::CharacterModItemSlotRestriction restriction) const
    {
        return SlotRestrictions.empty() || std::ranges::count(SlotRestrictions, restriction) > 0;
    }

    Protos::CharacterLoadout::CharacterModItemType Type{};
    CharacterModItemDisplay Display;
    std::vector<CharacterMod> Mods;
    std::vector<Protos::CharacterLoadout::CharacterModItemSlotRestriction> SlotRestrictions; ///< Empty means any.
    Protos::CharacterLoadout::CharacterModItemRarity Rarity{};
};

/// The boost cores, by template id.
class ICharacterModItemTemplates : public virtual Object {
public:
    virtual const OrderedMap<std::string, CharacterModItemTemplate>& Templates() const = 0;
    virtual const CharacterModItemTemplate* TryGetTemplate(const std::string& templateID) const = 0;
};

} // namespace Tavro
