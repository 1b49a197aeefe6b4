/*
 * Turns an authored list of keys and assets into a hash table for quick lookup. Loading fills the
 * list, then BuildTable copies it into the table and calls OnEnabled, so a subclass finds the
 * table ready there. Lookups read only the table: a later change to the list has no effect until
 * it is built again.
 */
#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Asset.h"

namespace Tavro {

/// A key and its asset.
template <class TAssetID, class TAsset>
struct AssetBinding {
    static void Describe(TypeBuilder<AssetBinding>& type)
    {
        type.template Field<&AssetBinding::ID>().template Field<&AssetBinding::Asset>(Optional);
    }

    TAssetID ID{};
    Ref<TAsset> Asset;
};

/// An authored table that refers to its assets directly. A subclass describes itself with NoMembers.
template <class TAssetID, class TAsset>
class AssetArchiveBase : public Asset, public IAssetArchive<TAssetID, TAsset> {
public:
    AssetArchiveBase() { RegisterType<AssetArchiveBase>(); }

    static void Describe(TypeBuilder<AssetArchiveBase>& type)
    {
        type.template Field<&AssetArchiveBase::m_assets>()
            .template Field<&AssetArchiveBase::m_defaultAsset>(Optional)
            .AfterLoad(&AssetArchiveBase::BuildTable);
    }

    std::optional<Ref<TAsset>> TryGet(const TAssetID& id) const override
    {
        // A listed key with an empty asset returns that empty reference. The default serves only
        // keys that are not listed.
        if (const auto found = m_archive.find(id); found != m_archive.end())
            return found->second;
        return m_defaultAsset ? std::optional(m_defaultAsset) : std::nullopt;
    }

protected:
    /// Runs after the table has been built.
    virtual void OnEnabled() {}

    std::vector<AssetBinding<TAssetID, TAsset>> m_assets;

private:
    void BuildTable()
    {
        m_archive.clear();
        // For a duplicate key the last entry wins: 1 to A, then 1 to B, gives B.
        for (const auto& binding : m_assets)
            m_archive[binding.ID] = binding.Asset;
        OnEnabled();
    }

    Ref<TAsset> m_defaultAsset;
    std::unordered_map<TAssetID, Ref<TAsset>> m_archive;
};

} // namespace Tavro
