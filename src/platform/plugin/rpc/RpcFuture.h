#pragma once

#include "platform/plugin/rpc/IRpcManager.h"

namespace Veltrix::Quarnix {

/// Takes one response on any thread, and runs its continuation on the main thread.
class RpcFuture final : public ResponseFuture, public std::enable_shared_from_this<RpcFuture> {
public:
    static std::shared_ptr<RpcFuture> Create(ResponseCallback onReady, CancellationTokenPtr cancelToken);
    ~RpcFuture() override;

    /// Makes the future unset again, for another request.
    void Recycle(ResponseCallback onReady, CancellationTokenPtr cancelToken);
    void Set(std::shared_ptr<const IActionResponse> data);
    const IActionResponse& Value() const override;

private:
    enum class SetState { Unset, SetInitiated, CompletelySet, Cancelled };

    /// Gives the state that was found.
    SetState Swap(SetState from, SetState to);
    void OnCancelling();
    void StopListening();

    std::atomic<SetState> m_setState{SetState::Unset};
    std::shared_ptr<const IActionResponse> m_retValue;
    CancellationTokenPtr m_cancelToken;
    Callback<> m_cancelHandler;
    ResponseCallback m_onReady;
};

/// The group of a batch's lines in the plugin log.
std::string RpcLogGroupName(int32_t rpcId);

} // namespace Veltrix::Quarnix
