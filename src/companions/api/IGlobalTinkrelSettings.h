#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The companion section of the global settings.
class IGlobalTinkrelSettings : public virtual Object {
public:
    virtual int32_t NicknameMaxLength() const = 0;
};

} // namespace Tavro
