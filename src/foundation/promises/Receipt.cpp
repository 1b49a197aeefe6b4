/*
 * Runs a stored callback when a handle is completed, then returns the state to its pool. A handle
 * reads as completed once its lease no longer locks.
 */
#include "foundation/promises/Receipt.h"

namespace Veltrix::Platform::Promises {

struct Receipt::State : Internal::Pooled {
    static constexpr auto KIND = Internal::PoolKind::Receipt;

    void Complete()
    {
        // A callback that completes its own receipt ends up here, and is not run again.
        if (isCompleting)
            return;
        const Internal::RaisedFlag completing(isCompleting);
        onComplete();
        onComplete = {};
        Despawn();
    }

    Callback<> onComplete;
    bool isCompleting = false;
};

Receipt Receipt::Create(Callback<> onComplete)
{
    const auto state = Internal::Pooled::Spawn<State>();
    state->onComplete = std::move(onComplete);
    Receipt receipt;
    receipt.m_lease = Internal::Lease<Internal::Pooled>(state);
    return receipt;
}

void Receipt::Complete() const
{
    if (const auto state = m_lease.Lock<State>())
        state->Complete();
}

bool Receipt::Completed() const
{
    return !m_lease.Lock();
}

} // namespace Veltrix::Platform::Promises
