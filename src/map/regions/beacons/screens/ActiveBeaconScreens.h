#pragma once

#include "combat/api/CombatSignals.h"
#include "map/api/regions/beacons/BeaconInfo.h"
#include "map/api/regions/details/RegionDetails.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"
#include "ui/dropdowns/SortDropdownViewBase.h"
#include "ui/lists/UIScrollViewBase.h"
#include "ui/screens/UIViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class RawImage;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class BeaconsManager;
class EnemyCharacterImageView;
class IFTUEModalManager;
class IInventory;
class IMapCharacterData;
class MapRegionDetailsManager;
class MissionRewardCellView;
class RemoteRegionManager;
class PlayerAvatarPositionTracker;
class TimerView;
class UIButton;
class UIWindow;
struct GetRegionDetailsResult;

/// The enemy that a beacon shows: none while it is not active; else the first character of its region that may be
/// on the map now, the hardest first in a region rich in Quorite.
std::shared_ptr<IMapCharacterData> ChooseBeaconEnemy(const BeaconInfo& beacon, const RegionDetails& details);

/// How the list of beacons is ordered.
enum class BeaconSort : int32_t { ExpirationAsc = 0, ExpirationDesc = 1 };

/// The player's choice of order for the beacons.
class BeaconSortDropdownView final : public SortDropdownViewBase<BeaconSort> {
public:
    static void Describe(TypeBuilder<BeaconSortDropdownView>& type) { type.NoMembers(); }

    std::vector<BeaconInfo> ApplySort(const std::vector<BeaconInfo>& beacons) const
    {
        return ApplySort(beacons, SortMode());
    }
    /// Beacons that end together keep their order.
    static std::vector<BeaconInfo> ApplySort(const std::vector<BeaconInfo>& beacons, BeaconSort mode);
};

/// One beacon of the list: its region's name and picture, its countdown, and whether it found loot or an enemy.
class ActiveBeaconScrollerCellView final : public ScrollerCellViewBase<BeaconInfo> {
public:
    static void Describe(TypeBuilder<ActiveBeaconScrollerCellView>& type);

    void Configure(const BeaconInfo& beacon) override;
    /// New details of the cell's region, which the list passes on: the cell is made outside the map's container.
    void OnRegionDetailsUpdated(const RegionDetails& details);

private:
    void OnUpdate() override;
    void OnRegionDetails(const GetRegionDetailsResult& result);
    void ConfigureIcons(const RegionDetails& details);

    Ref<MapRegionDetailsManager> m_regionDetailsManager;
    Ref<Nerin::UITextView> m_poiNameView;
    Ref<TimerView> m_timerView;
    Ref<Engine::RawImage> m_poiImage;
    Ref<Nerin::UIView> m_viewRegionButton;
    Ref<Nerin::UIView> m_enemyIcon;
    Ref<Nerin::UIView> m_itemIcon;
    Ref<Nerin::UIView> m_searchingItemsText;
    bool m_isRemoteRegionViewingEnabled = false;
    std::optional<RegionDetails> m_regionDetails;
};

/// The list of beacons, every cell from one template.
class ActiveBeaconScrollView final : public UIScrollViewBase<BeaconInfo> {
public:
    static void Describe(TypeBuilder<ActiveBeaconScrollView>& type);

private:
    Ref<Cell> GetPrefabForData(const BeaconInfo&) override;

    Ref<ActiveBeaconScrollerCellView> m_cellViewPrefab;
};

class ActiveBeaconDetailViewController;

/// The player's beacons that stand or still hold loot, with a panel on the region that the player stands in, and a
/// collection of all their loot at once.
class ActiveBeaconsViewController final : public UIViewController,
                                          public ISignalListener<BeaconsInventoryDidUpdateSignal>,
                                          public ISignalListener<PlayerAvatarDidEnterRegionSignal>,
                                          public ISignalListener<MapRegionDetailsDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<ActiveBeaconsViewController>& type);

    void OnSignalFired(const BeaconsInventoryDidUpdateSignal& signal) override;
    void OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal) override;
    void OnSignalFired(const MapRegionDetailsDidUpdateSignal& signal) override;

    const std::vector<BeaconInfo>& Beacons() const { return m_beacons; }

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void ConfigureBeacons();
    void ConfigureCurrentBeacon();
    void RequestCurrentRegionDetails();
    void OnCurrentRegionDetails(const GetRegionDetailsResult& result);
    void OnBeaconTapped(const BeaconInfo& beacon);
    void OnCollectAll();
    void OnSortChanged(BeaconSort) { ConfigureBeacons(); }
    void OnInfo();
    bool IsCurrentRegion(const std::string& regionID) const;

    Ref<ActiveBeaconScrollView> m_scrollView;
    Ref<UIButton> m_collectButton;
    Ref<Nerin::UIView> m_emptyListView;
    Ref<UIButton> m_infoButton;
    Ref<Engine::RawImage> m_detailPanelPoiImage;
    Ref<Nerin::UITextView> m_detailPanelCurrentLocationText;
    Ref<TimerView> m_detailPanelTimerView;
    Ref<Nerin::UIView> m_detailsBeaconImage;
    Ref<BeaconSortDropdownView> m_sortDropdown;
    Ref<IInventory> m_inventory;
    Ref<BeaconsManager> m_beaconsManager;
    Ref<PlayerAvatarPositionTracker> m_playerPositionTracker;
    Ref<IFTUEModalManager> m_ftueModalManager;
    Ref<MapRegionDetailsManager> m_regionDetailsManager;

    std::optional<BeaconInfo> m_beaconInCurrentregion;
    std::vector<BeaconInfo> m_beacons;
    std::optional<RegionDetails> m_regionDetails;
    Ref<ActiveBeaconDetailViewController> m_detailsModal;
};

/// The enemy that a beacon found: its name, and the way into the fight with it.
class BeaconCharacterInfoCellView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<BeaconCharacterInfoCellView>& type);

    void Configure(std::shared_ptr<IMapCharacterData> character, std::optional<RegionDetails> details,
                   int64_t beaconID);
    void ToggleCombatButton(bool hidden);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStartCombat();

    Ref<Nerin::UITextView> m_nameTextView;
    std::string m_noEnemiesStringID = "ID_NO_REGION_ENEMIES";
    Ref<UIButton> m_startCombatButton;
    Ref<class ICombatGameMasterTemplates> m_combatTemplates;
    Ref<UIWindow> m_uiWindow;
    std::shared_ptr<IMapCharacterData> m_characterData;
    std::optional<RegionDetails> m_regionDetails;
    int64_t m_beaconID = 0;
};

/// One beacon: its region, its countdown, the loot it gathered and the enemy it found; collects its loot.
class ActiveBeaconDetailViewController final : public UIViewController,
                                               public ISignalListener<CombatDidJoinSignal>,
                                               public ISignalListener<CombatDidFinishSignal>,
                                               public ISignalListener<CombatDidLeaveSignal>,
                                               public ISignalListener<MapRegionDetailsDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<ActiveBeaconDetailViewController>& type);

    void Prepare(BeaconInfo beaconInfo, Callback<void()> dismissCallback = {});
    /// What the list sets when it opens or reuses the screen.
    void SetBeacon(BeaconInfo beaconInfo)
    {
        m_beaconInfo = std::move(beaconInfo);
        m_hasCollected = false;
        m_isCollecting = false;
    }
    void ConfigureViews() override;
    void Dismiss() override;

    void OnSignalFired(const CombatDidJoinSignal& signal) override;
    void OnSignalFired(const CombatDidFinishSignal& signal) override;
    void OnSignalFired(const CombatDidLeaveSignal& signal) override;
    void OnSignalFired(const MapRegionDetailsDidUpdateSignal& signal) override;

    bool IsCollecting() const { return m_isCollecting; }
    bool HasCollected() const { return m_hasCollected; }

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureCollectionState();
    void ConfigureSearchingBanners();
    void OnRegionDetails(const GetRegionDetailsResult& result);
    void ShowRegionDetails(const RegionDetails& details);
    void OnCollect();
    void OnReplace();
    void OnRemoteView();
    void SetCovered(bool isCovered);

    Ref<MapRegionDetailsManager> m_regionDetailsManager;
    Ref<BeaconsManager> m_beaconsManager;
    Ref<RemoteRegionManager> m_remoteRegionManager;
    Ref<Nerin::UITextView> m_locationTitle;
    Ref<Engine::RawImage> m_poiImage;
    Ref<Nerin::UIView> m_quoriteDepositeBadge;
    Ref<Nerin::UIView> m_emptyItemBanner;
    Ref<Nerin::UIView> m_emptyEnemyBanner;
    Ref<Nerin::UIView> m_itemCollectedBanner;
    Ref<BeaconCharacterInfoCellView> m_characterInfoCell;
    Ref<TimerView> m_timerView;
    Ref<UIButton> m_collectButton;
    Ref<UIButton> m_replaceButton;
    Ref<UIButton> m_remoteViewButton;
    Ref<MissionRewardCellView> m_rewardView;
    Ref<EnemyCharacterImageView> m_enemyIconView;
    std::string m_CollectingErrorID = "ID_BEACON_COLLECT_IN_PROGRESS_ERROR";
    Ref<UIWindow> m_uiWindow;

    std::optional<BeaconInfo> m_beaconInfo;
    std::optional<RegionDetails> m_regionDetails;
    bool m_hasCollected = false;
    bool m_isCollecting = false;
    Callback<void()> m_dismissCallback;
    std::shared_ptr<IMapCharacterData> m_character;
};

} // namespace Tavro
