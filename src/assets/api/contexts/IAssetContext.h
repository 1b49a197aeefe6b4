#pragma once

#include "assets/api/bundles/AssetLoading.h"
#include "core/api/state/GameState.h"

namespace Tavro {

class IAssetContextBundleRequirements : public virtual Object {
public:
    /// The list may be built anew by the next call.
    virtual const BundleNames& AssetBundleNames() = 0;
};

class IAssetContextDescribable : public virtual Object {
public:
    /// The game states in which it is needed.
    virtual GameState Scope() const = 0;
    /// When it subscribes within its scope, it does not wait for the next change of state.
    virtual bool ActivateImmediately() const = 0;
    virtual bool RequiresAllBundlesLoaded() const = 0;
};

/// A feature's need for some bundles in some game states.
class IAssetContext : public IAssetContextBundleRequirements, public IAssetContextDescribable {
public:
    virtual void OnContextActivated(const BundleNames& loadedBundles) = 0;
    virtual void OnContextDeactivated(const BundleNames& unloadedBundles) = 0;
};

} // namespace Tavro
