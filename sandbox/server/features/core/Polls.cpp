/*
 * Answers three calls that need no stored data: one reads the server's clock, the other two report
 * success whatever the request holds.
 */
#include "protocol/Protos.h"
#include "protocol/core/Rpc.h"
#include "protocol/sample/PlayerRpc.h"
#include "protocol/social/SocialRpc.h"
#include "protocol/time/TimeRpc.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

namespace {

using Protos::Sample::SavePlayerSnapshotOutProto;
using Protos::Social::RefreshSocialPlayerStatusOutProto;

Protos::Time::GetServerTimeOutProto GetServerTime(Call& call, const Protos::Time::GetServerTimeProto&)
{
    // Comes from the same Now() that PlayerInventory stamps its changes with, so both times lie on
    // one scale.
    return {.ServerTimeMs = call.server.Now().ToUnixMilliseconds()};
}

SavePlayerSnapshotOutProto SavePlayerSnapshot(Call&, const Protos::Sample::SavePlayerSnapshotProto&)
{
    // The request is left unread and nothing is kept; the status is the whole answer.
    return {.Status = SavePlayerSnapshotOutProto::Types::Status::SUCCESS};
}

RefreshSocialPlayerStatusOutProto RefreshStatus(Call&, const Protos::Social::RefreshSocialPlayerStatusProto&)
{
    return {.Status = RefreshSocialPlayerStatusOutProto::Types::Status::SUCCESS};
}

const Server::Feature POLLS([](Server& server) {
    server.On<Protos::Method::GET_SERVER_TIME>(&GetServerTime);
    server.On<Protos::Method::SAVE_PLAYER_SNAPSHOT>(&SavePlayerSnapshot);
    server.On<Protos::Method::REFRESH_SOCIAL_PLAYER_STATUS>(&RefreshStatus);
});

} // namespace

} // namespace Sandbox
