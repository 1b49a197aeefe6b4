#pragma once

#include "characters/api/mods/CharacterModItem.h"
#include "characters/api/templates/ICharacterModItemTemplates.h"

namespace Tavro {

/// An owned boost core beside its template; an empty template stands for none.
struct CharacterModItemDetails {
    const std::string& ItemName() const { return Template.Display.Name; }
    const std::string& ItemDescription() const { return Template.Display.Description; }
    /// 0 without a template.
    Protos::CharacterLoadout::CharacterModItemRarity ItemRarity() const { return Template.Rarity; }

    std::shared_ptr<CharacterModItem> Item;
    CharacterModItemTemplate Template;
};

} // namespace Tavro
