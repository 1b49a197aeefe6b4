#pragma once

#include "protocol/Protos.h"
#include "protocol/guild/GuildRpc.h"

#include <optional>

namespace Tavro {

/// How one guild request went: the reply's status and the reply, or a bare status that a caller chose.
template <class Reply>
class GuildResult {
public:
    using Status = typename Reply::Types::Status;

    explicit GuildResult(Reply reply)
        : Result(reply.Status)
        , m_proto(std::move(reply))
    {
    }
    explicit GuildResult(Status status)
        : Result(status)
    {
    }

    /// 1 is success in every guild status.
    bool DidSucceed() const { return Result == Status::SUCCESS; }
    bool WasCreated() const { return m_proto.has_value(); }
    /// The reply's guild; none without a reply, or when the reply carries none.
    const Protos::Common::ClientGuildProto* Guild() const
        requires requires(const Reply& r) { r.Guild; }
    {
        return m_proto ? m_proto->Guild.Get() : nullptr;
    }
    /// The reply's guild, to name one that came without a name.
    Protos::Common::ClientGuildProto* MutableGuild()
        requires requires(Reply& r) { r.Guild; }
    {
        return m_proto && m_proto->Guild ? &m_proto->Guild.Mutable() : nullptr;
    }

    Status Result;

private:
    std::optional<Reply> m_proto;
};

using CreateGuildResult = GuildResult<Protos::Guild::CreateGuildOutProto>;
using GetGuildResult = GuildResult<Protos::Guild::GetGuildOutProto>;
using SetGuildDataResult = GuildResult<Protos::Guild::SetGuildDataOutProto>;
using LeaveGuildResult = GuildResult<Protos::Guild::LeaveGuildOutProto>;
using InvitePlayerToGuildResult = GuildResult<Protos::Guild::InvitePlayerToGuildOutProto>;
using AcceptGuildInviteResult = GuildResult<Protos::Guild::AcceptGuildInviteOutProto>;

} // namespace Tavro
