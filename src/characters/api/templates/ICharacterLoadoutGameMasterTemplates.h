/*
 * Offers the loadout templates as a whole map, as a copy for one character or through a pointer.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"

#include <optional>

namespace Tavro {

struct CharacterLoadoutTemplate;

/// The loadout templates, by character.
class ICharacterLoadoutGameMasterTemplates : public virtual Object {
public:
    virtual const OrderedMap<Protos::Common::Character, CharacterLoadoutTemplate>& Loadouts() const = 0;
    // The optional holds the template by value, so callers need the full definition of
    // CharacterLoadoutTemplate.
    virtual std::optional<CharacterLoadoutTemplate> GetLoadout(Protos::Common::Character character) const = 0;
    // Spares the copy of the template's lists that GetLoadout makes.
    virtual const CharacterLoadoutTemplate* TryGetLoadout(Protos::Common::Character character) const = 0;
};

} // namespace Tavro
