#pragma once

#include "engine/object/Callback.h"
#include "protocol/Protos.h"
#include "protocol/matchmaking/MatchmakingRpcFwd.h"

namespace Tavro {

/// How long the raid screens and the raid flow wait for a server reply, in real seconds. It is past the time at which
/// the transport gives a request up, so that what has not come by then never comes.
inline constexpr float RaidReplySeconds = 15;

template <class Reply>
struct LobbyReplyResult;
struct CheckDailyPassResult;
struct LeaveLobbyResult;
struct SendLobbyEmoteResult;

using JoinLobbyResult = LobbyReplyResult<Protos::Matchmaking::JoinLobbyOutProto>;
using GetLobbyResult = LobbyReplyResult<Protos::Matchmaking::GetLobbyOutProto>;
using SetLobbyCharacterResult = LobbyReplyResult<Protos::Matchmaking::SetLobbyCharacterOutProto>;
using SetLobbyPublicResult = LobbyReplyResult<Protos::Matchmaking::SetLobbyPublicOutProto>;
using SetLobbyPlayerReadyResult = LobbyReplyResult<Protos::Matchmaking::SetLobbyPlayerReadyOutProto>;
using InvitePlayerToLobbyResult = LobbyReplyResult<Protos::Matchmaking::InvitePlayerToLobbyOutProto>;

/// Every lobby callback may be empty; an empty one gets nothing.
template <class T>
using LobbyCallback = Callback<void(const T&)>;

} // namespace Tavro
