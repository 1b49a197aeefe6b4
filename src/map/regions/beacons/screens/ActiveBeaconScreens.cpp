/*
 * Shows the player's beacons as a list, opens one in detail, and from there leads to collecting,
 * replacing, remote viewing or combat. List and detail screen work alike: they fill in what the
 * beacon itself tells, ask the details manager for the region, and complete the name, picture and
 * enemy when the reply comes. Replies can arrive late, so each handler first checks that the
 * region is still the one on show. ChooseBeaconEnemy decides for both which enemy a beacon has
 * found, so that the cell's icon and the detail screen agree. Signals refresh the screens after
 * inventory, region and combat changes.
 */
#include "map/regions/beacons/screens/ActiveBeaconScreens.h"

#include "account/api/ftue/IFTUEModalManager.h"
#include "account/api/ftue/PlayerTutorial.h"
#include "assets/archives/CombatArchives.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "combat/api/precombat/IPreCombatScreen.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/draw/RawImage.h"
#include "inventory/api/IInventory.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "map/avatar/PlayerAvatarPositionTracker.h"
#include "map/regions/beacons/BeaconsManager.h"
#include "map/regions/beacons/screens/ActiveBeaconReplaceScreens.h"
#include "map/regions/characters/MapCharacterData.h"
#include "map/regions/details/MapRegionDetailsManager.h"
#include "map/regions/remote/RemoteRegionManager.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/api/toasts/UIToastType.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIWindow.h"
#include "ui/views/TimerView.h"
#include "widgets/lootbox/LootBoxViewController.h"
#include "widgets/rewards/MissionRewardCellView.h"

#include <algorithm>

namespace Tavro {

namespace {

/// A part that is not shown gives up its room too, so that the region's panel closes up round what it shows.
void SetShown(const Ref<Nerin::UIView>& view, bool isShown)
{
    if (view)
        view->GetSceneObject().SetActive(isShown);
}

/// Whether a details reply is one that a beacon's view takes: it succeeded, with details of that region.
bool IsDetailsOf(const GetRegionDetailsResult& result, const std::string& regionID)
{
    // The region is compared because a view may have been given another beacon since it asked; the
    // late reply for the old one is then dropped.
    return result.DidSucceed() && result.Details && result.Details->RegionID == regionID;
}

void ShowPicture(const Ref<MapRegionDetailsManager>& details, const Object& owner, const Ref<Engine::RawImage>& image,
                 const RegionDetails& region)
{
    // The picture is an extra: without an image view or a details manager the rest of the screen
    // still works.
    if (!image || !details)
        return;
    // The image is checked again on arrival, since the view may be gone by then, and a download
    // without a picture leaves the present one in place.
    details->DownloadPOIImage(region.RegionID, region.ImageURL, {&owner, [image](const Ref<Texture>& picture) {
                                                                     if (image && picture)
                                                                         image->SetTexture(picture);
                                                                 }});
}

} // namespace

// Picks the enemy to fight at a beacon, or null when the beacon is not active or no character has
// a valid spawn. In a deposit the hardest valid one wins, elsewhere the first valid one in the
// region's order.
std::shared_ptr<IMapCharacterData> ChooseBeaconEnemy(const BeaconInfo& beacon, const RegionDetails& details)
{
    if (!beacon.IsActive())
        return nullptr;
    // A list of its own, so that the sort below does not reorder the region's details.
    std::vector<std::shared_ptr<MapCharacterData>> characters = details.GetRegionCharacters();
    if (details.RegionType() == RegionDecoratorType::QuoriteDeposit) {
        // The hardest first; those without a difficulty last, in their order.
        std::ranges::stable_sort(characters, [](const auto& a, const auto& b) {
            const auto left = a ? a->Difficulty() : std::nullopt;
            const auto right = b ? b->Difficulty() : std::nullopt;
            // True only when the left one must come first; two equal or two missing difficulties
            // give false both ways, as a sort needs. Difficulties of none, 2, 5 and 2 become 5, 2,
            // 2 and none, with the two 2s in their old order.
            return left && (!right || *left > *right);
        });
    }
    // Validity is tested after sorting, so if the hardest spawn is no longer valid, the next
    // hardest is taken.
    for (const auto& character : characters) {
        if (character && character->IsSpawnValid())
            return character;
    }
    return nullptr;
}

// Sorts a copy and leaves the given list alone. End times of 30, 10 and 20 give 10, 20, 30
// ascending and 30, 20, 10 descending; beacons that end together keep their order, and any other
// mode keeps the whole order.
std::vector<BeaconInfo> BeaconSortDropdownView::ApplySort(const std::vector<BeaconInfo>& beacons, BeaconSort mode)
{
    std::vector<BeaconInfo> sorted = beacons;
    if (mode == BeaconSort::ExpirationAsc)
        std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return a.EndTime() < b.EndTime(); });
    else if (mode == BeaconSort::ExpirationDesc)
        std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return a.EndTime() > b.EndTime(); });
    return sorted;
}

// The list's cell.

void ActiveBeaconScrollerCellView::Describe(TypeBuilder<ActiveBeaconScrollerCellView>& type)
{
    using Self = ActiveBeaconScrollerCellView;
    type.Field<&Self::m_poiNameView>()
        .Field<&Self::m_timerView>()
        .Field<&Self::m_poiImage>(Optional)
        .Field<&Self::m_viewRegionButton>(Optional)
        .Field<&Self::m_enemyIcon>()
        .Field<&Self::m_itemIcon>()
        .Field<&Self::m_searchingItemsText>()
        .Field<&Self::m_isRemoteRegionViewingEnabled>(Optional)
        .Inject(&Self::m_regionDetailsManager, Optional);
}

void ActiveBeaconScrollerCellView::Configure(const BeaconInfo& beacon)
{
    ScrollerCellViewBase::Configure(beacon);
    // The list makes its cells outside the map's container; the details cache lives on the map.
    if (!m_regionDetailsManager)
        m_regionDetailsManager = Scenes::FindComponent<MapRegionDetailsManager>();
    // Name and icons are cleared first, so that a cell given another beacon does not show the old
    // one's while the details are on their way.
    m_poiNameView->SetText("");
    for (const auto& icon : {m_enemyIcon, m_itemIcon, m_searchingItemsText})
        SetShown(icon, false);
    if (!m_regionDetailsManager)
        return;
    // Passes the cell's own stored data, set by the base class above, and not the parameter, whose
    // lifetime belongs to the caller.
    m_regionDetailsManager->GetRegionDetails(&Data(), {this, &ActiveBeaconScrollerCellView::OnRegionDetails});
    m_timerView->Configure(beacon.EndTime());
}

void ActiveBeaconScrollerCellView::OnRegionDetails(const GetRegionDetailsResult& result)
{
    // On a failed or outdated reply the cell keeps its blank name and hidden icons.
    if (!IsDetailsOf(result, Data().RegionID()))
        return;
    m_regionDetails = result.Details;
    m_poiNameView->SetText(m_regionDetails->Name);
    ShowPicture(m_regionDetailsManager, *this, m_poiImage, *m_regionDetails);
    ConfigureIcons(*m_regionDetails);
}

// Enemy and item icons are independent and may both show. The searching text appears only when
// there is neither: rewards without an enemy show just the item icon, and an active beacon that
// has found nothing shows just the text.
void ActiveBeaconScrollerCellView::ConfigureIcons(const RegionDetails& details)
{
    const bool hasEnemy = ChooseBeaconEnemy(Data(), details) != nullptr;
    SetShown(m_enemyIcon, hasEnemy);
    SetShown(m_itemIcon, Data().CanCollectRewards());
    SetShown(m_searchingItemsText, !Data().CanCollectRewards() && !hasEnemy);
}

void ActiveBeaconScrollerCellView::OnRegionDetailsUpdated(const RegionDetails& details)
{
    // The update goes to all cells, so each one picks out its own region. Only the icons are
    // refreshed; name and picture stay as the first reply set them.
    if (details.RegionID == Data().RegionID())
        ConfigureIcons(details);
}

void ActiveBeaconScrollerCellView::OnUpdate()
{
    // Checked on every update and not just in Configure, so that the button goes away when the
    // beacon stops being active while the list is open.
    if (m_isRemoteRegionViewingEnabled && !Data().RegionID().empty())
        SetShown(m_viewRegionButton, Data().IsActive());
}

void ActiveBeaconScrollView::Describe(TypeBuilder<ActiveBeaconScrollView>& type)
{
    type.Field<&ActiveBeaconScrollView::m_cellViewPrefab>();
}

Ref<ActiveBeaconScrollView::Cell> ActiveBeaconScrollView::GetPrefabForData(const BeaconInfo&)
{
    // All beacons share one kind of cell, so the data does not matter here.
    return m_cellViewPrefab;
}

// The list.

void ActiveBeaconsViewController::Describe(TypeBuilder<ActiveBeaconsViewController>& type)
{
    using Self = ActiveBeaconsViewController;
    type.Field<&Self::m_scrollView>()
        .Field<&Self::m_collectButton>()
        .Field<&Self::m_emptyListView>()
        .Field<&Self::m_infoButton>(Optional)
        .Field<&Self::m_detailPanelPoiImage>(Optional)
        .Field<&Self::m_detailPanelCurrentLocationText>()
        .Field<&Self::m_detailPanelTimerView>()
        .Field<&Self::m_detailsBeaconImage>()
        .Field<&Self::m_sortDropdown>(Optional)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_beaconsManager)
        .Inject(&Self::m_playerPositionTracker)
        .Inject(&Self::m_ftueModalManager, Optional)
        .Inject(&Self::m_regionDetailsManager);
}

void ActiveBeaconsViewController::ViewWillLoad()
{
    // Every handler added here has its counterpart in ViewWillUnload; a new one must be added in
    // both, or a second load would make it run twice.
    UIViewController::ViewWillLoad();
    m_collectButton->OnTap() += {this, &ActiveBeaconsViewController::OnCollectAll};
    m_scrollView->OnCellTapped += {this, &ActiveBeaconsViewController::OnBeaconTapped};
    if (m_infoButton)
        m_infoButton->OnTap() += {this, &ActiveBeaconsViewController::OnInfo};
    if (m_sortDropdown)
        m_sortDropdown->OnSortModeChanged += {this, &ActiveBeaconsViewController::OnSortChanged};
}

void ActiveBeaconsViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_collectButton->OnTap().RemoveAllOf(*this);
    m_scrollView->OnCellTapped.RemoveAllOf(*this);
    if (m_infoButton)
        m_infoButton->OnTap().RemoveAllOf(*this);
    if (m_sortDropdown)
        m_sortDropdown->OnSortModeChanged.RemoveAllOf(*this);
}

void ActiveBeaconsViewController::OnInfo()
{
    // The beacons' tip, also when the player has seen it before.
    if (m_ftueModalManager)
        m_ftueModalManager->ShowJIT(PlayerTutorialType::FirstBeaconsInteraction, {}, this);
}

// The order matters: the first call fills the list that the second searches for the current
// region's beacon, and the details reply asked for by the third reads that beacon for its timer.
void ActiveBeaconsViewController::ConfigureViews()
{
    ConfigureBeacons();
    ConfigureCurrentBeacon();
    RequestCurrentRegionDetails();
}

bool ActiveBeaconsViewController::IsCurrentRegion(const std::string& regionID) const
{
    const auto& current = m_playerPositionTracker->CurrentRegionID();
    // False while the player's region is unknown, so no beacon is then taken for the current one.
    return current && *current == regionID;
}

void ActiveBeaconsViewController::ConfigureBeacons()
{
    m_beacons.clear();
    bool hasLoot = false;
    for (const auto& [id, beacon] : m_inventory->Beacons()) {
        // A beacon that has run out stays listed as long as its rewards wait; one that is neither
        // active nor holding rewards is left out.
        if (beacon.IsActive() || beacon.CanCollectRewards())
            m_beacons.push_back(beacon);
        if (IsCurrentRegion(beacon.RegionID())) {
            m_beaconInCurrentregion = beacon;
            SetShown(m_detailsBeaconImage, true);
        }
        hasLoot = hasLoot || beacon.CanCollectRewards();
    }
    // The dropdown is optional; without it the beacons stay in the inventory's order. m_beacons
    // itself is not sorted either way.
    m_scrollView->SetData(m_sortDropdown ? m_sortDropdown->ApplySort(m_beacons) : m_beacons);
    // One beacon with rewards is enough to enable collecting all.
    m_collectButton->SetInteractable(hasLoot);
    SetShown(m_emptyListView, m_beacons.empty());
}

void ActiveBeaconsViewController::ConfigureCurrentBeacon()
{
    // Cleared before the search, so that walking out of a region with a beacon does not leave that
    // beacon on the panel.
    m_beaconInCurrentregion.reset();
    const auto found = std::ranges::find_if(m_beacons, [this](const auto& b) { return IsCurrentRegion(b.RegionID()); });
    if (found != m_beacons.end())
        m_beaconInCurrentregion = *found;
    SetShown(m_detailsBeaconImage, m_beaconInCurrentregion.has_value());
}

void ActiveBeaconsViewController::RequestCurrentRegionDetails()
{
    const auto& current = m_playerPositionTracker->CurrentRegionID();
    // With no region under the player nothing is asked for, and the panel keeps what it shows.
    if (current && !current->empty())
        m_regionDetailsManager->GetRegionDetails(*current,
                                                 {this, &ActiveBeaconsViewController::OnCurrentRegionDetails});
}

void ActiveBeaconsViewController::OnCurrentRegionDetails(const GetRegionDetailsResult& result)
{
    // The player may have walked on while the request was under way; details of a region already
    // left are dropped.
    if (!result.DidSucceed() || !result.Details || !IsCurrentRegion(result.Details->RegionID))
        return;
    m_regionDetails = result.Details;
    m_detailPanelCurrentLocationText->SetText(m_regionDetails->Name);
    ShowPicture(m_regionDetailsManager, *this, m_detailPanelPoiImage, *m_regionDetails);
    // The timer is shown only when the region has a listed beacon, and only then is there an end
    // time to give it.
    SetShown(m_detailPanelTimerView, m_beaconInCurrentregion.has_value());
    if (m_beaconInCurrentregion)
        m_detailPanelTimerView->Configure(m_beaconInCurrentregion->EndTime());
}

void ActiveBeaconsViewController::OnSignalFired(const BeaconsInventoryDidUpdateSignal&)
{
    ConfigureBeacons();
}

void ActiveBeaconsViewController::OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal)
{
    if (!m_regionDetails || signal.RegionID == m_regionDetails->RegionID)
        return;
    // The beacon is looked up before the details are requested, because the reply handler reads it
    // to set the timer.
    ConfigureCurrentBeacon();
    RequestCurrentRegionDetails();
}

void ActiveBeaconsViewController::OnSignalFired(const MapRegionDetailsDidUpdateSignal& signal)
{
    // The cells are looked up at each signal, since the scroll view makes them and this controller
    // keeps no list of them.
    for (const Ref<ActiveBeaconScrollerCellView>& cell :
         GetSceneObject().GetComponentsInChildren<ActiveBeaconScrollerCellView>()) {
        if (cell)
            cell->OnRegionDetailsUpdated(signal.RegionDetails);
    }
}

void ActiveBeaconsViewController::OnBeaconTapped(const BeaconInfo& beacon)
{
    // A detail screen that is still held is used again for the tapped beacon, so that a second one
    // is not stacked on top.
    if (!m_detailsModal)
        m_detailsModal = Window()->PresentFrom<ActiveBeaconDetailViewController>(*this, true);
    if (!m_detailsModal)
        return;
    // The beacon has to be set first, since ConfigureViews returns without doing anything when
    // there is none.
    m_detailsModal->SetBeacon(beacon);
    m_detailsModal->ConfigureViews();
}

void ActiveBeaconsViewController::OnCollectAll()
{
    // Switched off before the request goes out, so that a second tap does not send another.
    // ConfigureBeacons sets the button again from the inventory.
    m_collectButton->SetInteractable(false);
    m_beaconsManager->CollectAllBeaconRewards(
        {this, [this](const CollectBeaconRewardsResult& result) {
             // No loot box opens on failure; the service has already logged the status.
             if (!result.DidSucceed())
                 return;
             const LootBoxViewControllerOptions options(result.Rewards, LootBoxID(LootBoxType::Beacon), {},
                                                        std::nullopt, LootBoxRewardType::Beacons);
             // The options are captured by value, because the screen may be prepared after this
             // reply handler has returned.
             Present<LootBoxViewController>(true,
                                            {this, [options](LootBoxViewController& box) { box.Prepare(options); }});
         }});
}

// The enemy's cell.

void BeaconCharacterInfoCellView::Describe(TypeBuilder<BeaconCharacterInfoCellView>& type)
{
    using Self = BeaconCharacterInfoCellView;
    type.Field<&Self::m_nameTextView>()
        .Field<&Self::m_noEnemiesStringID>(Optional)
        .Field<&Self::m_startCombatButton>()
        .Inject(&Self::m_combatTemplates)
        .Inject(&Self::m_uiWindow);
}

// Takes the enemy together with its region and beacon, which are kept for the moment the player
// starts the combat. A null character is a valid input: the cell then shows the text for no
// enemies and hides the combat button.
void BeaconCharacterInfoCellView::Configure(std::shared_ptr<IMapCharacterData> character,
                                            std::optional<RegionDetails> details, int64_t beaconID)
{
    m_characterData = std::move(character);
    m_regionDetails = std::move(details);
    m_beaconID = beaconID;
    if (!m_characterData)
        m_nameTextView->SetText(Localized(m_noEnemiesStringID));
    else if (const CombatCharacter* combat = m_combatTemplates->TryGetCharacter(m_characterData->Character()))
        m_nameTextView->SetText(combat->DisplayName);
    ToggleCombatButton(!m_characterData);
}

void BeaconCharacterInfoCellView::ToggleCombatButton(bool hidden)
{
    m_startCombatButton->SetHidden(hidden);
}

void BeaconCharacterInfoCellView::OnEnable()
{
    Nerin::UIView::OnEnable();
    // Paired with the removal in OnDisable, so that enabling the cell again does not open the
    // combat screen twice for one tap.
    m_startCombatButton->OnTap() += {this, &BeaconCharacterInfoCellView::OnStartCombat};
}

void BeaconCharacterInfoCellView::OnDisable()
{
    Nerin::UIView::OnDisable();
    if (m_startCombatButton)
        m_startCombatButton->OnTap().RemoveAllOf(*this);
}

void BeaconCharacterInfoCellView::OnStartCombat()
{
    // Without an enemy there is nothing to prepare the combat screen with, even if a tap should
    // get through.
    if (!m_characterData)
        return;
    // The beacon's ID goes along with the enemy and the region, so that the combat screen knows
    // which beacon the fight belongs to. The members are read when the screen is prepared, not
    // when the button is tapped.
    m_uiWindow->Present<IPreCombatScreen>(true, {this, [this](IPreCombatScreen& screen) {
                                                     screen.Prepare(m_characterData, true, m_regionDetails, m_beaconID);
                                                 }});
}

// The detail screen.

void ActiveBeaconDetailViewController::Describe(TypeBuilder<ActiveBeaconDetailViewController>& type)
{
    using Self = ActiveBeaconDetailViewController;
    type.Field<&Self::m_locationTitle>()
        .Field<&Self::m_poiImage>(Optional)
        .Field<&Self::m_quoriteDepositeBadge>()
        .Field<&Self::m_emptyItemBanner>()
        .Field<&Self::m_emptyEnemyBanner>()
        .Field<&Self::m_itemCollectedBanner>()
        .Field<&Self::m_characterInfoCell>()
        .Field<&Self::m_timerView>()
        .Field<&Self::m_collectButton>()
        .Field<&Self::m_replaceButton>(Optional)
        .Field<&Self::m_remoteViewButton>(Optional)
        .Field<&Self::m_rewardView>()
        .Field<&Self::m_enemyIconView>()
        .Field<&Self::m_CollectingErrorID>(Optional)
        .Inject(&Self::m_regionDetailsManager)
        .Inject(&Self::m_beaconsManager)
        .Inject(&Self::m_remoteRegionManager, Optional)
        .Inject(&Self::m_uiWindow);
}

void ActiveBeaconDetailViewController::Prepare(BeaconInfo beaconInfo, Callback<void()> dismissCallback)
{
    // Beacon and callback are stored before the views are configured, since ConfigureViews works
    // from the stored beacon.
    SetBeacon(std::move(beaconInfo));
    m_dismissCallback = std::move(dismissCallback);
    ConfigureViews();
}

void ActiveBeaconDetailViewController::Dismiss()
{
    // The base class dismisses the screen first, so the callback finds it already dismissed. A
    // screen opened from the list gets its beacon through SetBeacon and has no callback to run.
    UIViewController::Dismiss();
    if (m_dismissCallback)
        m_dismissCallback();
}

void ActiveBeaconDetailViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_quoriteDepositeBadge->SetHidden(true); // Until the region's details say it is a deposit.
    m_collectButton->OnTap() += {this, &ActiveBeaconDetailViewController::OnCollect};
    if (m_replaceButton)
        m_replaceButton->OnTap() += {this, &ActiveBeaconDetailViewController::OnReplace};
    if (m_remoteViewButton)
        m_remoteViewButton->OnTap() += {this, &ActiveBeaconDetailViewController::OnRemoteView};
}

void ActiveBeaconDetailViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_collectButton->OnTap().RemoveAllOf(*this);
    if (m_replaceButton)
        m_replaceButton->OnTap().RemoveAllOf(*this);
    if (m_remoteViewButton)
        m_remoteViewButton->OnTap().RemoveAllOf(*this);
}

void ActiveBeaconDetailViewController::OnRemoteView()
{
    // Does nothing until the region's details have arrived, since the remote view starts from
    // them, or where no remote region manager is bound.
    if (m_regionDetails && m_remoteRegionManager)
        m_remoteRegionManager->StartRemoteView(*m_regionDetails);
}

void ActiveBeaconDetailViewController::OnReplace()
{
    if (!m_beaconInfo)
        return;
    // A copy for the callback, so that the replace screen gets the beacon that was tapped for even
    // if this screen is given another one meanwhile.
    const BeaconInfo beacon = *m_beaconInfo;
    m_uiWindow->Present<ActiveBeaconReplaceModalViewController>(
        true, {this, [beacon](ActiveBeaconReplaceModalViewController& screen) {
                   // Set before configuring, in the same order as that screen's own Prepare.
                   screen.SetBeacon(beacon);
                   screen.ConfigureViews();
               }});
}

// Shows a beacon in two steps: timer, rewards and banners at once from the beacon itself, then
// name, enemy and picture when the region's details arrive in OnRegionDetails.
void ActiveBeaconDetailViewController::ConfigureViews()
{
    if (!m_beaconInfo)
        return;
    m_locationTitle->SetText("");
    // The old enemy and region are dropped before the request, so that the remote view and the
    // banners do not work with those of the beacon shown before.
    m_character = nullptr;
    m_regionDetails.reset();
    m_regionDetailsManager->GetRegionDetails(&*m_beaconInfo,
                                             {this, &ActiveBeaconDetailViewController::OnRegionDetails});
    m_timerView->Configure(m_beaconInfo->EndTime());
    const bool hasLoot = m_beaconInfo->CanCollectRewards();
    m_rewardView->SetHidden(!hasLoot);
    // Only the first reward is shown. Taking it relies on CanCollectRewards being true only for a
    // beacon with at least one reward; on an empty list front() would be undefined.
    if (hasLoot)
        m_rewardView->ConfigureView(m_beaconInfo->Rewards().front());
    ConfigureCollectionState();
    ConfigureSearchingBanners();
}

// With rewards waiting, the collect button shows and the collected banner is hidden; once
// m_hasCollected is set the two change places. With no rewards and nothing collected both are
// hidden, and the empty item banner takes over.
void ActiveBeaconDetailViewController::ConfigureCollectionState()
{
    const bool hasLoot = m_beaconInfo && m_beaconInfo->CanCollectRewards();
    m_collectButton->SetHidden(!(hasLoot && !m_hasCollected));
    m_itemCollectedBanner->SetHidden(!m_hasCollected);
}

void ActiveBeaconDetailViewController::ConfigureSearchingBanners()
{
    const bool hasLoot = m_beaconInfo && m_beaconInfo->CanCollectRewards();
    // Shown only while there is nothing to collect and nothing has been collected, so it does not
    // appear together with the collect button or the collected banner.
    m_emptyItemBanner->SetHidden(!(!hasLoot && !m_hasCollected));
    // The banner for no enemy and the two enemy views are opposites that follow m_character, so
    // this method has to run again after each change of it.
    m_emptyEnemyBanner->SetHidden(m_character != nullptr);
    m_characterInfoCell->SetHidden(m_character == nullptr);
    m_enemyIconView->SetHidden(m_character == nullptr);
}

void ActiveBeaconDetailViewController::OnRegionDetails(const GetRegionDetailsResult& result)
{
    // The screen may show another beacon by the time the reply comes; such a reply is dropped, as
    // is a failed one.
    if (!m_beaconInfo || !IsDetailsOf(result, m_beaconInfo->RegionID()))
        return;
    m_regionDetails = result.Details;
    ShowRegionDetails(*m_regionDetails);
    // The picture is fetched here only. A later details signal goes through ShowRegionDetails
    // alone and does not download it again.
    ShowPicture(m_regionDetailsManager, *this, m_poiImage, *m_regionDetails);
}

// Expects m_beaconInfo to be set, which both callers check first. Fills in the name, the deposit
// badge and the enemy, for the first reply and for later updates alike.
void ActiveBeaconDetailViewController::ShowRegionDetails(const RegionDetails& details)
{
    if (details.RegionType() == RegionDecoratorType::QuoriteDeposit)
        m_quoriteDepositeBadge->SetHidden(false);
    m_locationTitle->SetText(details.Name);
    if (m_beaconInfo->IsActive())
        m_character = ChooseBeaconEnemy(*m_beaconInfo, details);
    m_characterInfoCell->Configure(m_character, details, m_beaconInfo->BeaconID());
    // An empty sprite takes the old picture away, so that no former enemy is left in the icon.
    if (m_character)
        m_enemyIconView->SetImage(m_character->Character());
    else
        m_enemyIconView->SetImage(Ref<Sprite>());
    m_characterInfoCell->ToggleCombatButton(m_character == nullptr);
    // Comes last because the banners depend on the enemy chosen above.
    ConfigureSearchingBanners();
}

void ActiveBeaconDetailViewController::OnSignalFired(const MapRegionDetailsDidUpdateSignal& signal)
{
    // The signal reports any region's details, so those of other regions are ignored.
    if (!m_beaconInfo || signal.RegionDetails.RegionID != m_beaconInfo->RegionID())
        return;
    m_regionDetails = signal.RegionDetails;
    ShowRegionDetails(*m_regionDetails);
}

void ActiveBeaconDetailViewController::OnCollect()
{
    if (!m_beaconInfo)
        return;
    if (m_isCollecting) {
        m_signalBus->Fire(ShowUIToastSignal{Localized(m_CollectingErrorID), UIToastType::Error, false});
        return;
    }
    m_beaconsManager->CollectBeaconRewards(
        m_beaconInfo->BeaconID(),
        {this, [this](const CollectBeaconRewardsResult& result) {
             // On failure the screen stays as it was, with the collect button still there for
             // another try.
             if (!result.DidSucceed()) {
                 LogError("Collecting from beacon failed! ");
                 return;
             }
             m_isCollecting = true;
             // The state changes in the callback given to the loot box, not when the reply comes.
             // Until that callback runs, the collect button stays visible; afterwards the
             // collected banner replaces it.
             const LootBoxViewControllerOptions options(result.Rewards, LootBoxID(LootBoxType::Beacon),
                                                        {this,
                                                         [this] {
                                                             m_hasCollected = true;
                                                             m_isCollecting = false;
                                                             ConfigureCollectionState();
                                                         }},
                                                        std::nullopt, LootBoxRewardType::Beacons);
             m_uiWindow->Present<LootBoxViewController>(
                 true, {this, [options](LootBoxViewController& box) { box.Prepare(options); }});
         }});
}

// Takes the screen out of the way during combat without dismissing it, so that the beacon, its
// enemy and the collected state are still there afterwards.
void ActiveBeaconDetailViewController::SetCovered(bool isCovered)
{
    // The group is added on first use if the screen has none, so the reference is valid from here
    // on.
    CanvasGroup& group = *GetSceneObject().GetOrAddComponent<CanvasGroup>();
    group.SetInteractable(!isCovered);
    group.SetBlocksInput(!isCovered);
    if (isCovered)
        Hide(true);
    else
        Show(true);
}

void ActiveBeaconDetailViewController::OnSignalFired(const CombatDidJoinSignal&)
{
    // Joining a combat covers this screen, whichever way the combat was started.
    SetCovered(true);
}

void ActiveBeaconDetailViewController::OnSignalFired(const CombatDidFinishSignal&)
{
    SetCovered(false);
}

void ActiveBeaconDetailViewController::OnSignalFired(const CombatDidLeaveSignal&)
{
    // Finishing and leaving both uncover the screen. When both signals come, the second sets the
    // same state again.
    SetCovered(false);
}

} // namespace Tavro
