#pragma once

#include "characters/api/screens/IBotScreens.h"

namespace Tavro {

/// The companions' page of a robot's loadout, which the loadout's navigation bar opens.
class ITinkrelLoadoutScreen : public virtual Object {
public:
    /// The start-time function is given only inside a raid lobby.
    virtual void Prepare(Protos::Common::Character character, LobbyStartTimeFunc getLobbyStartTimeFunc) = 0;
};

} // namespace Tavro
