#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// What other features ask of the first-time user experience.
class IFTUEState : public virtual Object {
public:
    virtual bool FTUEIsActive() const = 0;
};

} // namespace Tavro
