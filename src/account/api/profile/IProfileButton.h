#pragma once

#include "engine/object/Callback.h"

namespace Tavro {

/// The map's profile button, as the map taps it for the player.
class IProfileButton : public virtual Object {
public:
    /// As a tap; `nothingShown` runs when a level-up is refused or cannot be sent, as then no screen opens.
    virtual void Tap(Callback<void()> nothingShown) = 0;
};

} // namespace Tavro
