#pragma once

#include "social/api/SocialSignals.h"
#include "social/api/guilds/GuildData.h"

namespace Tavro {

/// A guild invitation request was answered, whatever the answer.
struct GuildInviteDidSendSignal {
    GuildMemberData Info;
};

} // namespace Tavro
