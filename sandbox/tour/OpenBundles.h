/*
 * Answers the game's bundle and context interfaces from content that is already at hand. The
 * constructor opens the packed bundles, and from then on each lookup by name goes through Find. No
 * downloads or loads are tracked, so the questions about state have fixed answers, and completion
 * handlers run inside the call that passes them.
 */
#pragma once

#include "assets/api/bundles/IAssetBundleManager.h"
#include "assets/api/contexts/IAssetContext.h"
#include "assets/api/contexts/IAssetContextManager.h"
#include "engine/base/Error.h"
#include "engine/content/Content.h"
#include "engine/content/bundles/BundleArchive.h"
#include "sandbox/content/Authored.h"

namespace Sandbox {

namespace Stage {

using namespace Tavro;

/// Serves the packed bundles without a download, and the built-in files as one more. Every context is active.
class OpenBundles final : public IAssetBundleManager, public IAssetContextManager {
public:
    OpenBundles() { Authored::OpenAllBundles(); }

    bool HasDownloadedInitialRequiredBundles() const override { return true; }
    bool HasDownloadedAllRequiredBundles() const override { return true; }
    bool IsDownloading() const override { return false; }
    bool HasLoadedInitialRequiredBundles() const override { return true; }
    BundleNames LoadedAssetBundleNames() const override { return {}; }
    std::vector<std::shared_ptr<AssetBundle>> LoadedAssetBundles() const override { return {}; }
    BundleNames AvailableAssetBundles() const override { return {}; }
    bool IsAssetBundleAvailable(const std::string& name) const override { return bool(Find(name)); }
    // The same test as for availability: a bundle that can be found counts as loaded.
    bool IsAssetBundleLoaded(const std::string& name) const override { return bool(Find(name)); }
    std::optional<std::string> TryGetAssetBundleNameFromShortName(std::string_view) const override { return {}; }

    Task<std::shared_ptr<AssetBundle>> LoadAssetBundleAsync(std::string, LoadedAssetBundleHandler) override
    {
        // Not a coroutine, so the error is thrown at the call itself and not when the task is
        // awaited.
        throw NotSupportedError("The stage lends out assets, not bundles");
    }
    void UnloadAssetBundle(const std::string& name, UnloadedAssetBundleHandler onComplete, bool,
                           const BundleNameSet&) override
    {
        // Reports at once that nothing was unloaded; the bundle can still be found afterwards.
        onComplete(name, false);
    }
    Task<> UnloadUnusedAssetsFromMemoryAsync(bool) override { return {}; }

    Ref<Object> TryLoadAsset(const std::string& bundle, std::string_view asset, const Type& type) override
    {
        // An unknown bundle gives null, not an error.
        const Ref<ContentSource> source = Find(bundle);
        return source ? source->Load(asset, type) : nullptr;
    }
    // The names are taken by value because they must survive the wait for the next frame. The type
    // is only referenced, so it has to outlive the task.
    Task<Ref<Object>> TryLoadAssetAsync(std::string bundle, std::string asset, const Type& type) override
    {
        co_await NextFrame();
        co_return TryLoadAsset(bundle, asset, type);
    }
    std::optional<AssetList<>> TryLoadAssetsWithSubAssets(const std::string&, std::string_view, const Type&) override
    {
        return {};
    }
    Task<AssetList<>> LoadAssetsWithSubAssetsAsync(std::string, std::string, const Type&) override { co_return {}; }

    std::vector<Ref<IAssetContext>> ActivatedContexts() const override { return {}; }
    std::vector<Ref<IAssetContext>> SubscribedContexts() const override { return {}; }
    // Activates the context before returning, with all the names it asks for, so a subscriber must
    // be ready for the callback when it subscribes.
    void Subscribe(IAssetContext& context) override { context.OnContextActivated(context.AssetBundleNames()); }
    void Unsubscribe(IAssetContext&) override {}
    void RequestBundleWithinContext(const std::string&, LoadedAssetBundleHandler onComplete) override
    {
        // The handler is still called, with no bundle, so that a caller waiting for it can go on.
        onComplete(nullptr);
    }
    void RequestUnloadBundleWithinContext(const std::string& name, UnloadedAssetBundleHandler onComplete, bool,
                                          const BundleNames&) override
    {
        onComplete(name, false);
    }

private:
    static Ref<ContentSource> Find(std::string_view name)
    {
        return name == Content::BUILT_IN ? Ref(&Content::BuiltIn()) : Ref<ContentSource>(BundleArchive::Find(name));
    }
};

} // namespace Stage

using OpenBundles = Stage::OpenBundles;

} // namespace Sandbox
