#pragma once

#include "assets/api/bundles/AssetLoading.h"
#include "engine/base/OrderedMap.h"
#include "engine/content/bundles/BundleManifest.h"

namespace Tavro {

/// Which bundles are open, and which of them need which. It opens and closes nothing itself.
class AssetBundleDependencyGraph {
public:
    AssetBundleDependencyGraph() = default;
    /// Over the server's manifest, which lists every bundle.
    explicit AssetBundleDependencyGraph(Ref<BundleManifest> manifest)
        : m_manifest(std::move(manifest))
    {
    }

    /// In the manifest's order; none without a manifest.
    BundleNames AllAssetBundleNames() const { return m_manifest ? m_manifest->BundleNames() : BundleNames(); }
    const OrderedMap<std::string, std::shared_ptr<AssetBundle>>& LoadedAssetBundleMapping() const { return m_bundles; }
    BundleNames LoadedAssetBundleNames() const { return m_bundles.Keys(); }
    std::vector<std::shared_ptr<AssetBundle>> LoadedAssetBundles() const { return m_bundles.Values(); }
    /// Null if it is not open.
    std::shared_ptr<AssetBundle> TryGetBundle(const std::string& assetBundleName) const;

    /// Adding a bundle again does nothing; another one of its name is an InvalidOperationError.
    void AddBundle(std::shared_ptr<AssetBundle> assetBundle);
    void RemoveBundle(const std::string& assetBundleName);

    /// Both are false for a bundle that is not open.
    bool HasLoadedDependents(const std::string& assetBundleName) const;
    /// Logs those that are missing.
    bool HasResolvedAllDependencies(const std::string& assetBundleName) const;

private:
    Ref<BundleManifest> m_manifest;
    OrderedMap<std::string, std::shared_ptr<AssetBundle>> m_bundles;
    /// For any name, open or not: the open bundles that depend on it.
    std::unordered_map<std::string, BundleNameSet> m_dependents;
};

} // namespace Tavro
