/*
 * Checks bundles by name against the bundle manager and keeps a list of callers that wait for
 * downloads. Each waiting entry holds the set of names still missing; a download signal strikes
 * its name from every set, and an entry whose set becomes empty is removed and called. A wait that
 * has nothing to wait for is answered during the call and never enters the list.
 */
#include "assets/availability/AssetAvailabilityUtility.h"

#include "assets/api/archives/IAssetGameMasterTemplates.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "raid/api/records/MapRaidData.h"
#include "signals/AssetSignals.h"

#include <algorithm>

namespace Tavro {

void AssetAvailabilityUtility::Describe(TypeBuilder<AssetAvailabilityUtility>& type)
{
    type.Inject(&AssetAvailabilityUtility::m_assetTemplates).Inject(&AssetAvailabilityUtility::m_assetBundleManager);
}

bool AssetAvailabilityUtility::IsAvailable(const std::string& assetBundle) const
{
    return m_assetBundleManager->IsAssetBundleAvailable(assetBundle);
}

bool AssetAvailabilityUtility::IsCharacterAssetAvailable(Protos::Common::Character character) const
{
    const CharacterAssetData* data = m_assetTemplates->TryGetCharacterAssetData(character);
    return data && IsAvailable(data->AssetBundleName);
}

bool AssetAvailabilityUtility::IsTinkrelAssetAvailable(Protos::Tinkrel::Tinkrel tinkrel) const
{
    const TinkrelAssetData* data = m_assetTemplates->TryGetTinkrelAssets(tinkrel);
    return data && IsAvailable(data->AssetBundleName);
}

bool AssetAvailabilityUtility::AreRaidAssetsAvailable(const MapRaidData& raidData) const
{
    return std::ranges::all_of(raidData.RaidEnemies, [this](const RaidEnemyData& enemy) {
        return IsCharacterAssetAvailable(enemy.Character);
    });
}

void AssetAvailabilityUtility::AwaitAssetAvailability(const std::string& assetBundle, Callback<> onAssetAvailable)
{
    if (IsAvailable(assetBundle)) {
        onAssetAvailable();
        return;
    }
    // The name must equal the one that the download signal carries, since entries are matched by
    // exact name.
    m_availabilityListeners.push_back({{assetBundle}, std::move(onAssetAvailable)});
}

void AssetAvailabilityUtility::AwaitAssetAvailability(const std::vector<std::string>& assetBundles,
                                                      Callback<> onAssetsAvailable)
{
    AvailabilityListener listener{.OnAvailableCallback = std::move(onAssetsAvailable)};
    // Only missing bundles are noted, and the set drops repeats: for A, B, B with A present, just
    // B is awaited and one download ends the wait.
    for (const std::string& bundle : assetBundles)
        if (!IsAvailable(bundle))
            listener.AssetBundles.insert(bundle);
    // Also true for an empty list of bundles, which calls back at once.
    if (listener.AssetBundles.empty()) {
        listener.OnAvailableCallback();
        return;
    }
    m_availabilityListeners.push_back(std::move(listener));
}

void AssetAvailabilityUtility::AwaitRaidAssetAvailability(const MapRaidData& raidData, Callback<> onAssetsAvailable)
{
    if (AreRaidAssetsAvailable(raidData)) {
        onAssetsAvailable();
        return;
    }
    AvailabilityListener listener{.OnAvailableCallback = std::move(onAssetsAvailable)};
    for (const RaidEnemyData& enemy : raidData.RaidEnemies) {
        const CharacterAssetData* data = m_assetTemplates->TryGetCharacterAssetData(enemy.Character);
        // Enemies that share a bundle add it once, so a single signal settles them all.
        if (data && !IsAvailable(data->AssetBundleName))
            listener.AssetBundles.insert(data->AssetBundleName);
    }
    m_availabilityListeners.push_back(std::move(listener));
}

void AssetAvailabilityUtility::OnSignalFired(const AssetBundleDidDownloadSignal& signal)
{
    const std::string& name = signal.CacheData.Name;
    // From the last registered to the first; a listener that a callback adds waits for the next download.
    for (size_t index = m_availabilityListeners.size(); index-- > 0;) {
        // A callback may itself cause entries to be removed, so the index is checked against the
        // current size on each turn.
        if (index >= m_availabilityListeners.size())
            continue;
        AvailabilityListener& listener = m_availabilityListeners[index];
        // An entry that did not await this name is passed over. One that awaited A and B is left
        // with B after A arrives, and is called only once B arrives too.
        if (listener.AssetBundles.erase(name) == 0 || !listener.AssetBundles.empty())
            continue;
        // The callback is moved out and the entry erased before the call. A callback that
        // registers a new wait may reallocate the vector, which would leave the reference
        // dangling, and a signal fired from within it must not find this entry again.
        const Callback<> callback = std::move(listener.OnAvailableCallback);
        m_availabilityListeners.erase(m_availabilityListeners.begin() + static_cast<std::ptrdiff_t>(index));
        // One failing callback must not keep the remaining entries from being served.
        try {
            callback();
        } catch (const std::exception& error) {
            LogError("Encountered exception when invoking asset availability listener: {0}", error.what());
        }
    }
}

} // namespace Tavro
