#pragma once

#include "engine/object/SharedEvent.h"
#include "platform/plugin/Quarnix.h"

#include <atomic>

namespace Veltrix::Quarnix {

/// Withdraws the queued tasks and requests that carry it. For any thread.
class CancellationToken {
public:
    bool IsCancelled() const { return m_cancelled; }

    void Cancel()
    {
        if (!m_cancelled.exchange(true))
            OnCancelling();
    }

    SharedEvent<> OnCancelling;

private:
    std::atomic<bool> m_cancelled{false};
};

using CancellationTokenPtr = std::shared_ptr<CancellationToken>;

} // namespace Veltrix::Quarnix
