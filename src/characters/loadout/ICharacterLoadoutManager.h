#pragma once

#include "characters/loadout/BuddyCharacter.h"
#include "engine/object/Object.h"

namespace Tavro {

/// Knows the player's robots, and which of them is the buddy.
class ICharacterLoadoutManager : public virtual Object {
public:
    virtual Tavro::BuddyCharacter BuddyCharacter() const = 0;
};

} // namespace Tavro
