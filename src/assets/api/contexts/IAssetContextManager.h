#pragma once

#include "assets/api/bundles/AssetLoading.h"

namespace Tavro {

class IAssetContext;

/// Keeps those bundles open that the contexts of the current game state need.
class IAssetContextManager : public virtual Object {
public:
    /// Both are ordered by class name.
    virtual std::vector<Ref<IAssetContext>> ActivatedContexts() const = 0;
    virtual std::vector<Ref<IAssetContext>> SubscribedContexts() const = 0;

    virtual void Subscribe(IAssetContext& assetContext) = 0;
    virtual void Unsubscribe(IAssetContext& assetContext) = 0;

    /// Answers with null unless the bundle is open, holds scenes, or belongs to an active context.
    virtual void RequestBundleWithinContext(const std::string& assetBundleName,
                                            LoadedAssetBundleHandler onComplete = {}) = 0;
    /// Unless forced, the bundles of active contexts stay.
    virtual void RequestUnloadBundleWithinContext(const std::string& assetBundleName,
                                                  UnloadedAssetBundleHandler onComplete = {}, bool forceUnload = false,
                                                  const BundleNames& exceptedBundles = {}) = 0;
};

} // namespace Tavro
