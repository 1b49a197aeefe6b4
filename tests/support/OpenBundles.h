/*
 * Answers the bundle manager's and the context manager's questions from one list of names. Status
 * queries say that downloading and loading are finished, and a name counts as available or loaded
 * exactly when it is in the list. Requests for actual bundles or assets give empty results, and
 * subscribing or unloading changes nothing, so the answers stay the same unless a test edits the
 * list.
 */
#pragma once

#include "assets/api/bundles/AssetBundle.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "assets/api/contexts/IAssetContextManager.h"

#include <algorithm>

namespace Tavro {

/// Holds the named bundles as open from the start, and opens none.
struct OpenBundles : IAssetBundleManager, IAssetContextManager {
    bool HasDownloadedInitialRequiredBundles() const override { return true; }
    bool HasDownloadedAllRequiredBundles() const override { return true; }
    bool IsDownloading() const override { return false; }
    bool HasLoadedInitialRequiredBundles() const override { return true; }
    BundleNames LoadedAssetBundleNames() const override { return open; }
    // Empty even though LoadedAssetBundleNames gives names, as no AssetBundle objects stand behind
    // them.
    std::vector<std::shared_ptr<AssetBundle>> LoadedAssetBundles() const override { return {}; }
    BundleNames AvailableAssetBundles() const override { return open; }
    bool IsAssetBundleAvailable(const std::string& name) const override { return IsAssetBundleLoaded(name); }
    bool IsAssetBundleLoaded(const std::string& name) const override
    {
        // The match is on the whole name, case included: scenes/map-scene is found, map-scene is
        // not.
        return std::ranges::find(open, name) != open.end();
    }
    std::optional<std::string> TryGetAssetBundleNameFromShortName(std::string_view) const override { return {}; }
    Task<std::shared_ptr<AssetBundle>> LoadAssetBundleAsync(std::string, LoadedAssetBundleHandler) override
    {
        return {};
    }
    void UnloadAssetBundle(const std::string&, UnloadedAssetBundleHandler, bool, const BundleNameSet&) override {}
    Task<> UnloadUnusedAssetsFromMemoryAsync(bool) override { return {}; }
    Ref<Object> TryLoadAsset(const std::string&, std::string_view, const Type&) override { return {}; }
    Task<Ref<Object>> TryLoadAssetAsync(std::string, std::string, const Type&) override { return {}; }
    std::optional<AssetList<>> TryLoadAssetsWithSubAssets(const std::string&, std::string_view, const Type&) override
    {
        return {};
    }
    Task<AssetList<>> LoadAssetsWithSubAssetsAsync(std::string, std::string, const Type&) override { return {}; }

    std::vector<Ref<IAssetContext>> ActivatedContexts() const override { return {}; }
    std::vector<Ref<IAssetContext>> SubscribedContexts() const override { return {}; }
    void Subscribe(IAssetContext&) override {}
    void Unsubscribe(IAssetContext&) override {}
    void RequestBundleWithinContext(const std::string&, LoadedAssetBundleHandler onComplete) override
    {
        // Runs before the request returns and passes null even for a name in the list, so the
        // caller gets its answer but no bundle.
        onComplete(nullptr);
    }
    void RequestUnloadBundleWithinContext(const std::string&, UnloadedAssetBundleHandler, bool,
                                          const BundleNames&) override
    {
    }

    // A test may change these names; the next query reads the new list.
    BundleNames open{"scenes/boot-scene", "scenes/map-scene", "scenes/fight-scene"};
};

} // namespace Tavro
