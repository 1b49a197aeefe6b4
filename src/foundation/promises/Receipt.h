#pragma once

#include "engine/object/Callback.h"
#include "foundation/promises/Pool.h"

namespace Veltrix::Platform::Promises {

/// What a holder completes to run a clean-up, e.g. to stop listening.
class IReceipt {
public:
    virtual ~IReceipt() = default;

    virtual void Complete() const = 0;
};

/// A pooled handle that runs a clean-up once, when its holder completes it. Pass it by value: a copy kept after the
/// receipt went back to its pool completes nothing.
class Receipt final : public IReceipt {
public:
    static Receipt Create(Callback<> onComplete);

    /// False for no receipt.
    explicit operator bool() const { return static_cast<bool>(m_lease); }

    /// If the clean-up throws, the receipt stays open.
    void Complete() const override;
    bool Completed() const;

private:
    struct State;

    Internal::Lease<Internal::Pooled> m_lease;
};

} // namespace Veltrix::Platform::Promises
