#pragma once

#include "assets/api/contexts/IAssetContext.h"

namespace Tavro {

class IAssetContextManager;

/// What the contexts defined in code and those authored as assets share: each subscribes when it is injected, and
/// can be waited for.
class SubscribingAssetContext : public IAssetContext {
public:
    static void Describe(TypeBuilder<SubscribingAssetContext>& type);

    void Initialize();
    void Deinitialize();

    void OnContextActivated(const BundleNames&) override { m_contextIsActive = true; }
    void OnContextDeactivated(const BundleNames&) override { m_contextIsActive = false; }

    /// True once the context is active; false if it ends first. The task outlives the context.
    Task<bool> UntilContextActivatedAsync() { return UntilActivated(this); }

protected:
    /// Unsubscribes for good, and lets go of those who wait.
    void End();

private:
    static Task<bool> UntilActivated(Ref<SubscribingAssetContext> context);

    Ref<IAssetContextManager> m_assetContextManager;
    bool m_contextIsActive = false;
    bool m_hasEnded = false;
};

} // namespace Tavro
