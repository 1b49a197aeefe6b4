#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

struct BundledAssetPath {
    std::string AssetBundleName;
    std::string AssetName;
};

/// Loads by bundle and asset name, with no context to wait for. A subclass turns its own key into those names.
template <class TAsset>
class GenericBundledAssetArchive : public IAsyncAssetArchive<BundledAssetPath, TAsset> {
public:
    GenericBundledAssetArchive() { RegisterType<GenericBundledAssetArchive>(); }

    static void Describe(TypeBuilder<GenericBundledAssetArchive>& type)
    {
        type.Inject(&GenericBundledAssetArchive::m_bundleManager);
    }

    Task<Ref<TAsset>> GetAsync(BundledAssetPath path) final
    {
        const Ref<TAsset> asset =
            co_await m_bundleManager->TryLoadAssetAsync<TAsset>(path.AssetBundleName, path.AssetName);
        if (!asset)
            LogError("Failed loading {} `{}` in bundle `{}`", TypeOf<TAsset>().Name(), path.AssetName,
                     path.AssetBundleName);
        co_return asset;
    }

private:
    Ref<IAssetBundleManager> m_bundleManager;
};

} // namespace Tavro
