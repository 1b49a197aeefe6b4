/*
 * Declares the shop screen, which keeps the rows of the selected tab and answers two store
 * signals: one changes the balance text, the other rebuilds the rows. Views and services are bound
 * through Describe, so the Refs below are empty until the engine has filled them.
 */
#pragma once

#include "engine/routine/Task.h"
#include "signals/ISignalListener.h"
#include "store/api/IStoreScreens.h"
#include "store/api/ShopSignals.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IItemGameMasterTemplates;
class InventoryItemIconAssetArchive;
class ShopItemCell;
class ShopManager;
class Spinner;
class UITabsView;
class UIViewAssetArchive;

/// The shop, with two tabs: "Items", bought with Rereviv, and "Rereviv", bought with money in the phone's store.
class ShopViewController final : public UIViewController,
                                 public IShopScreen,
                                 public ISignalListener<ShopBalancesDidUpdateSignal>,
                                 public ISignalListener<ShopDidUpdateSignal> {
public:
    // These indices are positions in the list given to SetTabs in ConfigureViews; change them
    // together.
    static constexpr int ITEMS_TAB = 0;
    static constexpr int REREVIV_TAB = 1;

    static void Describe(TypeBuilder<ShopViewController>& type);

    void OnSignalFired(const ShopBalancesDidUpdateSignal& signal) override;
    void OnSignalFired(const ShopDidUpdateSignal& signal) override;
    void BackDismiss() override;

    // The vector is cleared and refilled on each rebuild, so do not hold an iterator into it
    // across a tab change or a store update.
    const std::vector<Ref<ShopItemCell>>& Cells() const { return m_cells; }

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void ShopTabChanged(int index);
    void GenerateCells();
    void ResetCells();
    void FillVendorCell(ShopItemCell& cell, const std::string& sku);
    void FillPremiumCurrencyCell(ShopItemCell& cell, const std::string& sku);
    // Takes both arguments by value because the coroutine outlives the call: a reference to the
    // caller's local id would dangle while the archive is loading.
    Task<> LoadIcon(Ref<ShopItemCell> cell, std::string iconId);
    void OnPurchaseTapped(Ref<ShopItemCell> cell);
    void OnPurchaseConfirmed(Ref<ShopItemCell> cell, Ref<UIViewController> modal);

    Ref<RectTransform> m_listRootRectTransform;
    Ref<Nerin::UITextView> m_balanceText;
    Ref<UITabsView> m_tabsView;
    Ref<Spinner> m_spinner;
    Ref<ShopManager> m_shopManager;
    Ref<UIViewAssetArchive> m_uiViewAssetArchive;
    Ref<IItemGameMasterTemplates> m_itemTemplates;
    Ref<InventoryItemIconAssetArchive> m_iconAssetArchive;
    std::vector<Ref<ShopItemCell>> m_cells;
    /// Set only while a confirmation is handled; the back key is free while the purchase itself is under way.
    bool m_purchaseInProgress = false;
};

} // namespace Tavro
