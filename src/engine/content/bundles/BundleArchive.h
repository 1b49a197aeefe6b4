#pragma once

#include "engine/content/bundles/BundleFile.h"
#include "engine/content/bundles/Hash128.h"
#include "engine/routine/Task.h"

namespace Engine {

/// An open bundle. The engine owns it until it is unloaded; other content can refer to its files meanwhile.
class BundleArchive final : public ContentSource {
public:
    /// Gives the archive that is open already if it has the same hash. Bundles in use come from a BundleRequest.
    static Ref<BundleArchive> Open(BundleFile file, const Hash128& hash = {});
    /// The one of that name that was opened last; empty if none is open.
    static Ref<BundleArchive> Find(std::string_view name);
    static std::vector<Ref<BundleArchive>> AllOpen();

    /// These end in the next frame, or as cancelled if the archive is unloaded first.
    template <class T>
    Task<Ref<T>> LoadAsync(std::string assetName)
    {
        co_await NextFrame();
        co_return Load<T>(assetName);
    }
    template <class T>
    Task<std::vector<Ref<T>>> LoadWithSubAssetsAsync(std::string assetName)
    {
        co_await NextFrame();
        co_return LoadWithSubAssets<T>(assetName);
    }

    /// Frees the bundle's files, and if asked the templates and assets loaded from them. Assets that stay go with
    /// Assets::UnloadUnused once nothing refers to them.
    void Unload(bool withLoadedObjects);

private:
    BundleArchive(BundleFile file, const Hash128& hash);

    Hash128 m_hash;
};

} // namespace Engine
