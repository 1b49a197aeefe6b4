#pragma once

#include "characters/api/models/CharacterModelUIState.h"
#include "engine/object/Object.h"

#include <string>

namespace Tavro {

/// The animator trigger that each screen plays on a robot.
class ICharacterModelSettings : public virtual Object {
public:
    virtual bool TryGetUITriggerName(CharacterModelUIState state, std::string& trigger) const = 0;
};

} // namespace Tavro
