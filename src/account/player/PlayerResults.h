/*
 * Wraps the server's replies in small result types, so that callers test DidSucceed or a status
 * instead of handling the raw messages. A template covers replies where the status is enough, and
 * the derived types add copies of the fields they need.
 */
#pragma once

#include "account/api/player/PlayerResultsFwd.h"
#include "protocol/Protos.h"
#include "protocol/player/AvatarRpc.h"
#include "protocol/player/PlayerMapPatrolRpc.h"
#include "protocol/sample/PlayerRpc.h"

// What the player service makes of the server's replies.

namespace Tavro {

/// A reply of which only the status matters.
template <class Reply>
struct StatusResult {
    using Status = typename Reply::Types::Status;

    // For an answer made without a reply, as when a request is refused before it is sent.
    explicit StatusResult(Status result)
        : Result(result)
    {
    }
    explicit StatusResult(const Reply& reply)
        : Result(reply.Status)
    {
    }

    bool DidSucceed() const { return Result == Status::SUCCESS; }

    Status Result;
};

struct GetOrCreatePlayerResult : StatusResult<Protos::Sample::GetOrCreatePlayerOutProto> {
    using StatusResult::StatusResult;
    explicit GetOrCreatePlayerResult(const Protos::Sample::GetOrCreatePlayerOutProto& reply)
        : StatusResult(reply)
        , Player(reply.Player)
        , WasCreated(reply.WasCreated)
    {
    }

    // May be empty even after a success, so check it before use.
    Protocol::Optional<Protos::Player::ClientPlayerProto> Player;
    bool WasCreated = false;
};

struct GetAvatarPortraitsResult : StatusResult<Protos::Player::GetAvatarPortraitsOutProto> {
    explicit GetAvatarPortraitsResult(const Protos::Player::GetAvatarPortraitsOutProto& reply)
        : StatusResult(reply)
        , NewAvatars(reply.NewAvatars)
    {
    }

    std::vector<Protos::Player::AvatarPortrait> NewAvatars;
};

struct LoginPlayerResult {
    explicit LoginPlayerResult(const Protos::Sample::LoginPlayerOutProto& reply)
        : Status(reply.Status)
    {
    }

    Protos::Sample::LoginPlayerOutProto::Types::Status Status;
};

/// A reply that may carry the new patrol state.
template <class Reply>
struct MapPatrolResult {
    explicit MapPatrolResult(const Reply& reply)
        : Status(reply.Status)
        , PatrolProto(reply.PlayerMapPatrol)
    {
    }

    // Says nothing about PatrolProto, which is copied whatever the status is and may be empty.
    bool DidSucceed() const { return Status == Reply::Types::Status::SUCCESS; }

    typename Reply::Types::Status Status;
    Protocol::Optional<Protos::Player::PlayerMapPatrolProto> PatrolProto;
};

} // namespace Tavro
