#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"

namespace Tavro {

/// The card behind an ultimate ability.
struct CharacterUltimateAbilityTemplate {
    Protos::Common::CharacterUltimate CharacterUltimate{};
    std::string CombatCardID;
};

/// The templates of the ultimate abilities.
class ICharacterUltimateAbilityTemplates : public virtual Object {
public:
    virtual const CharacterUltimateAbilityTemplate*
    TryGetTemplate(Protos::Common::CharacterUltimate ultimate) const = 0;
};

} // namespace Tavro
