#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The two spendable amounts at the top of the companion screens, as those screens show, hide and flash them.
class ICurrencyHeader : public virtual Object {
public:
    virtual void SetDisplayQuorite(bool isShown) = 0;
    virtual void SetDisplayCydraulic(bool isShown) = 0;
    /// Flashes the Quorite red, when the player cannot afford something.
    virtual void InsufficientQuoriteColorSwapText() = 0;
};

} // namespace Tavro
