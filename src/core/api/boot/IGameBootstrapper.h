#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The start-up routine as the sign-in screen sees it.
class IGameBootstrapper : public virtual Object {
public:
    /// The sign-in screen has shown the login's outcome for long enough.
    virtual void FinishLoginFeedback() = 0;
};

} // namespace Tavro
