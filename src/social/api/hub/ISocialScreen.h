#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The social hub as the screens of other features find it in their window, to close it when they move on.
class ISocialScreen : public virtual Object {
public:
    /// Closes the hub with what it has open.
    virtual void DismissSocialScreen() = 0;
};

} // namespace Tavro
