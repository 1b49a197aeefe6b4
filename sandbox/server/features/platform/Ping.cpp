#include "protocol/platform/PlatformGameAction.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

namespace {

using namespace Veltrix::Platform::Protos;

/// The client reads no reply to a ping, so the server echoes it.
PingRequestProto Ping(Call&, const PingRequestProto& request)
{
    return request;
}

const Server::Feature PING([](Server& server) { server.On<PlatformClientAction::PING>(&Ping); });

} // namespace

} // namespace Sandbox
