#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/characterloadout/CharacterModItemEnumsFwd.h"

namespace Tavro {

/// How a slot's restriction is shown.
struct CharacterModItemRestrictionTemplate {
    Protos::CharacterLoadout::CharacterModItemSlotRestriction Restriction{};
    std::string DisplayName;
    std::string AssetIcon;
};

/// The names and icons of the slot restrictions.
class ICharacterModItemRestrictionTemplates : public virtual Object {
public:
    virtual const CharacterModItemRestrictionTemplate*
    TryGetRestrictionInfo(Protos::CharacterLoadout::CharacterModItemSlotRestriction restriction) const = 0;
};

} // namespace Tavro
