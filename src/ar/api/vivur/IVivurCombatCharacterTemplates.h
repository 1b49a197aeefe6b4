#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"

namespace Tavro {

/// A character's values in a vivur fight.
struct VivurCombatCharacterData {
    std::string TemplateID;
    Protos::Common::Character Character{};
    std::string DisplayName;
    Protos::Common::Alignment Alignment{};
    int32_t MaxHealth = 0;
    int32_t Attack = 0;
    Duration AttackDamageOffset; ///< From the start of an attack until its damage lands.
    Duration AttackDuration;
};

/// The characters of vivur fights.
class IVivurCombatCharacterTemplates : public virtual Object {
public:
    virtual const VivurCombatCharacterData* TryGetTemplate(Protos::Common::Character character) const = 0;
};

} // namespace Tavro
