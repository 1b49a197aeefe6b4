#pragma once

#include "combat/api/service/CombatServiceResultsFwd.h"
#include "protocol/combatv2/CombatV2Rpc.h"
#include "protocol/emote/EmoteRpc.h"

#include <memory>

namespace Tavro {

/// How a join went. A failure may name the combat that the player is still in, which must be left first.
struct StartCombatResult {
    using ResultType = Protos::CombatV2::JoinNpcCombatV2OutProto_Result;

    explicit StartCombatResult(const Protos::CombatV2::JoinNpcCombatV2OutProto& reply)
        : Result(reply.Result)
    {
        if (reply.Combat)
            CombatProto = std::make_shared<Protos::CombatV2::CombatV2Proto>(*reply.Combat);
    }
    explicit StartCombatResult(ResultType result)
        : Result(result)
    {
    }

    bool DidSucceed() const { return Result == ResultType::SUCCESS; }
    bool ShouldRetry() const { return !DidSucceed() && CombatProto != nullptr; }

    ResultType Result{};
    /// Shared with whoever plays it back, which may cut its logs.
    std::shared_ptr<Protos::CombatV2::CombatV2Proto> CombatProto;
};

/// The result of a reply whose status is all that its caller reads.
template <class Reply>
struct CombatReplyResult {
    using ResultType = decltype(Reply::Result);

    explicit CombatReplyResult(const Reply& reply)
        : Result(reply.Result)
    {
    }
    explicit CombatReplyResult(ResultType result)
        : Result(result)
    {
    }

    bool DidSucceed() const { return Result == ResultType::SUCCESS; }

    ResultType Result{};
};

struct SendCombatEmoteResult {
    explicit SendCombatEmoteResult(const Protos::Emote::SendRaidEmoteOutProto& reply)
        : Status(reply.Status)
    {
    }

    Protos::Emote::SendRaidEmoteOutProto_Status Status{};
};

} // namespace Tavro
