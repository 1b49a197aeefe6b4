#pragma once

#include "platform/plugin/rpc/IRpcManager.h"

#include <unordered_set>

namespace Veltrix::Quarnix {

/// The reply of one batch, copied out of native memory.
struct RpcResponse {
    int32_t RpcId = 0;
    Quarnix::RpcStatus RpcStatus = RpcStatus::Success;
    std::vector<Bytes> ActionPayloads;

    size_t ActionCount() const { return ActionPayloads.size(); }
};

/// Packs a batch into one block for the native plugin, and splits its reply among the batch's requests.
class RpcManager final : public IRpcManager {
public:
    int32_t DefaultTimeoutMs() const override { return DEFAULT_RPC_TIMEOUT_MS; }
    int32_t DefaultRetryDelayMs() const override { return DEFAULT_RPC_RETRY_DELAY_MS; }
    int32_t InvalidRpcId() const { return INVALID_RPC_ID; }
    void SetDebugInfo(std::optional<Protocol::MessageView> message) override;
    ActionRequestPtr CreateActionRequest(int32_t method, Protocol::AnyMessage payload, ResponseCallback outCallback,
                                         CancellationTokenPtr cancelToken = nullptr) override;
    std::shared_ptr<IActionResponse> CreateActionResponse(int32_t rpcId, RpcStatus status, Bytes payload) const;
    int32_t Send(ActionRequestPtr request, int32_t timeoutMs, int32_t retryDelayMs) override;
    int32_t Send(std::vector<ActionRequestPtr> requests, int32_t timeoutMs, int32_t retryDelayMs) override;
    void Cancel(int32_t rpcId) override;
    /// From now on nothing is sent: the plugin has stopped, and a screen that closes at the quit may still ask.
    void Stop() { m_isStopped = true; }

private:
    void AddPending(int32_t rpcId);
    /// Of a reply and a cancel, the one for which this is true decides the outcome.
    bool RemovePending(int32_t rpcId);
    void OnReply(int32_t rpcId, std::span<const ActionRequestPtr> requests, const void* buffer);
    void DispatchCallbacks(std::span<const ActionRequestPtr> requests, RpcResponse response) const;

    std::mutex m_pendingRequestsLock;
    std::unordered_set<int32_t> m_pendingRequests;
    bool m_isStopped = false;
};

} // namespace Veltrix::Quarnix
