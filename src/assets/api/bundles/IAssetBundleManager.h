#pragma once

#include "assets/api/bundles/AssetLoading.h"
#include "engine/reflect/Type.h"

#include <optional>

namespace Tavro {

/// Owns the content bundles: downloads them, opens and closes them, and lends out their assets.
/// An asset of a component type is that component of the template.
class IAssetBundleManager : public virtual Object {
public:
    virtual bool HasDownloadedInitialRequiredBundles() const = 0;
    virtual bool HasDownloadedAllRequiredBundles() const = 0;
    virtual bool IsDownloading() const = 0;
    virtual bool HasLoadedInitialRequiredBundles() const = 0;

    virtual BundleNames LoadedAssetBundleNames() const = 0;
    virtual std::vector<std::shared_ptr<AssetBundle>> LoadedAssetBundles() const = 0;
    /// Those that the device holds in their current version.
    virtual BundleNames AvailableAssetBundles() const = 0;
    virtual bool IsAssetBundleAvailable(const std::string& assetBundle) const = 0;
    virtual bool IsAssetBundleLoaded(const std::string& assetBundle) const = 0;
    /// The manifest's first name that ends so.
    virtual std::optional<std::string> TryGetAssetBundleNameFromShortName(std::string_view shortBundleName) const = 0;

    /// Opens the bundle with its direct dependencies, once the first wave is down. Every caller gets an answer.
    virtual Task<std::shared_ptr<AssetBundle>> LoadAssetBundleAsync(std::string assetBundleName,
                                                                    LoadedAssetBundleHandler onComplete = {}) = 0;
    void LoadAssetBundle(std::string assetBundleName, LoadedAssetBundleHandler onComplete = {})
    {
        LoadAssetBundleAsync(std::move(assetBundleName), std::move(onComplete));
    }
    /// Calls back before it returns. Only a forced unload takes the dependencies with it.
    virtual void UnloadAssetBundle(const std::string& assetBundleName, UnloadedAssetBundleHandler onComplete,
                                   bool forceUnload = false, const BundleNameSet& avoidUnloadBundles = {}) = 0;
    /// No task if the last release was too recent.
    virtual Task<> UnloadUnusedAssetsFromMemoryAsync(bool force) = 0;

    /// Empty unless the bundle is open.
    template <class T>
    Ref<T> TryLoadAsset(const std::string& assetBundleName, std::string_view assetName)
    {
        return TryLoadAsset(assetBundleName, assetName, TypeOf<T>()).template As<T>();
    }
    /// Opens the bundle first if it is one to be loaded on demand.
    template <class T>
    Task<Ref<T>> TryLoadAssetAsync(std::string assetBundleName, std::string assetName)
    {
        return CastAsset<T>(TryLoadAssetAsync(std::move(assetBundleName), std::move(assetName), TypeOf<T>()));
    }
    /// Nothing unless the bundle is open.
    template <class T>
    std::optional<AssetList<T>> TryLoadAssetsWithSubAssets(const std::string& assetBundleName,
                                                           std::string_view assetName)
    {
        const auto assets = TryLoadAssetsWithSubAssets(assetBundleName, assetName, TypeOf<T>());
        return assets ? std::optional(CastAssets<T>(*assets)) : std::nullopt;
    }
    /// Never opens a bundle.
    template <class T>
    Task<AssetList<T>> LoadAssetsWithSubAssetsAsync(std::string assetBundleName, std::string assetName)
    {
        return CastAssets<T>(
            LoadAssetsWithSubAssetsAsync(std::move(assetBundleName), std::move(assetName), TypeOf<T>()));
    }

    // The same four for a type that is known only at run time.
    virtual Ref<Object> TryLoadAsset(const std::string& assetBundleName, std::string_view assetName,
                                     const Type& type) = 0;
    virtual Task<Ref<Object>> TryLoadAssetAsync(std::string assetBundleName, std::string assetName,
                                                const Type& type) = 0;
    virtual std::optional<AssetList<>> TryLoadAssetsWithSubAssets(const std::string& assetBundleName,
                                                                  std::string_view assetName, const Type& type) = 0;
    virtual Task<AssetList<>> LoadAssetsWithSubAssetsAsync(std::string assetBundleName, std::string assetName,
                                                           const Type& type) = 0;
};

} // namespace Tavro
