/*
 * Declares a screen whose currency, text and icon are set by ID, so the same code can list packs
 * of another currency.
 */
#pragma once

#include "engine/routine/Task.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

class InventoryItemIconAssetArchive;
class ShopItemCell;
class ShopManager;

/// The packs of Rereviv that the phone's store sells.
class OutOfRerevivViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<OutOfRerevivViewController>& type);

    const std::vector<Ref<ShopItemCell>>& Items() const { return m_items; }

private:
    void ConfigureViews() override;
    // Takes the cell by value, so that the coroutine keeps its own reference while it waits.
    Task<> LoadIcon(Ref<ShopItemCell> cell);
    void OnPurchaseTapped(const std::string& sku);

    Ref<ShopItemCell> m_itemCellPrefab;
    Ref<RectTransform> m_itemParentTransform;
    // Looked up in each item's VirtualCurrencyGranted.
    std::string m_currencyID = "DERADO";
    std::string m_currencyTextID = "ID_SHOP_PREMIUM_CURRENCY_ITEM";
    std::string m_currencyIconID = "ID_ITEM_NAME_REREVIV";
    Ref<InventoryItemIconAssetArchive> m_itemIconAssetArchive;
    Ref<ShopManager> m_shopManager;
    // Rows in the order in which VendorItems gave them.
    std::vector<Ref<ShopItemCell>> m_items;
};

} // namespace Tavro
