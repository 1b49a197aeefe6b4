#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Object.h"
#include "social/api/guilds/GuildResults.h"

#include <string>

namespace Tavro {

class IRPCManager;
struct GuildData;

/// The client of the server's six guild requests. It logs a refusal and hands every reply on as its result.
class VXGuildsService final : public Object {
public:
    static void Describe(TypeBuilder<VXGuildsService>& type);

    void CreateGuild(const GuildData& data, Callback<void(const CreateGuildResult&)> resultCallback);
    void GetGuild(Callback<void(const GetGuildResult&)> resultCallback);
    void SetGuildData(const GuildData& data, Callback<void(const SetGuildDataResult&)> resultCallback);
    void LeaveGuild(Callback<void(const LeaveGuildResult&)> resultCallback);
    void InvitePlayerToGuild(const std::string& codename,
                             Callback<void(const InvitePlayerToGuildResult&)> resultCallback);
    /// Takes the invited guild's id.
    void AcceptGuildInvite(const std::string& guildName, Callback<void(const AcceptGuildInviteResult&)> resultCallback);

private:
    Ref<IRPCManager> m_rpcManager;
};

} // namespace Tavro
