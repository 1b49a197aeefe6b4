#pragma once

#include "signals/SocialSignals.h"
#include "social/guilds/GuildData.h"

namespace Tavro {

/// A guild invitation request was answered, whatever the answer.
struct GuildInviteDidSendSignal {
    GuildMemberData Info;
};

} // namespace Tavro
