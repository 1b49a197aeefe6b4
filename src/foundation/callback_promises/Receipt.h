#pragma once

#include "engine/base/ProcessWide.h"
#include "foundation/callback_promises/PromiseState.h"

namespace Veltrix::Promises {

/// Lets the user of a result tell its producer that it has finished with it. Copies share one receipt.
class Receipt {
public:
    /// One that does nothing.
    Receipt()
        : Receipt([] {})
    {
    }

    explicit Receipt(Callback<> onComplete)
        : m_onComplete(std::move(onComplete))
    {
        Internal::RequireCallback(m_onComplete, "onComplete");
    }

    /// The one shared receipt that does nothing: completing it once marks it completed for every holder.
    static Receipt Empty() { return *s_empty; }

    bool Completed() const { return *m_completed; }

    /// Every call runs the callback again.
    void Complete() const
    {
        *m_completed = true;
        m_onComplete();
    }

private:
    Callback<> m_onComplete;
    std::shared_ptr<bool> m_completed = std::make_shared<bool>(false);

    static inline Engine::ProcessWide<Receipt> s_empty;
};

using IReceipt = Receipt;

} // namespace Veltrix::Promises
