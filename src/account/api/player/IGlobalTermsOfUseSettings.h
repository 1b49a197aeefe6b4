#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The terms of use count as accepted only after this time.
class IGlobalTermsOfUseSettings : public virtual Object {
public:
    virtual int64_t MinAcceptanceTimeMs() const = 0;
};

} // namespace Tavro
