#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"

namespace Tavro {

struct CharacterModItemSlotTemplate;

/// The boost core slots, by template id.
class ICharacterModItemSlotTemplates : public virtual Object {
public:
    virtual const OrderedMap<std::string, CharacterModItemSlotTemplate>& SlotTemplates() const = 0;
    virtual const CharacterModItemSlotTemplate* TryGetTemplate(const std::string& id) const = 0;
};

} // namespace Tavro
