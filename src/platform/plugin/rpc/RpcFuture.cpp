/*
 * Carries one response from the thread that delivers it to a continuation on the main thread, and
 * lets a cancel win until that continuation starts. Each step is a compare-and-swap on m_setState,
 * from Unset through SetInitiated to CompletelySet, so racing calls agree on one outcome.
 */
#include "platform/plugin/rpc/RpcFuture.h"

#include "platform/plugin/AsyncTaskQueue.h"
#include "platform/plugin/LogApi.h"

namespace Veltrix::Quarnix {

std::shared_ptr<RpcFuture> RpcFuture::Create(ResponseCallback onReady, CancellationTokenPtr cancelToken)
{
    auto future = std::make_shared<RpcFuture>();
    // Done after construction, since weak_from_this gives an empty pointer inside a constructor.
    future->Recycle(std::move(onReady), std::move(cancelToken));
    return future;
}

RpcFuture::~RpcFuture()
{
    StopListening();
}

void RpcFuture::Recycle(ResponseCallback onReady, CancellationTokenPtr cancelToken)
{
    // Comes first, while m_cancelToken and m_cancelHandler still name the old subscription.
    StopListening();
    m_cancelToken = std::move(cancelToken);
    m_onReady = std::move(onReady);
    m_retValue = nullptr;
    m_setState = SetState::Unset;
    if (!m_cancelToken)
        return;
    // Weak, so that the token's handler list does not keep the future alive.
    m_cancelHandler = Unowned([weak = weak_from_this()] {
        if (const auto future = weak.lock())
            future->OnCancelling();
    });
    m_cancelToken->OnCancelling += m_cancelHandler;
}

void RpcFuture::Set(std::shared_ptr<const IActionResponse> data)
{
    const SetState found = Swap(SetState::Unset, SetState::SetInitiated);
    if (found == SetState::Cancelled)
        return;
    if (found != SetState::Unset)
        throw InvalidOperationError("Future can only be set once");

    // Stored before the state says so, for a reader on another thread.
    m_retValue = std::move(data);
    if (!m_onReady) {
        Swap(SetState::SetInitiated, SetState::CompletelySet);
        return;
    }
    AsyncTaskQueue::RunOnMain(Unowned([self = shared_from_this()] {
        // A cancel that came after Set has left Cancelled here, and the continuation is then not
        // run.
        if (self->Swap(SetState::SetInitiated, SetState::CompletelySet) != SetState::SetInitiated)
            return;
        const int32_t rpcId = self->m_retValue->RpcId();
        try {
            // Let go of here: a continuation may hold its own request.
            std::exchange(self->m_onReady, nullptr)(*self);
        } catch (const std::exception& error) {
            LogApi::LogError(LogGroup{RpcLogGroupName(rpcId)}, "{0}", LogApi::FullText(error));
        }
    }));
}

const IActionResponse& RpcFuture::Value() const
{
    if (m_setState != SetState::CompletelySet)
        throw InvalidOperationError("Future isn't ready");
    if (m_retValue->RpcStatus() != RpcStatus::Success)
        throw RpcException(m_retValue->RpcId(), m_retValue->RpcStatus());
    return *m_retValue;
}

RpcFuture::SetState RpcFuture::Swap(SetState from, SetState to)
{
    // A failed exchange writes the actual state into from, so from holds the state found either
    // way.
    m_setState.compare_exchange_strong(from, to);
    return from;
}

void RpcFuture::OnCancelling()
{
    // The second try covers a Set that got in first but whose continuation has not started. In
    // CompletelySet neither swap matches, and the cancel changes nothing.
    if (Swap(SetState::Unset, SetState::Cancelled) == SetState::SetInitiated)
        Swap(SetState::SetInitiated, SetState::Cancelled);
}

void RpcFuture::StopListening()
{
    if (m_cancelToken)
        m_cancelToken->OnCancelling -= m_cancelHandler;
}

std::string RpcLogGroupName(int32_t rpcId)
{
    return fmt::format("RPC-{}", rpcId);
}

} // namespace Veltrix::Quarnix
