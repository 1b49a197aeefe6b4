#pragma once

#include "sandbox/server/Server.h"
#include "sandbox/server/Wire.h"

#include <deque>

namespace Sandbox {

/// Runs batches: finds each action's handler, also behind the proxy action, and applies the faults.
class Actions {
public:
    struct Outcome {
        Quarnix::RpcStatus status = Quarnix::RpcStatus::Success;
        std::vector<Bytes> payloads;
        double delaySeconds = 0;
        bool isDropped = false;
    };

    explicit Actions(Faults& faults);

    void SetHandler(ActionId action, Server::RawHandler handler) { m_handlers[action] = std::move(handler); }
    Outcome Run(Call call, std::span<const Wire::Action> batch);
    std::vector<Bytes> Received(ActionId action) const;
    /// The heap that the kept requests' bodies hold.
    size_t HeapBytes() const;

private:
    struct Step {
        ActionId action;
        Bytes request;
        bool isGarbled = false;
    };

    Step Receive(const Wire::Action& action);
    void ApplyFault(Step& step, Outcome& outcome);
    Bytes Answer(Call& call, const Step& step, Outcome& outcome);

    Faults& m_faults;
    std::map<ActionId, Server::RawHandler> m_handlers;
    std::map<ActionId, std::deque<Bytes>> m_received;
};

} // namespace Sandbox
