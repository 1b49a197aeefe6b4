#pragma once

#include "core/api/util/TimeUtility.h"
#include "engine/base/DateTime.h"
#include "protocol/emote/EmoteRpc.h"
#include "protocol/matchmaking/MatchmakingRpc.h"
#include "raid/matchmaking/Lobby.h"

#include <memory>

namespace Tavro {

/// How long the raid screens and the raid flow wait for a server reply, in real seconds. It is past the time at which
/// the transport gives a request up, so that what has not come by then never comes.
inline constexpr float RaidReplySeconds = 15;

/// A lobby reply as its result: the status and, when the reply carries one, the lobby.
template <class Reply>
struct LobbyReplyResult {
    using ResultType = decltype(Reply::Result);

    explicit LobbyReplyResult(const Reply& reply)
        : Result(reply.Result)
    {
        if (reply.Lobby)
            Lobby = std::make_shared<Tavro::Lobby>(*reply.Lobby);
    }
    /// Answered without asking the server: no lobby.
    explicit LobbyReplyResult(ResultType result)
        : Result(result)
    {
    }

    bool DidSucceed() const { return Result == ResultType::SUCCESS; }

    ResultType Result{};
    std::shared_ptr<ILobby> Lobby;
};

struct LeaveLobbyResult {
    using ResultType = Protos::Matchmaking::LeaveLobbyOutProto_Result;

    explicit LeaveLobbyResult(const Protos::Matchmaking::LeaveLobbyOutProto& reply)
        : Result(reply.Result)
    {
    }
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
    explicit SendLobbyEmoteResult(StatusType status)
        : Status(status)
    {
    }

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    StatusType Status{};
    std::shared_ptr<ILobby> Lobby;
};

/// Whether the daily raid pass can be used, and when the next one comes.
struct CheckDailyPassResult {
    using ResultType = Protos::Matchmaking::CheckDailyPassOutProto_Result;

    explicit CheckDailyPassResult(const Protos::Matchmaking::CheckDailyPassOutProto& reply)
        : Result(reply.Result)
        , PassStatus(reply.PassStatus)
        , NextPassAvailableTime(TimeUtility::ServerUnixTimeToUTC(reply.PassAvailableMs))
    {
    }

    bool DidSucceed() const { return Result == ResultType::SUCCESS; }

    ResultType Result{};
    Protos::Matchmaking::DailyPassStatus PassStatus{};
    DateTime NextPassAvailableTime; ///< UTC
};

} // namespace Tavro
