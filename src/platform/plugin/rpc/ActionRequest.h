/*
 * Pairs an outgoing action's method and payload with the future for its answer, and holds one
 * reply as a batch id, a status and bytes. RpcManager reads the method and payload while it packs
 * a batch, and later gives each request its response.
 */
#pragma once

#include "platform/plugin/rpc/RpcFuture.h"

namespace Veltrix::Quarnix {

/// An action, with the future through which its response reaches the caller.
class ActionRequest final : public IActionRequest {
public:
    ActionRequest(int32_t method, Protocol::AnyMessage payload, ResponseCallback outCallback,
                  CancellationTokenPtr cancelToken = nullptr);

    int32_t Method() const override { return m_method; }
    void SetMethod(int32_t method) { m_method = method; }
    const Protocol::AnyMessage& Payload() const override { return m_payload; }
    void SetPayload(Protocol::AnyMessage payload) { m_payload = std::move(payload); }
    void OnResponse(std::shared_ptr<const IActionResponse> response) override;

private:
    int32_t m_method;
    Protocol::AnyMessage m_payload;
    // Held by shared_ptr because RpcFuture makes weak and shared pointers to itself.
    std::shared_ptr<RpcFuture> m_rpcFuture;
};

/// A response that owns its bytes.
class ActionResponse final : public IActionResponse {
public:
    ActionResponse(int32_t rpcId, Quarnix::RpcStatus status, Bytes payload)
        : m_rpcId(rpcId)
        , m_status(status)
        , m_payload(std::move(payload))
    {
    }

    int32_t RpcId() const override { return m_rpcId; }
    Quarnix::RpcStatus RpcStatus() const override { return m_status; }
    // The view points into m_payload, so it must not outlive this response.
    ByteView CodedInputStream() const override { return m_payload; }

private:
    int32_t m_rpcId;
    Quarnix::RpcStatus m_status;
    Bytes m_payload;
};

} // namespace Veltrix::Quarnix
