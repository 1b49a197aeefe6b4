#include "sandbox/device/ar/SharedRoomRelay.h"
#include "sandbox/device/ar/SimulatedNetworking.h"
#include "sandbox/server/Server.h"

// The AR backend of the shared room runs beside the server, so that the phones of every process that joins this
// server meet in one room. Its address reaches them with the server's settings.

namespace Sandbox {

namespace {

constexpr const char* BACKEND_HOST_SETTING = "ar.backendHost";
constexpr const char* LOOPBACK = "127.0.0.1";

const Server::Feature SHARED_AR_ROOM([](Server& server) {
    const uint16_t port = server.State<SharedRoomRelay>()->Port();
    server.Publish(BACKEND_HOST_SETTING, LOOPBACK);
    server.Publish(SimulatedMultipeerNetworking::PORT_SETTING, std::to_string(port));
});

} // namespace

} // namespace Sandbox
