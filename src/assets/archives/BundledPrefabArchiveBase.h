/*
 * Loads templates from a single bundle that the subclass names, using the caller's key directly as
 * the asset name. There is no table and no default, so an unknown name goes to the bundle manager
 * like any other. The context reports that one bundle as its need, and a load waits until the
 * context is active.
 */
#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "assets/contexts/AssetContextBase.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

/// The templates of one bundle, by their own names.
template <class TPrefab>
class BundledPrefabArchiveBase : public AssetContextBase, public IAsyncAssetArchive<std::string, TPrefab> {
public:
    BundledPrefabArchiveBase() { RegisterType<BundledPrefabArchiveBase>(); }

    static void Describe(TypeBuilder<BundledPrefabArchiveBase>& type)
    {
        type.Inject(&BundledPrefabArchiveBase::m_assetBundleManager);
    }

    const BundleNames& AssetBundleNames() override
    {
        // Filled on first use because AssetBundleName is pure virtual and cannot be reached from
        // this class's constructor. The list is returned by reference, so it has to be a member.
        if (m_assetBundleNames.empty())
            m_assetBundleNames.push_back(AssetBundleName());
        return m_assetBundleNames;
    }

    Task<Ref<TPrefab>> GetAsync(std::string name) override { return Load(this, std::move(name)); }

protected:
    virtual std::string AssetBundleName() const = 0;

    Task<AssetList<>> GetSubAssetsOfTypeAsync(std::string, const Type&) override
    {
        // The key and type are ignored: the result is empty whatever is asked for, but it still
        // arrives only after the wait.
        return NothingAfter(UntilContextActivatedAsync());
    }

private:
    // These are static so that a look-up outlives the archive, and ends empty.

    static Task<Ref<TPrefab>> Load(Ref<BundledPrefabArchiveBase> archive, std::string name)
    {
        if (!co_await archive->UntilContextActivatedAsync())
            co_return nullptr;
        co_return co_await archive->m_assetBundleManager->template TryLoadAssetAsync<TPrefab>(
            archive->AssetBundleName(), name);
    }

    static Task<AssetList<>> NothingAfter(Task<bool> activation)
    {
        // The outcome is dropped, since a failed activation gives the same empty list.
        co_await activation;
        co_return {};
    }

    Ref<IAssetBundleManager> m_assetBundleManager;
    BundleNames m_assetBundleNames;
};

} // namespace Tavro
