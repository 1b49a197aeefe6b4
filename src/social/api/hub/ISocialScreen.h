#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The social hub as the screens of other features open it, or find it in their window to close it when they move
/// on.
class ISocialScreen : public virtual Object {
public:
    enum class Mode : int32_t { Me = 0, Friends = 1 };

    /// Before the hub loads; without it the hub opens on the player's own profile.
    virtual void Prepare(Mode mode) = 0;
    /// Closes the hub with what it has open.
    virtual void DismissSocialScreen() = 0;
};

} // namespace Tavro
