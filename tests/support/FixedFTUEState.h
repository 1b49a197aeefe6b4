#pragma once

#include "account/api/ftue/IFTUEState.h"

namespace Tavro {

/// A first-time user experience that is on or off as the test sets it; off at first.
struct FixedFTUEState final : IFTUEState {
    bool FTUEIsActive() const override { return isActive; }

    bool isActive = false;
};

} // namespace Tavro
