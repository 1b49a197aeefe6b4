#pragma once

#include "core/api/rpc/ServerTime.h"

namespace Tavro {

/// Holds the server's clock at one time for as long as it lives.
class ServerClock {
public:
    explicit ServerClock(DateTime now) { ServerTime::SetUTCNow(now); }
    ~ServerClock() { ServerTime::SetUTCNow({}); }
    ServerClock(const ServerClock&) = delete;
    ServerClock& operator=(const ServerClock&) = delete;
};

} // namespace Tavro
