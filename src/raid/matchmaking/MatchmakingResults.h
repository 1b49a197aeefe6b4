/*
 * Turns matchmaking replies from the server into result records for lobby callbacks. Each record
 * copies the reply's outcome, and where the reply carries a lobby, it also wraps that in a shared
 * Lobby object for the caller to keep.
 */
#pragma once

#include "protocol/emote/EmoteRpc.h"
#include "protocol/matchmaking/MatchmakingRpc.h"
#include "raid/api/matchmaking/CheckDailyPassResult.h"
#include "raid/api/matchmaking/LobbyReplyResult.h"
#include "raid/api/matchmaking/MatchmakingResultsFwd.h"
#include "raid/matchmaking/Lobby.h"

#include <memory>

namespace Tavro {

template <class Reply>
LobbyReplyResult<Reply>::LobbyReplyResult(const Reply& reply)
    : Result(reply.Result)
{
    // A reply without a lobby leaves the pointer null, so test it before use, whatever the
    // outcome.
    if (reply.Lobby)
        Lobby = std::make_shared<Tavro::Lobby>(*reply.Lobby);
}

struct LeaveLobbyResult {
    using ResultType = Protos::Matchmaking::LeaveLobbyOutProto_Result;

    explicit LeaveLobbyResult(const Protos::Matchmaking::LeaveLobbyOutProto& reply)
        : Result(reply.Result)
    {
    }
    // Builds the record from a bare outcome, when there is no reply to read it from.
    explicit LeaveLobbyResult(ResultType result)
        : Result(result)
    {
    }

    bool DidSucceed() const { return Result == ResultType::SUCCESS; }

    ResultType Result{};
};

struct SendLobbyEmoteResult {
    using StatusType = Protos::Emote::SendLobbyEmoteOutProto_Status;

    explicit SendLobbyEmoteResult(const Protos::Emote::SendLobbyEmoteOutProto& reply)
        : Status(reply.Status)
    {
        if (reply.Lobby)
            Lobby = std::make_shared<Tavro::Lobby>(*reply.Lobby);
    }
    // Lobby stays null here.
    explicit SendLobbyEmoteResult(StatusType status)
        : Status(status)
    {
    }

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
    std::shared_ptr<ILobby> Lobby;
};

} // namespace Tavro
