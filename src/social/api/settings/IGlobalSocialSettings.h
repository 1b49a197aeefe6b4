#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Object.h"

namespace Tavro {

/// The social section of the global settings.
class IGlobalSocialSettings : public virtual Object {
public:
    virtual Duration MinPlayerStatusRefreshPeriod() const = 0;
    virtual int32_t CodenameMaxLength() const = 0;
};

} // namespace Tavro
