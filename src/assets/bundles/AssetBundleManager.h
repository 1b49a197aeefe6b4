/*
 * Tracks each bundle in two separate places: a record in m_availableAssetBundles makes it
 * available, and the dependency graph knows which bundles are loaded. The inline queries read this
 * state and the progress flags without starting any work. Signals bring in the addresses, the game
 * state and the progress of the base bundles, while the tasks do the downloading and opening. A
 * bundle can thus be available without being loaded, and callers should ask the question they
 * mean.
 */
#pragma once

#include "assets/api/bundles/AssetBundleDependencyGraph.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "assets/api/delivery/AssetBundleDownloadQueue.h"
#include "assets/api/delivery/IAssetBundleDownloadProgress.h"
#include "assets/delivery/DownloadPlan.h"
#include "engine/scene/Component.h"
#include "signals/AssetSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"

namespace Tavro {

// Just named here, since the header uses them only through Ref; the source files that call them
// need the full definitions.
class IFTUEState;
class SignalBus;

/// Downloads the bundles in the three waves that the game state asks for, and opens and closes them.
/// Its two halves are in AssetBundleManagerDownloads.cpp and AssetBundleManagerLoading.cpp.
class AssetBundleManager final : public Component,
                                 public IAssetBundleManager,
                                 public ISignalListener<AssetBundleDigestReceivedSignal>,
                                 public ISignalListener<GameStateWillChangeSignal>,
                                 public ISignalListener<BaseAssetBundlesDidDownloadSignal>,
                                 public ISignalListener<BaseAssetBundlesDidLoadSignal>,
                                 public ISignalListener<FTUEAssetBundlesDidLoadSignal>,
                                 public ISignalListener<ReleaseAssetMemorySignal> {
public:
    static constexpr int ASSET_BUNDLE_DOWNLOAD_REQUEST_LIMIT = 5;
    /// The most that a bundle from the server may hold: a transfer is kept whole in memory until it is checked.
    static constexpr uint64_t MAX_BUNDLE_BYTES = uint64_t{64} << 20;
    // The smallest int32_t, so no other priority can lie below it.
    static constexpr int32_t REQUESTED_BUNDLE_DOWNLOAD_PRIORITY = INT32_MIN;
    static constexpr std::string_view MSG_HEADER = "[AssetBundleManager]";

    static void Describe(TypeBuilder<AssetBundleManager>& type);

    // The progress queries return flags that all start false, so a caller that asks early gets
    // "not yet" instead of an error.
    bool HasDownloadedInitialRequiredBundles() const override { return m_hasDownloadedInitialRequiredBundles; }
    bool HasDownloadedAllRequiredBundles() const override { return m_hasDownloadedAllRequiredBundles; }
    // Unlike its neighbours this overrides nothing, so it is reached through this class and not
    // through the interface.
    bool HasDownloadedAllDeferredBundles() const { return m_hasDownloadedAllDeferredBundles; }
    bool IsDownloading() const override { return m_isDownloading; }
    bool HasLoadedInitialRequiredBundles() const override { return m_hasLoadedInitialRequiredBundles; }

    BundleNames LoadedAssetBundleNames() const override { return m_graph.LoadedAssetBundleNames(); }
    // The returned pointers share ownership, so a bundle object lives on while a caller holds one,
    // even after the graph has let go of it.
    std::vector<std::shared_ptr<AssetBundle>> LoadedAssetBundles() const override
    {
        return m_graph.LoadedAssetBundles();
    }
    // Both this and IsAssetBundleAvailable read the same records, so adding or removing a record
    // changes both answers together.
    BundleNames AvailableAssetBundles() const override { return m_availableAssetBundles.Keys(); }
    bool IsAssetBundleAvailable(const std::string& name) const override
    {
        return m_availableAssetBundles.contains(name);
    }
    // Defined through TryGetLoadedAssetBundle, so the two cannot disagree: loaded means that a
    // non-null bundle is returned.
    bool IsAssetBundleLoaded(const std::string& name) const override
    {
        return TryGetLoadedAssetBundle(name) != nullptr;
    }
    // Empty if there is no name to give. The result owns its text and does not depend on the view
    // passed in.
    std::optional<std::string> TryGetAssetBundleNameFromShortName(std::string_view shortBundleName) const override;
    std::shared_ptr<AssetBundle> TryGetLoadedAssetBundle(const std::string& assetBundleName) const;

    // The name is taken by value because the task may still run after the caller's string is gone.
    // The other tasks that take names do the same.
    Task<std::shared_ptr<AssetBundle>> LoadAssetBundleAsync(std::string assetBundleName,
                                                            LoadedAssetBundleHandler onComplete = {}) override;
    // Default arguments follow the static type of the call, so one made through the interface uses
    // the defaults declared there; keep both in step.
    void UnloadAssetBundle(const std::string& assetBundleName, UnloadedAssetBundleHandler onComplete,
                           bool forceUnload = false, const BundleNameSet& avoidUnloadBundles = {}) override;
    Task<> UnloadUnusedAssetsFromMemoryAsync(bool force) override;
    Task<> UntilBaseBundlesAreDownloadedAsync();
    void ReportAssetLoadRequestFromBundle(std::string assetBundleName, std::string assetName, const Type& type);

    Ref<Object> TryLoadAsset(const std::string& assetBundleName, std::string_view assetName, const Type& type) override;
    Task<Ref<Object>> TryLoadAssetAsync(std::string assetBundleName, std::string assetName, const Type& type) override;
    // The optional can tell "nothing could be loaded" from "loaded, with an empty list". The
    // asynchronous form returns a plain list and cannot make that distinction.
    std::optional<AssetList<>> TryLoadAssetsWithSubAssets(const std::string& assetBundleName,
                                                          std::string_view assetName, const Type& type) override;
    Task<AssetList<>> LoadAssetsWithSubAssetsAsync(std::string assetBundleName, std::string assetName,
                                                   const Type& type) override;

    // Each listener base has its own overload, so a new signal needs both a base and an overload
    // here.
    void OnSignalFired(const AssetBundleDigestReceivedSignal& signal) override;
    void OnSignalFired(const GameStateWillChangeSignal& signal) override;
    void OnSignalFired(const BaseAssetBundlesDidDownloadSignal& signal) override;
    // This signal and the next set the same flag, so whichever comes first is enough and the
    // second changes nothing.
    void OnSignalFired(const BaseAssetBundlesDidLoadSignal&) override { m_hasLoadedInitialRequiredBundles = true; }
    void OnSignalFired(const FTUEAssetBundlesDidLoadSignal&) override { m_hasLoadedInitialRequiredBundles = true; }
    void OnSignalFired(const ReleaseAssetMemorySignal& signal) override
    {
        // The handler returns void and cannot await, so it returns without waiting for the release
        // to finish. Code that needs the end of it should call the method itself and await it.
        UnloadUnusedAssetsFromMemoryAsync(signal.Force);
    }

private:
    using ProgressType = AssetBundleDownloadProgressType;

    void OnStart() override;
    void OnDestroy() override;

    // Empty for a state that asks for no wave. QueueBundleDownloads takes the same optional, so
    // the result can be passed on as it is.
    std::optional<AssetBundleDeliveryMode> WaveFor(GameState state) const;
    void QueueBundleDownloads(std::optional<AssetBundleDeliveryMode> deliveryMode);
    Task<> RunPass(AssetBundleDeliveryMode deliveryMode);
    Task<bool> DownloadWave(AssetBundleDeliveryMode deliveryMode);
    void AnnounceWave(AssetBundleDeliveryMode deliveryMode);
    Task<> ReadManifests();
    Task<Ref<BundleManifest>> ReadManifest(AssetBundleCacheData data, ProgressType progressType);
    std::optional<AssetBundleCacheData> FindInPackage(const std::string& assetBundleName) const;
    // Takes its own copy of the records, so changes to the manager's records during the transfer
    // do not disturb the list being worked through.
    Task<bool> Transfer(std::vector<AssetBundleCacheData> records);
    Task<> ServeDownloadQueue();
    Task<bool> Fetch(AssetBundleCacheData data, ProgressType progressType);
    Task<BundleRequest> DownloadAssetBundle(AssetBundleCacheData data, ProgressType progressType);
    /// MAX_BUNDLE_BYTES for a bundle from the server; none for the package's own bundles.
    static uint64_t MaxBytesOf(const AssetBundleCacheData& data);
    std::string CurrentAddressOf(const AssetBundleCacheData& data) const;
    /// The first entry of the manifest bundle.
    const AssetUrlProto* ManifestAddress() const;
    /// The latest entry of the bundle, which says where the server has it now.
    const AssetUrlProto* NewestAddressOf(const std::string& assetBundleName) const;
    void OnAssetBundleDownloaded(const AssetBundleCacheData& data);
    void EndDownload(const std::string& assetBundleName);

    Task<> Open(std::string assetBundleName);
    Task<> ReadFromDevice(std::string assetBundleName);
    bool IsNeeded(const std::string& assetBundleName) const;
    // Holds a share of the bundle for the length of the call, so the object stays valid even if
    // the graph drops its own.
    void Close(std::shared_ptr<AssetBundle> bundle, bool withDependencies);

    Ref<SignalBus> m_signalBus;
    Ref<IAssetBundleHistoryManager> m_historyManager;
    Ref<IAssetBundleDownloadProgress> m_downloadProgress;
    Ref<AssetBundleDeliveryConfig> m_deliveryConfig;
    Ref<IFTUEState> m_ftue;

    // None stands until a state has been stored, so code that compares states must expect it.
    GameState m_gameState = GameState::None;
    bool m_isDownloading = false;
    bool m_hasDownloadedInitialRequiredBundles = false;
    bool m_hasDownloadedAllRequiredBundles = false;
    bool m_hasDownloadedAllDeferredBundles = false;
    bool m_hasLoadedInitialRequiredBundles = false;

    BundleAddresses m_assetBundleDigestUrls;
    bool m_hasCheckedLocalManifest = false;
    // This manifest and the next are separate references that start empty, so either may be
    // present without the other.
    Ref<BundleManifest> m_localAssetManifest;
    Ref<BundleManifest> m_assetManifest;
    BundleRecords m_availableAssetBundles;
    BundleNameSet m_damagedPackageBundles;
    AssetBundleDownloadQueue m_downloadQueue;
    /// Queued or in transfer. Each ends with its transfer, also one that failed.
    std::unordered_map<std::string, TaskSource<>> m_downloadingBundles;
    int m_bundlesFailedInARow = 0;
    BundleNameSet m_lostBundles; ///< Of the pass under way: those that would fail again if tried.
    int m_wavesFailedInARow = 0;

    // The source of the loaded names and bundles reported above, so a bundle missing from the
    // graph does not appear there even if it has a record.
    AssetBundleDependencyGraph m_graph;
    // Keyed by name, so there is at most one opening task for a bundle at a time.
    std::unordered_map<std::string, Task<>> m_loadingBundles;
    /// For each bundle, how many requests under way need it open when they end.
    std::unordered_map<std::string, int> m_claims;

    Duration m_memoryReleaseInterval = Duration::FromMinutes(2);
    // Empty until a time is stored, which keeps "not yet" apart from every real date.
    std::optional<DateTime> m_memoryReleaseTimestamp;
};

} // namespace Tavro
