/*
 * Resolves a key to a bundle name and an asset name through an authored table, then has the bundle
 * manager load what they point to. Deserializing fills the authored list, and OnAfterDeserialize
 * turns it into the map that look-ups use. Both load paths wait for the context first, then call
 * TryGetBinding, and end empty if either step fails. The bundles that the context needs come from
 * the same list, so a new entry brings its bundle along.
 */
#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "assets/contexts/ScriptableAssetContextBase.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

/// A key, and where its asset lies.
template <class TAssetID>
struct AssetPathBinding {
    // The strings differ from the member names, so a member can be renamed freely while a string
    // is part of the described layout.
    static void Describe(TypeBuilder<AssetPathBinding>& type)
    {
        type.template Field<&AssetPathBinding::ID>("m_id")
            .template Field<&AssetPathBinding::AssetBundleName>("m_assetBundleName")
            .template Field<&AssetPathBinding::AssetName>("m_assetName");
    }

    TAssetID ID{};
    std::string AssetBundleName;
    std::string AssetName;
};

/// An authored table of names. It is also the context of its bundles, and a look-up waits until that is active.
/// A subclass describes itself with NoMembers.
template <class TAssetID, class TAsset>
class BundledAssetArchiveBase : public ScriptableAssetContextBase, public IAsyncAssetArchive<TAssetID, TAsset> {
public:
    using Binding = AssetPathBinding<TAssetID>;

    // Inside the template the bare class name means the current instantiation, so each pair of key
    // and asset registers a description of its own.
    BundledAssetArchiveBase() { RegisterType<BundledAssetArchiveBase>(); }

    static void Describe(TypeBuilder<BundledAssetArchiveBase>& type)
    {
        type.template Field<&BundledAssetArchiveBase::m_assetPaths>()
            .template Field<&BundledAssetArchiveBase::m_defaultAssetPath>()
            .Inject(&BundledAssetArchiveBase::m_assetBundleManager);
    }

    Task<Ref<TAsset>> GetAsync(TAssetID id) override { return Load(this, std::move(id)); }

    /// The key's own, else the default if that is complete, else null.
    const Binding* TryGetBinding(const TAssetID& id) const
    {
        // The pointer leads into m_archive, so it must not be kept across another
        // OnAfterDeserialize, which clears the map.
        if (const auto found = m_archive.find(id); found != m_archive.end())
            return &found->second;
        // Both names must be set. A default with a bundle but no asset name counts as no default.
        const bool hasDefault = !m_defaultAssetPath.AssetBundleName.empty() && !m_defaultAssetPath.AssetName.empty();
        return hasDefault ? &m_defaultAssetPath : nullptr;
    }

    void OnAfterDeserialize() override
    {
        ScriptableAssetContextBase::OnAfterDeserialize();
        // Cleared first, so that a second deserialization leaves no stale keys. If two entries
        // share a key, the later one wins.
        m_archive.clear();
        for (const Binding& binding : m_assetPaths)
            m_archive[binding.ID] = binding;
    }

protected:
    BundleNames GetAssetBundleNames() const override
    {
        BundleNames names;
        // Names are not made unique: three entries of which two share a bundle give three names.
        // An entry overridden by a later duplicate still adds its bundle.
        for (const Binding& binding : m_assetPaths)
            names.push_back(binding.AssetBundleName);
        if (!m_defaultAssetPath.AssetBundleName.empty())
            names.push_back(m_defaultAssetPath.AssetBundleName);
        return names;
    }

    Task<AssetList<>> GetSubAssetsOfTypeAsync(TAssetID id, const Type& type) override
    {
        return LoadSubAssets(this, std::move(id), type);
    }

    Ref<IAssetBundleManager> m_assetBundleManager;
    std::vector<Binding> m_assetPaths;
    Binding m_defaultAssetPath;
    std::unordered_map<TAssetID, Binding> m_archive;

private:
    // These are static so that a look-up outlives the archive, and ends empty.

    static Task<Ref<TAsset>> Load(Ref<BundledAssetArchiveBase> archive, TAssetID id)
    {
        // The wait comes before the look-up, and a failed activation skips the look-up altogether.
        const Binding* binding = co_await archive->UntilContextActivatedAsync() ? archive->TryGetBinding(id) : nullptr;
        if (!binding)
            co_return nullptr;
        co_return co_await archive->m_assetBundleManager->template TryLoadAssetAsync<TAsset>(binding->AssetBundleName,
                                                                                             binding->AssetName);
    }

    static Task<AssetList<>> LoadSubAssets(Ref<BundledAssetArchiveBase> archive, TAssetID id, const Type& type)
    {
        // Same order as in Load, but the failure result is an empty list, so a caller cannot tell
        // a missing key from an asset without sub-assets.
        const Binding* binding = co_await archive->UntilContextActivatedAsync() ? archive->TryGetBinding(id) : nullptr;
        if (!binding)
            co_return {};
        co_return co_await archive->m_assetBundleManager->LoadAssetsWithSubAssetsAsync(binding->AssetBundleName,
                                                                                       binding->AssetName, type);
    }
};

} // namespace Tavro
