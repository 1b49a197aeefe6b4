#pragma once

#include "foundation/tarrow/signals/Signal.h"
#include "platform/plugin/Quarnix.h"

#include <optional>

namespace Tavro {

/// One entry of a bundle. Only side requests have a priority.
struct RPCRequest {
    std::shared_ptr<Quarnix::IActionRequest> ActionRequest;
    std::optional<int32_t> Priority;
};

/// Dispatched with the sorted bundle, just before it is sent.
class RequestsWillSendSignal final : public Tarrow::Signal<std::vector<RPCRequest>> {};

/// Dispatched with the bundle, just after it was sent.
class RequestsDidSendSignal final : public Tarrow::Signal<std::vector<RPCRequest>> {};

} // namespace Tavro
