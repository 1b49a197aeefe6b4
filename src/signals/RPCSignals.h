/*
 * Plain records for the two ends of a server request; each carries an ID, and the sent one also
 * shares ownership of its action requests.
 */
#pragma once

#include "engine/base/Namespaces.h"

#include <cstdint>
#include <memory>
#include <vector>

// Signals about requests to the server.

namespace Veltrix::Quarnix {
class IActionRequest;
}

namespace Tavro {

struct RPCRequestReceivedSignal {
    int32_t ID = 0;
    int32_t Method = 0;
};

struct RPCRequestSentSignal {
    int32_t ID = 0;
    int64_t TimestampMs = 0;
    std::vector<std::shared_ptr<Veltrix::Quarnix::IActionRequest>> ActionRequests;
};

} // namespace Tavro
