#pragma once

#include "characters/mods/CharacterModItem.h"
#include "characters/templates/ICharacterModItemTemplates.h"

namespace Tavro {

/// An owned boost core beside its template.
struct CharacterModItemDetails {
    std::shared_ptr<CharacterModItem> Item;
    CharacterModItemTemplate Template;
};

} // namespace Tavro
