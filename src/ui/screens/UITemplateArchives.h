#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "ui/api/screens/SerializableType.h"
#include "ui/kit/UIView.h"
#include "ui/kit/UIViewController.h"

namespace Tavro {

/// Says in which bundle the template of each class lies. Look-ups load no bundle.
template <class TAsset>
class UITemplateArchiveBase : public BundledAssetArchiveBase<SerializableType, TAsset> {
public:
    using Binding = AssetPathBinding<SerializableType>;

    const std::unordered_map<SerializableType, Binding>& Archive() const { return this->m_archive; }

    /// For authoring tools. Look-ups see the change when the archive is next loaded.
    void SetArchive(std::span<const Binding> bindings, bool shouldClearExistingArchive = false)
    {
        if (shouldClearExistingArchive)
            this->m_assetPaths.clear();
        this->m_assetPaths.insert(this->m_assetPaths.end(), bindings.begin(), bindings.end());
    }

protected:
    Ref<TAsset> TryLoadTemplate(const Type& type) const
    {
        const Type& key = TemplateTypeFor(type);
        const Binding* binding = this->TryGetBinding(key);
        if (!binding)
            return {};
        return this->m_assetBundleManager->TryLoadAsset(binding->AssetBundleName, binding->AssetName, key)
            .template As<TAsset>();
    }

    /// A screen asked for by an interface that its feature's face declares, which no class of the archive is, is
    /// the first class of the archive that implements it.
    const Type& TemplateTypeFor(const Type& type) const
    {
        if (!IsScreenInterface(type) || this->Archive().contains(type))
            return type;
        for (const Binding& binding : this->m_assetPaths) {
            if (const Type* bound = binding.ID.GetType(); bound && bound->IsA(type))
                return *bound;
        }
        return type;
    }
};

/// The screens that are downloaded.
class UIViewControllerAssetArchive final : public UITemplateArchiveBase<Nerin::UIViewController> {
public:
    static void Describe(TypeBuilder<UIViewControllerAssetArchive>& type);

    Ref<Nerin::UIViewController> TryGetViewController(const Type& type) const { return TryLoadTemplate(type); }
};

/// The plain views that are downloaded.
class UIViewAssetArchive final : public UITemplateArchiveBase<Nerin::UIView> {
public:
    static void Describe(TypeBuilder<UIViewAssetArchive>& type);

    /// Logs an error if there is none.
    Ref<Nerin::UIView> TryGetViewController(const Type& type) const;
};

} // namespace Tavro
