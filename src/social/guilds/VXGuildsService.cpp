/*
 * Turns each guild call into one RPC and the reply into the result type that the caller's callback
 * takes. Five of the six requests share Answer, which builds the reply handler; accepting an
 * invitation has its own because its log line needs a second value. The calls return before any
 * result is handed back, and the service keeps no guild data, so whoever needs the reply must
 * store it in the callback.
 */
#include "social/guilds/VXGuildsService.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "social/api/guilds/GuildData.h"

namespace Tavro {
namespace {

namespace Guild = Protos::Guild;
using Method = Protos::Method;
using Engine::EnumName;

/// Logs a refusal with the given line, then calls back with the result.
template <class Result, class Reply>
Callback<void(const Reply&)> Answer(const char* errorLine, Callback<void(const Result&)> callback)
{
    // The lambda copies the callback but keeps only the pointer to errorLine, so that text must
    // outlive the request. String literals do.
    return Unowned([errorLine, callback](const Reply& reply) {
        // A null errorLine turns the logging off, as GetGuild does. The format is known only at
        // run time, hence fmt::runtime.
        if (errorLine && reply.Status != Reply::Types::Status::SUCCESS)
            LogError(fmt::runtime(errorLine), EnumName(reply.Status));
        // The callback may be empty; a refusal is then still logged.
        if (callback)
            callback(Result(reply));
    });
}

} // namespace

void VXGuildsService::Describe(TypeBuilder<VXGuildsService>& type)
{
    type.Inject(&VXGuildsService::m_rpcManager);
}

void VXGuildsService::CreateGuild(const GuildData& data, Callback<void(const CreateGuildResult&)> resultCallback)
{
    // Only the name, description and portrait are sent; whatever else the caller filled in is left
    // out.
    m_rpcManager->Send<Method::CREATE_GUILD>(
        {.GuildName = data.Name, .GuildDescription = data.Description, .GuildPortrait = data.Portrait},
        Answer<CreateGuildResult, Guild::CreateGuildOutProto>("Failed to Create guild: {0}",
                                                              std::move(resultCallback)));
}

void VXGuildsService::GetGuild(Callback<void(const GetGuildResult&)> resultCallback)
{
    m_rpcManager->Send<Method::GET_GUILD>(
        {}, Answer<GetGuildResult, Guild::GetGuildOutProto>(nullptr, std::move(resultCallback)));
}

void VXGuildsService::SetGuildData(const GuildData& data, Callback<void(const SetGuildDataResult&)> resultCallback)
{
    m_rpcManager->Send<Method::SET_GUILD_DATA>(
        {.GuildName = data.Name, .GuildDescription = data.Description, .GuildPortrait = data.Portrait},
        Answer<SetGuildDataResult, Guild::SetGuildDataOutProto>("Failed to Set Guild Data: {0}",
                                                                std::move(resultCallback)));
}

void VXGuildsService::LeaveGuild(Callback<void(const LeaveGuildResult&)> resultCallback)
{
    m_rpcManager->Send<Method::LEAVE_GUILD>({}, Answer<LeaveGuildResult, Guild::LeaveGuildOutProto>(
                                                    "Failed to Leave Guild: {0}", std::move(resultCallback)));
}

void VXGuildsService::InvitePlayerToGuild(const std::string& codename,
                                          Callback<void(const InvitePlayerToGuildResult&)> resultCallback)
{
    m_rpcManager->Send<Method::INVITE_PLAYER_TO_GUILD>(
        {.Codename = codename}, Answer<InvitePlayerToGuildResult, Guild::InvitePlayerToGuildOutProto>(
                                    "Failed to Invite Player To Guild: {0}", std::move(resultCallback)));
}

void VXGuildsService::AcceptGuildInvite(const std::string& guildName,
                                        Callback<void(const AcceptGuildInviteResult&)> resultCallback)
{
    // The id is copied into the lambda, because the caller's string may be gone when the reply
    // arrives and the log line still needs it.
    m_rpcManager->Send<Method::ACCEPT_GUILD_INVITE>(
        {.GuildId = guildName}, Unowned([guildName, resultCallback](const Guild::AcceptGuildInviteOutProto& reply) {
            if (reply.Status != Guild::AcceptGuildInviteOutProto::Types::Status::SUCCESS)
                LogError("Failed to Accept Guild Invite: {0}  GuildID[{1}]", EnumName(reply.Status), guildName);
            if (resultCallback)
                resultCallback(AcceptGuildInviteResult(reply));
        }));
}

} // namespace Tavro
