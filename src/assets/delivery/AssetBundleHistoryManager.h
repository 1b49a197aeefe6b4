/*
 * Connects download signals, the cache folder and the stored history. A finished bundle is
 * recorded at once, while writing waits for the end of a wave or the next scheduled tick, so many
 * downloads can share one save. The store has to be injected before Initialize, and Dispose undoes
 * the subscription made there.
 */
#pragma once

#include "assets/api/delivery/IAssetBundleHistoryManager.h"
#include "core/api/scheduling/IScheduledTickable.h"
#include "di/Lifecycle.h"
#include "signals/AssetSignals.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class AssetBundleDataStore;
struct AssetBundleHistoryData;

/// Owns the bundle cache's folder, and records what really went into it. It saves after each wave, and now and then.
class AssetBundleHistoryManager final : public IAssetBundleHistoryManager,
                                        public IInitializable,
                                        public IDisposable,
                                        public IScheduledTickable,
                                        public ISignalListener<AssetBundleDidDownloadSignal>,
                                        public ISignalListener<BaseAssetBundlesDidDownloadSignal>,
                                        public ISignalListener<FTUEAssetBundlesDidDownloadSignal>,
                                        public ISignalListener<DeferredAssetBundlesDidDownloadSignal> {
public:
    static void Describe(TypeBuilder<AssetBundleHistoryManager>& type);
    // Static, because the constructor needs the path to build m_cache.
    static std::filesystem::path CachePath();

    AssetBundleHistoryManager();

    const BundleRecords& CachedInfo() const override { return m_records; }
    const BundleCache& BundleCacheHandle() const override { return m_cache; }
    // Takes the short name, not the full one, and compares the hash with the server's checksum.
    bool HasCache(const std::string& serverAssetName, std::string_view hash) const override;
    // Drops the records of all bundles that share the short name; a name without records changes
    // nothing and causes no save.
    void InvalidateCache(const std::string& serverAssetName) override;

    void Initialize() override;
    void Dispose() override;
    uint32_t TickFrequency() const override { return 300; }
    void ScheduledTick() override { SaveDataIfDirty(); }

    // Updates the records in memory and marks them for saving, without writing.
    void OnSignalFired(const AssetBundleDidDownloadSignal& signal) override;
    void OnSignalFired(const BaseAssetBundlesDidDownloadSignal&) override { SaveDataIfDirty(); }
    void OnSignalFired(const FTUEAssetBundlesDidDownloadSignal&) override { SaveDataIfDirty(); }
    void OnSignalFired(const DeferredAssetBundlesDidDownloadSignal&) override { SaveDataIfDirty(); }

private:
    void ReadStore();
    void OnDataUpdated(std::shared_ptr<AssetBundleHistoryData>);
    void Record(const AssetBundleCacheData& data);
    void Forget(const std::string& bundleName);
    void SaveDataIfDirty();

    Ref<AssetBundleDataStore> m_dataStore;
    BundleCache m_cache;
    // By full bundle name. Each name here also stands once in m_namesByShortName, under its
    // record's ShortName.
    BundleRecords m_records;
    // Full names by short name. A list may be left empty once its last bundle is forgotten, which
    // HasCache reads as not cached.
    std::unordered_map<std::string, std::vector<std::string>> m_namesByShortName;
    // Set by downloads and invalidations, not by reading the store, whose content is already
    // saved.
    bool m_isDataStoreDirty = false;
};

} // namespace Tavro
