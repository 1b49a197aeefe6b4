#pragma once

#include "inventory/InventorySettings.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/screens/InventoryItemCellInfo.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "signals/SettingsSignals.h"
#include "store/api/ShopSignals.h"
#include "ui/navigation/BaseNavigationViewController.h"

namespace Tavro {

class AudioAssetManager;
class IGiftingManager;
class IGlobalGameFeatureGateSettings;
class IInventory;
class IPlayerManager;
class IShopManager;
class ICharacterModItemTemplates;
class InventoryScrollView;
class UIButton;
class UIDropdownView;
class UILocalizedTextView;
struct GetSendOnlyGiftDisplayInfoResult;

/// One tab of the inventory: the navigation bar's data and what the tab lists.
struct InventoryNavigationData {
    static void Describe(TypeBuilder<InventoryNavigationData>& type);

    int MenuIndex = 0;
    std::string MenuName; ///< String ids, as is the description.
    std::string MenuDescription;
    InventoryFilterMode FilterMode = InventoryFilterMode::All;
};

/// The badge condition of a tab's first cell.
struct ItemToRedDotProvider {
    static void Describe(TypeBuilder<ItemToRedDotProvider>& type);

    InventoryFilterMode Filter = InventoryFilterMode::None;
    Ref<RedDotConditionProvider> Provider;
};

/// How the inventory lets a caller pick cells; every field has its default.
struct InventorySelectionConfiguration {
    bool Enabled() const { return m_enabled.value_or(true); }
    InventoryFilterMode FilterMode() const { return m_filterMode.value_or(InventoryFilterMode::All); }
    int32_t SelectionAmount() const { return m_selectionAmount.value_or(1); }
    bool ShouldConfirm() const { return m_shouldConfirm.value_or(true); }

    std::optional<bool> m_enabled;
    std::optional<InventoryFilterMode> m_filterMode;
    std::optional<int32_t> m_selectionAmount;
    std::optional<bool> m_shouldConfirm;
    Callback<void(const std::vector<int>&)> OnSelect;
};

/// The player's inventory: a grid of what the player owns, split into tabs and sorted. A tap opens the details of
/// that kind of possession. It changes nothing itself, and rebuilds its grid once a frame when something changed.
class InventoryViewController final : public UIViewController,
                                      public ISignalListener<ItemRecordDidUpdateSignal>,
                                      public ISignalListener<SendOnlyGiftsDidUpdateSignal>,
                                      public ISignalListener<CharacterModItemEquipmentDidChangeSignal>,
                                      public ISignalListener<RelicItemRecordDidUpdateSignal>,
                                      public ISignalListener<RelicUnlockerRecordDidUpdateSignal>,
                                      public ISignalListener<RelicItemDidGetUsedSignal>,
                                      public ISignalListener<RelicItemDidGetRemovedSignal>,
                                      public ISignalListener<RelicItemProgressDetailsDidGetSignal>,
                                      public ISignalListener<RelicItemDidEquipToUnlockerSignal>,
                                      public ISignalListener<ShopBalancesDidUpdateSignal>,
                                      public ISignalListener<GlobalFeatureGateSettingsDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<InventoryViewController>& type);

    void Prepare(InventorySelectionConfiguration configuration) { m_selectionConfiguration = std::move(configuration); }
    /// Rebuilds the grid now.
    void UpdateItemCells();
    void OnCellTapped(const InventoryItemCellInfo& info);
    void OnDidTapNavigationIcon(int index);
    void OnSortDidSelect(int index);
    void OnTabDidSelect(int index);
    void OnItemDidSelect(int index, Callback<> onPresent);
    void OnConfirmDidTap();

    void OnSignalFired(const ItemRecordDidUpdateSignal&) override { MarkDirty(); }
    void OnSignalFired(const SendOnlyGiftsDidUpdateSignal&) override { MarkDirty(); }
    void OnSignalFired(const CharacterModItemEquipmentDidChangeSignal&) override { MarkDirty(); }
    void OnSignalFired(const RelicItemRecordDidUpdateSignal&) override { MarkDirty(); }
    // The grid lists the unlockers too, so one that arrives must show without waiting for another change.
    void OnSignalFired(const RelicUnlockerRecordDidUpdateSignal&) override { MarkDirty(); }
    void OnSignalFired(const RelicItemDidGetUsedSignal&) override { MarkDirty(); }
    void OnSignalFired(const RelicItemDidGetRemovedSignal&) override { MarkDirty(); }
    void OnSignalFired(const RelicItemProgressDetailsDidGetSignal&) override { MarkDirty(); }
    void OnSignalFired(const RelicItemDidEquipToUnlockerSignal&) override { MarkDirty(); }
    void OnSignalFired(const ShopBalancesDidUpdateSignal&) override { MarkDirty(); }
    void OnSignalFired(const GlobalFeatureGateSettingsDidUpdateSignal& signal) override;

    /// What the grid shows, in order.
    const std::vector<InventoryItemCellInfo>& Cells() const;

private:
    using CellList = std::vector<InventoryItemCellInfo>;

    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnLateUpdate() override;

    // A burst of changes, such as a whole delta, rebuilds the grid once.
    void MarkDirty() { m_isDirty = true; }
    void Refresh();
    void ShowCells(CellList cells, bool isEmpty);
    CellList BuildGenericList(const std::vector<std::shared_ptr<IItemInventoryRecord>>& records) const;
    CellList BuildFullList() const;
    CellList BuildCoresList() const;
    void AddRelicUnlockerCells(CellList& cells) const;
    void BuildGiftsList();
    void OnGiftsDisplayInfo(const GetSendOnlyGiftDisplayInfoResult& result);
    InventorySortMode SortMode() const;
    Ref<RedDotConditionProvider> ProviderFor(InventoryFilterMode filter) const;
    void PresentFor(const InventoryItemCellInfo& info);
    void OnGiftsAction();
    void UpdateConfirmButton();
    NavigationUIData NavigationDataOf(int tab);

    std::vector<InventoryNavigationData> m_tabs;
    std::vector<ItemToRedDotProvider> m_redDotProviders;
    Ref<RedDotConditionProvider> m_boostCoreFragmentRedDotProvider;
    Ref<GenericNavigationViewController> m_navigationBar;
    Ref<UIDropdownView> m_sortDropdown;
    Ref<UIButton> m_confirmButton;
    Ref<UILocalizedTextView> m_emptyListText;
    Ref<InventoryScrollView> m_scrollView;

    Ref<IInventory> m_inventory;
    Ref<InventorySettings> m_settings;
    Ref<IShopManager> m_shopManager;
    Ref<IGiftingManager> m_giftingManager;
    Ref<ICharacterModItemTemplates> m_modItemTemplates;
    Ref<IPlayerManager> m_playerManager;
    Ref<IGlobalGameFeatureGateSettings> m_featureGates;
    Ref<AudioAssetManager> m_audioAssetManager;

    OrderedMap<int32_t, ItemToRedDotProvider> m_providersByFilter;
    int m_selectedTab = 0;
    InventoryFilterMode m_selectedFilterMode = InventoryFilterMode::None;
    std::optional<InventorySelectionConfiguration> m_selectionConfiguration;
    std::vector<int> m_selectedIndexes;
    bool m_isDirty = false;
    int m_giftsRequest = 0; ///< Only the latest gifts answer is shown.
};

} // namespace Tavro
