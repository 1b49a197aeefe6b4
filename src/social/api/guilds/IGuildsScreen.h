#pragma once

#include "engine/object/Object.h"

namespace Tavro {

struct GuildInviteInfo;

/// The guilds screen, as the inbox opens it on an invite.
class IGuildsScreen : public virtual Object {
public:
    virtual void Prepare(const GuildInviteInfo& inviteInfo) = 0;
};

} // namespace Tavro
