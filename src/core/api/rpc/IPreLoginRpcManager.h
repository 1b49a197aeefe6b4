#pragma once

#include "engine/routine/Task.h"
#include "platform/plugin/CancellationToken.h"
#include "protocol/runtime/AnyMessage.h"

namespace Tavro {

/// Posts one message to the server over HTTPS, with retries. It needs no session.
class IPreLoginRpcManager : public virtual Object {
public:
    /// Gets the reply, or else the error of the last attempt.
    using Completion = Callback<void(const Protocol::AnyMessage& reply, std::exception_ptr error)>;

    /// From any thread. It completes on the main thread. A reply larger than `maxReplyBytes` is an error; without
    /// it, the host's bound of every web reply holds.
    virtual void Send(Protocol::AnyMessage requestProto, const Protocol::MessageType& responseType,
                      Completion completion, Quarnix::CancellationTokenPtr cancelToken = nullptr,
                      uint64_t maxReplyBytes = 0) = 0;

    /// The same, for a coroutine.
    template <Protocol::Message TResponse>
    Task<TResponse> SendAsync(Protocol::AnyMessage requestProto, Quarnix::CancellationTokenPtr cancelToken = nullptr)
    {
        const TaskSource<TResponse> source;
        const auto complete = [source](const Protocol::AnyMessage& reply, std::exception_ptr error) {
            error ? source.SetError(error) : source.SetResult(reply.As<TResponse>());
        };
        Send(std::move(requestProto), TResponse::TYPE, Unowned(complete), std::move(cancelToken));
        return source.ToTask();
    }
};

} // namespace Tavro
