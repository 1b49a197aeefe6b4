#pragma once

#include "engine/base/Enum.h"
#include "platform/plugin/CancellationToken.h"
#include "platform/plugin/native/NativeRecords.h"
#include "protocol/runtime/ActionTraits.h"
#include "protocol/runtime/AnyMessage.h"

#include <optional>

namespace Veltrix::Quarnix {

/// A batch failed in transport.
class RpcException : public Error {
public:
    RpcException(int32_t rpcId, RpcStatus status)
        : Error("RPC error ({0}): {1}", rpcId, status)
        , m_rpcStatus(status)
        , m_rpcId(rpcId)
    {
    }

    RpcStatus Status() const { return m_rpcStatus; }
    int32_t RpcId() const { return m_rpcId; }

private:
    RpcStatus m_rpcStatus;
    int32_t m_rpcId;
};

/// One action's share of a batch's reply.
class IActionResponse {
public:
    virtual ~IActionResponse() = default;
    virtual int32_t RpcId() const = 0;
    virtual Quarnix::RpcStatus RpcStatus() const = 0;
    /// The encoded reply: `Reply::Parse(response.CodedInputStream())`.
    virtual ByteView CodedInputStream() const = 0;
};

template <class T>
class IFuture {
public:
    virtual ~IFuture() = default;
    virtual const T& Value() const = 0;
};

/// Its Value throws RpcException when the batch failed.
using ResponseFuture = IFuture<IActionResponse>;
/// Runs on the main thread; what it throws is logged.
using ResponseCallback = Callback<void(const ResponseFuture&)>;

/// One action of a batch.
class IActionRequest {
public:
    virtual ~IActionRequest() = default;
    virtual int32_t Method() const = 0;
    virtual const Protocol::AnyMessage& Payload() const = 0;
    /// Called on a native thread.
    virtual void OnResponse(std::shared_ptr<const IActionResponse> response) = 0;
};

using ActionRequestPtr = std::shared_ptr<IActionRequest>;

/// Sends batches of actions to the game server through the native plugin.
class IRpcManager : public virtual Object {
public:
    static constexpr int32_t DEFAULT_RPC_TIMEOUT_MS = 10000;
    static constexpr int32_t DEFAULT_RPC_RETRY_DELAY_MS = 1000;
    static constexpr int32_t INVALID_RPC_ID = 0;

    virtual int32_t DefaultTimeoutMs() const = 0;
    virtual int32_t DefaultRetryDelayMs() const = 0;
    virtual void SetDebugInfo(std::optional<Protocol::MessageView> message) = 0;
    /// Sends nothing yet.
    virtual ActionRequestPtr CreateActionRequest(int32_t method, Protocol::AnyMessage payload,
                                                 ResponseCallback outCallback,
                                                 CancellationTokenPtr cancelToken = nullptr) = 0;
    /// The same, with the payload checked against the id's request message; the reply still comes unparsed.
    template <auto Id>
        requires Protocol::Action<Id>
    ActionRequestPtr CreateActionRequest(Protocol::RequestOf<Id> payload, ResponseCallback outCallback,
                                         CancellationTokenPtr cancelToken = nullptr)
    {
        return CreateActionRequest(int32_t(Id), std::move(payload), std::move(outCallback), std::move(cancelToken));
    }
    /// Both give the batch's id, or INVALID_RPC_ID when nothing was sent and no callback will run.
    virtual int32_t Send(ActionRequestPtr request, int32_t timeoutMs, int32_t retryDelayMs) = 0;
    virtual int32_t Send(std::vector<ActionRequestPtr> requests, int32_t timeoutMs, int32_t retryDelayMs) = 0;
    /// A reply that has not arrived yet will be dropped.
    virtual void Cancel(int32_t rpcId) = 0;
};

} // namespace Veltrix::Quarnix
