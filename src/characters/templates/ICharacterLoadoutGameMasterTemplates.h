/*
 * Read-only access to the loadout templates by character, with no way to fill them here.
 */
#pragma once

#include "characters/templates/CharacterLoadoutTemplate.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"

namespace Tavro {

/// The loadout templates, by character.
class ICharacterLoadoutGameMasterTemplates : public virtual Object {
public:
    virtual const OrderedMap<Protos::Common::Character, CharacterLoadoutTemplate>& Loadouts() const = 0;
    // The caller owns the copy, at the price of copying the whole template on each call.
    virtual std::optional<CharacterLoadoutTemplate> GetLoadout(Protos::Common::Character character) const = 0;
    virtual const CharacterLoadoutTemplate* TryGetLoadout(Protos::Common::Character character) const = 0;
};

} // namespace Tavro
