#include "assets/delivery/AssetBundleDataStore.h"
#include "assets/delivery/AssetBundleHistoryManager.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/scene/SceneObject.h"
#include "fuzz/support/StoredFileRun.h"
#include "signals/SignalBus.h"
#include "signals/SignalBusInstaller.h"

#include <cstdlib>

using namespace Tavro;

namespace {

/// The one bundle that the cache holds, so that a record of it can be taken in.
const BundleKey HELD{"ui/fuzzed", Hash128::Parse("00112233445566778899aabbccddeeff")};

Ref<AssetBundleDataStore> LoadedStore()
{
    // Inactive, so that the store loads when told to and not on waking.
    const Ref<SceneObject> object = SceneObject::Create("Store");
    object->SetActive(false);
    const auto store = object->AddComponent<AssetBundleDataStore>();
    store->Load();
    return store;
}

size_t CountOf(const std::shared_ptr<AssetBundleHistoryData>& data)
{
    return data ? data->CachedData.size() : 0;
}

} // namespace

// AssetBundleCaches.json as a crash or another version left it: the history keeps only records of bundles that the
// cache really holds, and what it saves reads back as it was.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::StoredFileRun run("AssetBundleCaches.json", AsText({data, size}));

    Container& root = Contexts::CreateRoot();
    root.Install<SignalBusInstaller>();
    DeclareSignals<AssetBundleDidDownloadSignal, BaseAssetBundlesDidDownloadSignal, FTUEAssetBundlesDidDownloadSignal,
                   DeferredAssetBundlesDidDownloadSignal>(root);
    const auto store = LoadedStore();
    root.BindInstance(store);
    root.Bind<AssetBundleHistoryManager>().WithInterfaces();
    root.Start();
    const auto history = root.Resolve<AssetBundleHistoryManager>();
    history->BundleCacheHandle().Store(HELD, AsBytes("bundle"));
    store->Load();

    for (const AssetBundleCacheData& record : store->Data()->CachedData) {
        record.HasExpired();
        record.IsStreamingAsset();
        history->HasCache(record.ShortName, record.ServerChecksum.value_or(""));
    }
    for (const auto& [name, record] : history->CachedInfo()) {
        if (name != HELD.name || record.BundleHash != HELD.hash)
            std::abort();
    }

    const auto first = history->CachedInfo().begin();
    if (first == history->CachedInfo().end() || first->second.IsAssetManifest())
        return 0;
    const AssetBundleCacheData kept = first->second;
    const auto bus = root.Resolve<SignalBus>();
    bus->Fire(AssetBundleDidDownloadSignal{kept});
    bus->Fire<BaseAssetBundlesDidDownloadSignal>();
    const auto saved = LoadedStore()->Data();
    if (CountOf(saved) != 1 || saved->CachedData[0] != kept || saved->CachedData[0].Uri != kept.Uri)
        std::abort();
    return 0;
}
