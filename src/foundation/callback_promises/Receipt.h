#pragma once

#include "engine/base/ProcessWide.h"
#include "foundation/callback_promises/PromiseState.h"

namespace Veltrix::Promises {

/// What the user of a result holds to tell its producer that it has finished with it.
class IReceipt {
public:
    virtual ~IReceipt() = default;

    virtual void Complete() const = 0;
};

/// A receipt that runs its producer's callback. Copies share one receipt.
class Receipt final : public IReceipt {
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
    void Complete() const override
    {
        *m_completed = true;
        m_onComplete();
    }

private:
    Callback<> m_onComplete;
    std::shared_ptr<bool> m_completed = std::make_shared<bool>(false);

    static inline Engine::ProcessWide<Receipt> s_empty;
};

} // namespace Veltrix::Promises
