#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The lowest build number that the server admits; 0 until it has said.
class IGlobalClientVersionSettings : public virtual Object {
public:
    virtual int32_t MinClientVersion() const = 0;
};

} // namespace Tavro
