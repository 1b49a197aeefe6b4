#pragma once

#include "engine/content/bundles/BundleArchive.h"

namespace Engine {
class BundleManifest;
}

namespace Tavro {

/// An open bundle, and the names of the bundles that it needs.
class AssetBundle {
public:
    AssetBundle(Ref<BundleArchive> archive, const BundleManifest& manifest);

    const Ref<BundleArchive>& Bundle() const { return m_archive; }
    const std::string& Name() const { return m_name; }
    const std::vector<std::string>& Dependencies() const { return m_dependencies; }
    /// False once it has been unloaded.
    bool IsValid() const { return bool(m_archive); }

    std::vector<std::string> GetAllAssetNames() const { return m_archive->AssetNames(); }
    /// The objects that were loaded from it go too.
    void UnloadBundle();

    /// For a component type, that component of the template.
    template <class T>
    Ref<T> LoadAsset(std::string_view name) const
    {
        return m_archive->Load<T>(name);
    }
    template <class T>
    Task<Ref<T>> LoadAssetAsync(std::string name) const
    {
        return m_archive->LoadAsync<T>(std::move(name));
    }
    template <class T>
    Task<std::vector<Ref<T>>> LoadAssetWithSubAssetsAsync(std::string name) const
    {
        return m_archive->LoadWithSubAssetsAsync<T>(std::move(name));
    }

private:
    Ref<BundleArchive> m_archive;
    std::string m_name;
    std::vector<std::string> m_dependencies;
};

} // namespace Tavro
