/*
 * Answers four routine requests: one with the server's clock, the other three with a fixed success
 * that neither reads the request nor keeps anything.
 */
#include "protocol/Protos.h"
#include "protocol/contact/ContactRpc.h"
#include "protocol/core/Rpc.h"
#include "protocol/sample/PlayerRpc.h"
#include "protocol/social/SocialRpc.h"
#include "protocol/time/TimeRpc.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

namespace {

using Protos::Sample::SavePlayerSnapshotOutProto;
using Protos::Social::RefreshSocialPlayerStatusOutProto;

// The time comes from the server's own Now(), which other features also time their work by, in
// milliseconds since the Unix epoch.
Protos::Time::GetServerTimeOutProto GetServerTime(Call& call, const Protos::Time::GetServerTimeProto&)
{
    return {.ServerTimeMs = call.server.Now().ToUnixMilliseconds()};
}

// The snapshot is dropped, so nothing sent here can be read back later.
SavePlayerSnapshotOutProto SavePlayerSnapshot(Call&, const Protos::Sample::SavePlayerSnapshotProto&)
{
    return {.Status = SavePlayerSnapshotOutProto::Types::Status::SUCCESS};
}

RefreshSocialPlayerStatusOutProto RefreshStatus(Call&, const Protos::Social::RefreshSocialPlayerStatusProto&)
{
    return {.Status = RefreshSocialPlayerStatusOutProto::Types::Status::SUCCESS};
}

/// No contact of the sandbox starts a thread, so none is ever new.
Protos::Contact::GetContactThreadsOutProto GetContactThreads(Call&, const Protos::Contact::GetContactThreadsProto&)
{
    return {.Status = Protos::Contact::GetContactThreadsOutProto::Types::Status::SUCCESS};
}

// Runs with a server as its argument and binds each method to its handler there.
const Server::Feature POLLS([](Server& server) {
    server.On<Protos::Method::GET_SERVER_TIME>(&GetServerTime);
    server.On<Protos::Method::SAVE_PLAYER_SNAPSHOT>(&SavePlayerSnapshot);
    server.On<Protos::Method::REFRESH_SOCIAL_PLAYER_STATUS>(&RefreshStatus);
    server.On<Protos::Method::GET_CONTACT_THREADS>(&GetContactThreads);
});

} // namespace

} // namespace Sandbox
