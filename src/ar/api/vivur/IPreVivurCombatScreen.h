#pragma once

#include "engine/object/Object.h"

#include <cstdint>

namespace Tavro {

/// The screen before a vivur's fight, which the map presents as the player taps the vivur.
class IPreVivurCombatScreen : public virtual Object {
public:
    virtual void Prepare(int64_t vivurID) = 0;
};

} // namespace Tavro
