/*
 * Keeps a record of each bundle version that is present in the cache folder, and writes the
 * records to the data store when they have changed. Records enter from the store at start-up or
 * from download signals, and both ways go through Record, which checks them against the cache. Two
 * maps, by full name and by short name, have to change together. Changes only set a flag, and
 * SaveDataIfDirty does the writing.
 */
#include "assets/delivery/AssetBundleHistoryManager.h"

#include "assets/delivery/AssetBundleDataStore.h"
#include "engine/base/Files.h"
#include "engine/ports/Folders.h"

#include <algorithm>

namespace Tavro {

void AssetBundleHistoryManager::Describe(TypeBuilder<AssetBundleHistoryManager>& type)
{
    type.Inject(&AssetBundleHistoryManager::m_dataStore);
}

std::filesystem::path AssetBundleHistoryManager::CachePath()
{
    return Folders::Persistent() / "AssetBundles";
}

AssetBundleHistoryManager::AssetBundleHistoryManager()
    : m_cache(CachePath())
{
    Guarded([] { Files::CreateFolder(CachePath()); });
    BundleCache::SetCurrent(m_cache);
}

void AssetBundleHistoryManager::Initialize()
{
    // Needs the injected store, so it cannot be done in the constructor. The event then covers
    // changes that come later.
    ReadStore();
    m_dataStore->DataUpdatedEvent() += {this, &AssetBundleHistoryManager::OnDataUpdated};
}

void AssetBundleHistoryManager::Dispose()
{
    // The store may be null if this is disposed of without having been injected.
    if (m_dataStore)
        m_dataStore->DataUpdatedEvent() -= {this, &AssetBundleHistoryManager::OnDataUpdated};
}

bool AssetBundleHistoryManager::HasCache(const std::string& serverAssetName, std::string_view hash) const
{
    const auto names = m_namesByShortName.find(serverAssetName);
    // One short name can cover several bundles, and a single matching checksum is enough. The
    // lookup with at() relies on each listed name having a record.
    return names != m_namesByShortName.end() && std::ranges::any_of(names->second, [&](const std::string& name) {
               return m_records.at(name).ServerChecksum == hash;
           });
}

void AssetBundleHistoryManager::InvalidateCache(const std::string& serverAssetName)
{
    // Takes the whole list out of the map, so only the records are left to erase. The cached files
    // are not touched here.
    const auto names = m_namesByShortName.extract(serverAssetName);
    if (!names)
        return;
    for (const std::string& name : names.mapped())
        m_records.erase(name);
    m_isDataStoreDirty = true;
}

void AssetBundleHistoryManager::OnSignalFired(const AssetBundleDidDownloadSignal& signal)
{
    // The manifest is fetched like a bundle but has no place in the history.
    if (signal.CacheData.IsAssetManifest())
        return;
    Record(signal.CacheData);
    m_isDataStoreDirty = true;
}

void AssetBundleHistoryManager::ReadStore()
{
    // Both maps are emptied together, or the short names would point to records that are gone.
    m_records.clear();
    m_namesByShortName.clear();
    if (const auto data = m_dataStore->Data()) {
        for (const AssetBundleCacheData& record : data->CachedData)
            Record(record);
    }
}

void AssetBundleHistoryManager::OnDataUpdated(std::shared_ptr<AssetBundleHistoryData>)
{
    LogInfo("AssetBundle developer cache data has been updated.");
    ReadStore();
}

/// A record whose file is gone is dropped, so that its address is asked for again.
void AssetBundleHistoryManager::Record(const AssetBundleCacheData& data)
{
    // The old record goes first, so a bundle downloaded twice is listed once under its short name.
    // It stays gone even if the new record is refused below.
    Forget(data.Name);
    // The name is checked before the cache is asked for its versions.
    if (!Files::StaysInside(data.Name) || std::ranges::count(m_cache.Versions(data.Name), data.BundleHash) == 0)
        return;
    m_records.Add(data.Name, data);
    m_namesByShortName[data.ShortName].push_back(data.Name);
}

void AssetBundleHistoryManager::Forget(const std::string& bundleName)
{
    if (const AssetBundleCacheData* record = m_records.TryGet(bundleName)) {
        // The short name is read from the record, so this has to come before the record is erased.
        std::erase(m_namesByShortName[record->ShortName], bundleName);
        m_records.erase(bundleName);
    }
}

void AssetBundleHistoryManager::SaveDataIfDirty()
{
    // Reads and clears the flag in one step, so a save without changes costs nothing.
    if (!std::exchange(m_isDataStoreDirty, false))
        return;
    m_dataStore->SetData(std::make_shared<AssetBundleHistoryData>(AssetBundleHistoryData{m_records.Values()}));
    m_dataStore->Save();
}

} // namespace Tavro
