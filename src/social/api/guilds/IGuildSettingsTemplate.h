#pragma once

#include "engine/object/Object.h"

namespace Tavro {

/// The limits of a guild; 0 until the template arrives.
class IGuildSettingsTemplate : public virtual Object {
public:
    virtual int32_t GuildMemberLimit() const = 0;
    virtual int32_t GuildNameCharacterLimit() const = 0;
    virtual int32_t GuildDescriptionCharacterLimit() const = 0;
};

} // namespace Tavro
