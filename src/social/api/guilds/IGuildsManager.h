#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Object.h"
#include "protocol/guild/GuildAvatarFwd.h"
#include "social/api/guilds/GuildResults.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavro {

struct GuildData;
struct GuildMemberData;

/// The player's guild, as the server last described it. Nothing changes before the server's reply.
class IGuildsManager : public virtual Object {
public:
    /// None: nothing fills it yet.
    virtual const std::shared_ptr<std::vector<std::shared_ptr<GuildData>>>& GuildInvitesData() const = 0;
    /// None until a reply brings a guild, and after a successful leave.
    virtual const std::shared_ptr<GuildData>& CurrentGuild() const = 0;
    /// The player's own entry in the current guild's roster; the default record when it has none.
    virtual const GuildMemberData& PlayerGuildData() const = 0;
    virtual const std::vector<Protos::Guild::GuildPortrait>& UnlockedPortraits() const = 0;
    virtual bool InAGuild() const = 0;

    virtual void CreateGuild(const GuildData& guildData, Callback<void(const CreateGuildResult&)> resultCallback) = 0;
    virtual void GetGuild(Callback<void(const GetGuildResult&)> resultCallback) = 0;
    virtual void SetGuildData(const GuildData& guildData, Callback<void(const SetGuildDataResult&)> resultCallback) = 0;
    virtual void LeaveGuild(Callback<void(const LeaveGuildResult&)> resultCallback) = 0;
    /// Tells the screens of the portrait that the player picked; sends nothing.
    virtual void SetGuildPhoto(Protos::Guild::GuildPortrait portrait) = 0;
    virtual void GuildInviteSent(const GuildMemberData& info) = 0;
    virtual void InvitePlayerToGuild(const std::string& codename,
                                     Callback<void(const InvitePlayerToGuildResult&)> resultCallback) = 0;
    virtual void AcceptGuildInvite(const std::string& guildId,
                                   Callback<void(const AcceptGuildInviteResult&)> resultCallback) = 0;
};

} // namespace Tavro
