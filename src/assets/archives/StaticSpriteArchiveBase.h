#pragma once

#include "assets/archives/BundledSpriteArchiveBase.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

/// A key, and where its sprite lies.
template <class TAssetID>
struct AtlasedAssetPathBinding {
    static void Describe(TypeBuilder<AtlasedAssetPathBinding>& type)
    {
        type.template Field<&AtlasedAssetPathBinding::ID>("m_id")
            .template Field<&AtlasedAssetPathBinding::SpriteInfo>();
    }

    TAssetID ID{};
    BundledSpriteInfo SpriteInfo;
};

/// An authored table from keys to sprites in bundles. A subclass describes itself with NoMembers.
template <class TAssetID>
class StaticSpriteArchiveBase : public BundledSpriteArchiveBase, public IAsyncAssetArchive<TAssetID, Sprite> {
public:
    using Binding = AtlasedAssetPathBinding<TAssetID>;
    using BundledSpriteArchiveBase::GetAsync;

    StaticSpriteArchiveBase() { RegisterType<StaticSpriteArchiveBase>(); }

    static void Describe(TypeBuilder<StaticSpriteArchiveBase>& type)
    {
        type.template Field<&StaticSpriteArchiveBase::m_assetPaths>()
            .template Field<&StaticSpriteArchiveBase::m_defaultAssetPath>();
    }

    Task<Ref<Sprite>> GetAsync(TAssetID id) override { return Load(this, std::move(id)); }

    void OnAfterDeserialize() override
    {
        BundledSpriteArchiveBase::OnAfterDeserialize();
        m_archive.clear();
        for (const Binding& binding : m_assetPaths)
            m_archive[binding.ID] = binding;
    }

protected:
    /// The default's bundle is not among them.
    BundleNames GetAssetBundleNames() const override
    {
        BundleNames names;
        for (const Binding& binding : m_assetPaths)
            names.push_back(binding.SpriteInfo.AssetBundleName);
        return names;
    }

    /// The key's own, else the default if that is complete, else null.
    virtual const Binding* TryGetBinding(const TAssetID& id) const
    {
        if (const auto found = m_archive.find(id); found != m_archive.end())
            return &found->second;
        const BundledSpriteInfo& fallback = m_defaultAssetPath.SpriteInfo;
        return !fallback.AssetBundleName.empty() && !fallback.SpriteName.empty() ? &m_defaultAssetPath : nullptr;
    }

private:
    /// Static, so that a look-up outlives the archive and ends empty.
    static Task<Ref<Sprite>> Load(Ref<StaticSpriteArchiveBase> archive, TAssetID id)
    {
        const Binding* binding = co_await archive->UntilContextActivatedAsync() ? archive->TryGetBinding(id) : nullptr;
        if (!binding)
            co_return nullptr;
        co_return co_await archive->GetAsync(binding->SpriteInfo);
    }

    std::vector<Binding> m_assetPaths;
    Binding m_defaultAssetPath;
    std::unordered_map<TAssetID, Binding> m_archive;
};

} // namespace Tavro
