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
        const Binding* binding = this->TryGetBinding(type);
        if (!binding)
            return {};
        return this->m_assetBundleManager->TryLoadAsset(binding->AssetBundleName, binding->AssetName, type)
            .template As<TAsset>();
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
