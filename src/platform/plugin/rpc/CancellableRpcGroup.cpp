/*
 * Keeps a list of the sends that are still open and cancels them together; a tracked send takes
 * itself off the list when it completes.
 */
#include "platform/plugin/rpc/CancellableRpcGroup.h"

#include "foundation/logging/Log.h"

namespace Veltrix::Quarnix {

using namespace Platform::Promises;
namespace Assert = Platform::Debugging::Assert;

CancellableRpcGroup::CancellableRpcGroup(Ref<IRpcHelper> rpcHelper)
    : m_rpcHelper(std::move(rpcHelper))
{
}

void CancellableRpcGroup::CancelAllRpcsInProgress()
{
    // Walks a copy, because a send that completes during its cancel erases itself from
    // m_rpcsInProgress.
    for (const ICancellableFuture& sent : std::vector(m_rpcsInProgress))
        sent.RequestCancel();
    Assert::That(m_rpcsInProgress.empty());
}

void CancellableRpcGroup::Track(const ICancellableFuture& sent, const IPromise& promise)
{
    Assert::That(std::ranges::count(m_rpcsInProgress, sent) == 0);
    m_rpcsInProgress.push_back(sent);
    sent.OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }));
    // Disposed only at its end, since a disposed future takes no cancel request.
    sent.OnCompleted(Unowned([group = Ref(this), sent] {
        // The group may be gone before the send ends.
        if (group)
            Assert::That(std::erase(group->m_rpcsInProgress, sent) == 1);
        sent.Dispose();
    }));
}

} // namespace Veltrix::Quarnix
