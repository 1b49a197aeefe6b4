#pragma once

#include "engine/object/Object.h"
#include "inventory/api/rewards/LevelUpCompletion.h"

namespace Tavro {

/// The player's level-up, as the rewards' sequence shows it; it hands back what the level granted as it closes.
class IPlayerLevelUpScreen : public virtual Object {
public:
    virtual void Prepare(LevelUpCompletion onCompleteCallback) = 0;
};

} // namespace Tavro
