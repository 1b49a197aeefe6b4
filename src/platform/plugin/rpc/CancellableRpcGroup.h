/*
 * Gives the caller a plain future for each send and keeps the cancellable one in the group.
 * SendRpc links the two through a promise, and Track adds the handling of failure and completion.
 * Cancelling all sends therefore reaches the caller as a failure of the plain future.
 */
#pragma once

#include "platform/plugin/rpc/RpcHelper.h"

namespace Veltrix::Quarnix {

/// The open sends of one owner, so that it can cancel them all at once.
class CancellableRpcGroup final : public virtual Object {
public:
    explicit CancellableRpcGroup(Ref<IRpcHelper> rpcHelper);

    template <Protocol::Message TResponse>
    Platform::Promises::Future<TResponse> SendRpc(int32_t rpcMethod, Protocol::AnyMessage args,
                                                  int32_t timeoutMs = IRpcManager::DEFAULT_RPC_TIMEOUT_MS,
                                                  int32_t retryDelayMs = IRpcManager::DEFAULT_RPC_RETRY_DELAY_MS)
    {
        const auto sent = m_rpcHelper->SendRpc<TResponse>(rpcMethod, std::move(args), timeoutMs, retryDelayMs);
        Platform::Promises::Future<TResponse> future;
        const auto promise = Platform::Promises::Promise<TResponse>::Create(future);
        // Success is forwarded here, where the reply type is known; Track works on interfaces
        // without that type and forwards only failures.
        sent.OnSucceeded(Unowned([promise](const TResponse& reply) { promise.CompleteSucceeded(reply); }));
        Track(sent, promise);
        return future;
    }

    void CancelAllRpcsInProgress();

private:
    void Track(const Platform::Promises::ICancellableFuture& sent, const Platform::Promises::IPromise& promise);

    Ref<IRpcHelper> m_rpcHelper;
    std::vector<Platform::Promises::ICancellableFuture> m_rpcsInProgress;
};

} // namespace Veltrix::Quarnix
