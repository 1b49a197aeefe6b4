/*
 * Opens downloaded bundles, loads assets from them and closes them again. A load waits for the
 * first required wave, claims the bundle and its direct dependencies, then passes each to Open,
 * which joins a read already running or starts ReadFromDevice. That one waits for a pending
 * download, requests the archive and enters the bundle in m_graph. Unloading and asset loads look
 * there through TryGetLoadedAssetBundle, so a bundle missing from the graph counts as not loaded.
 */
#include "assets/api/bundles/AssetBundle.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/delivery/DownloadFailures.h"
#include "engine/content/bundles/BundleManifest.h"
#include "engine/content/bundles/BundleRequest.h"
#include "engine/ports/SystemInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "signals/AssetSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

struct MemoryClass {
    int upToMegabytes;
    double releaseIntervalMinutes;
};

// Must stay in ascending order for the binary search in OnStart, which takes the first limit not
// below the device's memory: 2048 MB gives 1 minute, 3000 MB gives 2, 8192 MB gives 4. The
// INT32_MAX row guarantees a match, so the result can be dereferenced unchecked.
constexpr MemoryClass MEMORY_CLASSES[] = {{2048, 1}, {3072, 2}, {INT32_MAX, 4}};

Task<> UnloadUnusedAssets()
{
    // References dropped during the rest of the calling frame are gone before the sweep looks for
    // unused assets.
    co_await NextFrame();
    Assets::UnloadUnused();
}

} // namespace

void AssetBundleManager::OnStart()
{
    Application::LowMemory() += {this, [this] { UnloadUnusedAssetsFromMemoryAsync(true); }};
    const auto* memoryClass = std::ranges::lower_bound(MEMORY_CLASSES, SystemInfo::Current().memoryMegabytes, {},
                                                       &MemoryClass::upToMegabytes);
    m_memoryReleaseInterval = Duration::FromMinutes(memoryClass->releaseIntervalMinutes);
}

void AssetBundleManager::OnDestroy()
{
    for (const std::string& name : m_graph.AllAssetBundleNames()) {
        // Dependencies are not followed, since the loop reaches each bundle of the graph by
        // itself.
        if (const auto bundle = TryGetLoadedAssetBundle(name))
            Close(bundle, false);
    }
}

Task<> AssetBundleManager::UnloadUnusedAssetsFromMemoryAsync(bool force)
{
    // With an interval of 2 minutes, a release at 0:00 turns an unforced call at 1:30 into an
    // empty task, while one at 2:00 goes through. The first call has no timestamp and always
    // releases. A forced release restarts the interval too.
    if (!force && m_memoryReleaseTimestamp && Time::UtcNow() - *m_memoryReleaseTimestamp < m_memoryReleaseInterval)
        return {};
    m_memoryReleaseTimestamp = Time::UtcNow();
    return UnloadUnusedAssets();
}

std::optional<std::string>
AssetBundleManager::TryGetAssetBundleNameFromShortName(std::string_view shortBundleName) const
{
    if (m_assetManifest) {
        for (const std::string& name : m_assetManifest->BundleNames()) {
            // Matches by suffix, so "icons" finds "ui/icons"; the first match in the manifest's
            // order wins.
            if (name.ends_with(shortBundleName))
                return name;
        }
    }
    return std::nullopt;
}

std::shared_ptr<AssetBundle> AssetBundleManager::TryGetLoadedAssetBundle(const std::string& assetBundleName) const
{
    const auto bundle = m_graph.TryGetBundle(assetBundleName);
    return bundle && bundle->IsValid() ? bundle : nullptr;
}

Task<> AssetBundleManager::UntilBaseBundlesAreDownloadedAsync()
{
    // AnnounceWave sets this flag after an install-time or fast-follow wave, never after a
    // deferred one. Such a wave cannot succeed without the server's manifest, so code past this
    // wait may dereference m_assetManifest.
    co_await WaitUntil([this] { return m_hasDownloadedInitialRequiredBundles; });
}

Task<std::shared_ptr<AssetBundle>> AssetBundleManager::LoadAssetBundleAsync(std::string assetBundleName,
                                                                            LoadedAssetBundleHandler onComplete)
{
    co_await UntilBaseBundlesAreDownloadedAsync();
    if (IsAssetBundleAvailable(assetBundleName) || m_downloadingBundles.contains(assetBundleName)) {
        // Each is opened on its own and waits for no other, so neither a failure nor a cycle holds anyone up.
        BundleNames names = m_assetManifest->DirectDependencies(assetBundleName);
        names.push_back(assetBundleName);
        for (const std::string& name : names) {
            // All claims are taken before the first wait, so that an unforced unload cannot close
            // a dependency while the others are still opening. They are counted because loads
            // overlap: two loads sharing a bundle bring it to 2, and it stays claimed until the
            // second one ends.
            ++m_claims[name];
            if (m_downloadingBundles.contains(name))
                m_downloadQueue.TryUpdatePriority(name, REQUESTED_BUNDLE_DOWNLOAD_PRIORITY);
        }
        for (const std::string& name : names)
            co_await Open(name);
        for (const std::string& name : names) {
            if (--m_claims[name] == 0)
                m_claims.erase(name);
        }
    }
    const auto bundle = TryGetLoadedAssetBundle(assetBundleName);
    // The handler is called on failure as well, then with null.
    Guarded([&] { onComplete(bundle); });
    co_return bundle;
}

Task<> AssetBundleManager::Open(std::string assetBundleName)
{
    if (IsAssetBundleLoaded(assetBundleName))
        co_return;
    Task<>& shared = m_loadingBundles[assetBundleName];
    if (!shared.IsRunning())
        shared = ReadFromDevice(assetBundleName);
    // A copy, because a later call may put a new task into the map entry once this one has ended,
    // while callers still wait for the read they joined.
    const Task<> opening = shared;
    co_await opening;
}

Task<> AssetBundleManager::ReadFromDevice(std::string assetBundleName)
{
    if (const auto download = m_downloadingBundles.find(assetBundleName); download != m_downloadingBundles.end())
        co_await download->second.ToTask();
    // The wait above ends for failed and abandoned downloads too. A successful one is recorded as
    // available before EndDownload wakes the waiters, so this check tells them apart.
    if (!IsAssetBundleAvailable(assetBundleName))
        co_return;

    // Changed as a copy: the stored record gets the current address only when the request succeeds
    // and OnAssetBundleDownloaded writes it back.
    AssetBundleCacheData record = m_availableAssetBundles.at(assetBundleName);
    if (!record.IsStreamingAsset())
        record.Uri = CurrentAddressOf(record);
    m_downloadProgress->Initialize(ProgressType::FromLocalCache, static_cast<int>(m_availableAssetBundles.size()),
                                   true);
    const Ref<BundleArchive> archive = (co_await DownloadAssetBundle(record, ProgressType::FromLocalCache)).Archive();
    if (!archive) {
        // The file is damaged and the server's copy could not be had either. The next sign-in asks for a new one.
        m_historyManager->InvalidateCache(record.ShortName);
        co_return DownloadFailures::TellPlayer(*m_signalBus);
    }
    m_graph.RemoveBundle(assetBundleName); // One whose archive was closed behind our back.
    const auto bundle = std::make_shared<AssetBundle>(archive, *m_assetManifest);
    // Has to precede the signal, so that listeners can already find the bundle in the graph.
    m_graph.AddBundle(bundle);
    // Those that list or use bundles as they come hear of each one opened.
    m_signalBus->Fire(AssetBundleDidLoadSignal{bundle});
}

bool AssetBundleManager::IsNeeded(const std::string& assetBundleName) const
{
    // A claim covers a load still under way, when the bundle that depends on this one may not be
    // in the graph yet.
    return m_graph.HasLoadedDependents(assetBundleName) || m_claims.contains(assetBundleName);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName, UnloadedAssetBundleHandler onComplete,
                                           bool forceUnload, const BundleNameSet& avoidUnloadBundles)
{
    const auto bundle = TryGetLoadedAssetBundle(assetBundleName);
    // Force overrides dependents, claims and the avoid list, and takes the dependencies along;
    // otherwise just this bundle is closed. The handler hears false both for a bundle that was
    // kept and for one that was not loaded.
    const bool unloads =
        bundle && (forceUnload || !(IsNeeded(assetBundleName) || avoidUnloadBundles.contains(assetBundleName)));
    if (unloads)
        Close(bundle, forceUnload);
    onComplete(assetBundleName, unloads);
}

// With A and B depending on each other, closing A removes it from the graph, closes B, and B's
// lookup of A then finds nothing. The pointer is held by value, which keeps the bundle alive after
// its removal until it is unloaded.
void AssetBundleManager::Close(std::shared_ptr<AssetBundle> bundle, bool withDependencies)
{
    m_graph.RemoveBundle(bundle->Name()); // First, which ends a cycle.
    for (const std::string& name : bundle->Dependencies()) {
        if (const auto dependency = withDependencies ? TryGetLoadedAssetBundle(name) : nullptr)
            Close(dependency, true);
    }
    bundle->UnloadBundle();
}

Ref<Object> AssetBundleManager::TryLoadAsset(const std::string& assetBundleName, std::string_view assetName,
                                             const Type& type)
{
    const auto bundle = TryGetLoadedAssetBundle(assetBundleName);
    return bundle ? bundle->Bundle()->Load(assetName, type) : nullptr;
}

Task<Ref<Object>> AssetBundleManager::TryLoadAssetAsync(std::string assetBundleName, std::string assetName,
                                                        const Type& type)
{
    co_await UntilBaseBundlesAreDownloadedAsync();
    const DeliveryConfig* config = m_deliveryConfig->TryGetBundleDeliveryConfig(assetBundleName);
    // Bundles with any other loading mode, or with no config, are not opened here: unless already
    // loaded, they give null.
    if (config && config->LoadingMode() == AssetLoadingMode::OnDemand)
        co_await LoadAssetBundleAsync(assetBundleName);
    if (!IsAssetBundleLoaded(assetBundleName))
        co_return nullptr;
    co_await NextFrame();
    // Looks the bundle up afresh, as it may have been unloaded during the frame's wait; the result
    // is then null.
    co_return TryLoadAsset(assetBundleName, assetName, type);
}

std::optional<AssetList<>> AssetBundleManager::TryLoadAssetsWithSubAssets(const std::string& assetBundleName,
                                                                          std::string_view assetName, const Type& type)
{
    const auto bundle = TryGetLoadedAssetBundle(assetBundleName);
    return bundle ? std::optional(bundle->Bundle()->LoadWithSubAssets(assetName, type)) : std::nullopt;
}

Task<AssetList<>> AssetBundleManager::LoadAssetsWithSubAssetsAsync(std::string assetBundleName, std::string assetName,
                                                                   const Type& type)
{
    co_await UntilBaseBundlesAreDownloadedAsync();
    // Unlike TryLoadAssetAsync, this never opens an on-demand bundle. An unloaded bundle and one
    // without matching assets both give an empty list; TryLoadAssetsWithSubAssets tells them apart
    // by nullopt.
    if (!IsAssetBundleLoaded(assetBundleName))
        co_return {};
    co_await NextFrame();
    co_return TryLoadAssetsWithSubAssets(assetBundleName, assetName, type).value_or(AssetList<>());
}

void AssetBundleManager::ReportAssetLoadRequestFromBundle(std::string assetBundleName, std::string assetName,
                                                          const Type& type)
{
    if (m_signalBus)
        m_signalBus->Fire(AssetLoadRequestedFromBundleSignal{std::move(assetBundleName), std::move(assetName), &type});
}

} // namespace Tavro
