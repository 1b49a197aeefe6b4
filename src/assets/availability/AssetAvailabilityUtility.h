#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Ref.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"
#include "signals/ISignalListener.h"

#include <set>
#include <string>
#include <vector>

namespace Tavro {

class IAssetBundleManager;
class IAssetGameMasterTemplates;
struct AssetBundleDidDownloadSignal;
struct MapRaidData;

/// Tells whether the bundles of a robot, a companion or a raid's enemies are on the phone, and calls back once the
/// last missing one has downloaded. A waiting caller is called at most once; nothing cancels a wait.
class AssetAvailabilityUtility final : public virtual Object, public ISignalListener<AssetBundleDidDownloadSignal> {
public:
    static void Describe(TypeBuilder<AssetAvailabilityUtility>& type);

    /// False for a robot without asset data.
    bool IsCharacterAssetAvailable(Protos::Common::Character character) const;
    bool IsTinkrelAssetAvailable(Protos::Tinkrel::Tinkrel tinkrel) const;
    /// True for a raid without enemies.
    bool AreRaidAssetsAvailable(const MapRaidData& raidData) const;

    /// Calls back at once when the bundle is there.
    void AwaitAssetAvailability(const std::string& assetBundle, Callback<> onAssetAvailable);
    void AwaitAssetAvailability(const std::vector<std::string>& assetBundles, Callback<> onAssetsAvailable);
    /// Waits for the bundles of the enemies that have asset data; one without never becomes available.
    void AwaitRaidAssetAvailability(const MapRaidData& raidData, Callback<> onAssetsAvailable);

    void OnSignalFired(const AssetBundleDidDownloadSignal& signal) override;

private:
    struct AvailabilityListener {
        std::set<std::string> AssetBundles; ///< Still awaited.
        Callback<> OnAvailableCallback;
    };

    bool IsAvailable(const std::string& assetBundle) const;

    Ref<IAssetGameMasterTemplates> m_assetTemplates;
    Ref<IAssetBundleManager> m_assetBundleManager;
    std::vector<AvailabilityListener> m_availabilityListeners;
};

} // namespace Tavro
