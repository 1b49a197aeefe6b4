#pragma once

#include "raid/api/matchmaking/ILobby.h"
#include "raid/api/matchmaking/MatchmakingResultsFwd.h"

#include <memory>

namespace Tavro {

/// A lobby reply as its result: the status and, when the reply carries one, the lobby. The lobby is built by the raid's
/// matchmaking, so the constructor from a reply is defined beside it (raid/matchmaking/MatchmakingResults.h).
template <class Reply>
struct LobbyReplyResult {
    using ResultType = decltype(Reply::Result);

    explicit LobbyReplyResult(const Reply& reply);
    /// Answered without asking the server: no lobby.
    explicit LobbyReplyResult(ResultType result)
        : Result(result)
    {
    }

    bool DidSucceed() const { return Result == ResultType::SUCCESS; }

    ResultType Result{};
    std::shared_ptr<ILobby> Lobby;
};

} // namespace Tavro
