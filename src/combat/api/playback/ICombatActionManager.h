#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The fight's playback, as the developers' animation preview watches it.
class ICombatActionManager : public virtual Object {
public:
    /// While an action of the playback runs.
    virtual bool IsRunningAction() const = 0;
};

} // namespace Tavro
