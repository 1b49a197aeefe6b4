#pragma once

#include "engine/object/Callback.h"
#include "foundation/promises/Pool.h"

namespace Veltrix::Platform::Promises {

/// A pooled handle that runs a clean-up once, when its holder completes it. Pass it by value.
class Receipt {
public:
    static Receipt Create(Callback<> onComplete);

    /// False for no receipt.
    explicit operator bool() const { return static_cast<bool>(m_lease); }

    /// If the clean-up throws, the receipt stays open.
    void Complete() const;
    bool Completed() const;

private:
    struct State;

    Internal::Lease<Internal::Pooled> m_lease;
};

using IReceipt = Receipt;

} // namespace Veltrix::Platform::Promises
