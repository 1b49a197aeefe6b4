#pragma once

#include "assets/contexts/SubscribingAssetContext.h"
#include "di/Lifecycle.h"

namespace Tavro {

/// The base of the contexts that are defined in code and made by the container.
class AssetContextBase : public SubscribingAssetContext, public IDisposable {
public:
    bool ActivateImmediately() const override { return true; }
    bool RequiresAllBundlesLoaded() const override { return true; }
    void Dispose() override { End(); }
};

} // namespace Tavro
