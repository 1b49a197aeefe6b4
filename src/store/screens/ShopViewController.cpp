/*
 * Builds the shop's list of rows for the selected tab and carries a tap on a row through to a
 * purchase. A store update or a tab change throws all rows away and makes new ones from the shop
 * manager's item maps, so a row can vanish while its icon loads or its confirmation is open; the
 * later steps test their cell for that reason. A tap presents the modal, the modal's callback
 * checks that the player can pay, and then the shop manager buys by SKU.
 */
#include "store/screens/ShopViewController.h"

#include "assets/archives/IconArchives.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "inventory/api/items/IItemGameMasterTemplates.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "store/ShopManager.h"
#include "store/screens/ShopItemCell.h"
#include "store/screens/ShopPurchaseConfirmationModal.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UITemplateArchives.h"
#include "ui/tabs/UITabsView.h"
#include "ui/views/Spinner.h"

namespace Tavro {

using Veltrix::Platform::InAppPurchases::PurchaseResult;
using Currency = IShopManager::Currency;

void ShopViewController::Describe(TypeBuilder<ShopViewController>& type)
{
    using Self = ShopViewController;
    type.Field<&Self::m_listRootRectTransform>()
        .Field<&Self::m_balanceText>()
        .Field<&Self::m_tabsView>()
        .Field<&Self::m_spinner>()
        .Inject(&Self::m_shopManager)
        .Inject(&Self::m_uiViewAssetArchive)
        .Inject(&Self::m_itemTemplates)
        .Inject(&Self::m_iconAssetArchive);
}

void ShopViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_tabsView->OnSelect += {this, &ShopViewController::ShopTabChanged};
}

void ShopViewController::ViewWillUnload()
{
    // Undoes the subscription made in ViewWillLoad. The two must stay paired, or a reloaded view
    // would rebuild its rows twice for one tab change.
    m_tabsView->OnSelect -= {this, &ShopViewController::ShopTabChanged};
    UIViewController::ViewWillUnload();
}

void ShopViewController::ConfigureViews()
{
    // The order must match ITEMS_TAB (0) and REREVIV_TAB (1), since GenerateCells decides by index
    // and not by label.
    m_tabsView->SetTabs({"Items", "Rereviv"});
    m_shopManager->RefreshStore(true);
}

void ShopViewController::OnSignalFired(const ShopBalancesDidUpdateSignal& signal)
{
    // A balance missing from the signal is shown as zero: "Balance: 0 Rereviv".
    const int32_t* rereviv = signal.Balances.TryGet(Currency::REREVIV);
    m_balanceText->SetText(Text::Format("Balance: {0} Rereviv", rereviv ? *rereviv : 0));
}

void ShopViewController::OnSignalFired(const ShopDidUpdateSignal&)
{
    m_spinner->Hide();
    GenerateCells();
}

void ShopViewController::ShopTabChanged(int)
{
    // The index passed in is ignored. GenerateCells asks the tabs view for its selection, which
    // therefore has to be current when OnSelect is raised.
    GenerateCells();
}

void ShopViewController::BackDismiss()
{
    if (m_purchaseInProgress)
        return;
    UIViewController::BackDismiss();
}

void ShopViewController::ResetCells()
{
    // Also picks up cells that sit under the list root without being recorded in m_cells, such as
    // any placed there in the scene.
    for (const Ref<ShopItemCell>& cell : m_listRootRectTransform->GetComponentsInChildren<ShopItemCell>(true))
        m_cells.push_back(cell);
    for (const Ref<ShopItemCell>& cell : m_cells) {
        if (cell)
            Destroy(cell->GetSceneObject());
    }
    m_cells.clear();
}

void ShopViewController::GenerateCells()
{
    ResetCells();
    const Ref<ShopItemCell> prefab =
        m_uiViewAssetArchive->TryGetViewController(TypeOf<ShopItemCell>()).As<ShopItemCell>();
    // The old rows are already gone here, so a missing prefab leaves an empty list.
    if (!prefab)
        return;
    const bool isRerevivTab = m_tabsView->SelectedIndex() == REREVIV_TAB;
    // Vendor items are Rereviv sold for real money; "premium currency items" are goods paid for
    // with Rereviv, not packs of it. Any index other than 1 shows those goods.
    const ShopManager::ItemMap& items =
        isRerevivTab ? m_shopManager->VendorItems() : m_shopManager->PremiumCurrencyItems();
    for (const auto& [sku, item] : items) {
        const Ref<ShopItemCell> cell = Instantiate(prefab, Ref(&m_listRootRectTransform->GetTransform()));
        cell->SetSku(sku);
        cell->GetSceneObject().SetName(sku); // so that a row can be found by what it sells
        if (isRerevivTab)
            FillVendorCell(*cell, sku);
        else
            FillPremiumCurrencyCell(*cell, sku);
        // The cell is captured by value, so every row reports itself and not the last one made.
        cell->OnPurchaseTap() += {this, [this, cell] { OnPurchaseTapped(cell); }};
        m_cells.push_back(cell);
    }
    // Done once after the loop, when all the new rows are in place.
    Relayout();
}

void ShopViewController::FillVendorCell(ShopItemCell& cell, const std::string& sku)
{
    // at() throws for an unknown SKU; GenerateCells passes only keys it has just read from this
    // same map.
    const auto& item = m_shopManager->VendorItems().at(sku);
    const std::string* stringId = item.PresentationData.TryGet("STRING_ID");
    const std::string* amount = item.PresentationData.TryGet(ShopManager::c_derAdoString);
    // Both entries are needed, as the amount fills the placeholder of the localized text. If
    // either is missing, the row keeps the text it was instantiated with.
    if (stringId && amount)
        cell.SetItemText(Localized(*stringId, {*amount}));
    // The store's own price text, in the player's currency: a dollar sign would misstate any other.
    cell.SetCostText(item.VendorInfo->FormattedPrice);
    // STRING_ID serves as the icon's id as well as the text's. The task is not awaited, so the row
    // is on screen before its picture arrives.
    LoadIcon(&cell, stringId ? *stringId : "");
}

void ShopViewController::FillPremiumCurrencyCell(ShopItemCell& cell, const std::string& sku)
{
    const auto& item = m_shopManager->PremiumCurrencyItems().at(sku);
    std::string iconId;
    // Name, item data and icon depend on a known item template. Without one the row still gets its
    // price below, and LoadIcon receives an empty id.
    if (const std::string* itemId = item.PresentationData.TryGet("ITEM_ID")) {
        if (const ItemData* data = m_itemTemplates->TryGetItem(*itemId)) {
            cell.SetItemText(Localized(data->Name));
            cell.SetItemData(*data);
            iconId = data->Name;
        }
    }
    cell.SetCostText(Text::Format("{0} Rereviv", m_shopManager->GetCostOfPremiumCurrencyItem(sku)));
    LoadIcon(&cell, iconId);
}

Task<> ShopViewController::LoadIcon(Ref<ShopItemCell> cell, std::string iconId)
{
    // No id means no request to the archive; the icon is cleared instead.
    if (iconId.empty()) {
        cell->SetIcon({});
        co_return;
    }
    const Ref<Sprite> icon = co_await m_iconAssetArchive->GetAsync(iconId);
    // The row may have been destroyed during the wait, for example by a change of tab.
    if (cell)
        cell->SetIcon(icon);
}

void ShopViewController::OnPurchaseTapped(Ref<ShopItemCell> cell)
{
    // Each newly opened question starts with the guard released.
    m_purchaseInProgress = false;
    Present<ShopPurchaseConfirmationModal>(
        true, {this, [this, cell](ShopPurchaseConfirmationModal& modal) {
                   // Prepare runs while the modal is being presented. The inner callback keeps the
                   // modal so that OnPurchaseConfirmed can close it.
                   modal.Prepare(cell, {this, [this, cell, modal = Ref(&modal)] { OnPurchaseConfirmed(cell, modal); }});
               }});
}

void ShopViewController::OnPurchaseConfirmed(Ref<ShopItemCell> cell, Ref<UIViewController> modal)
{
    // Drops a second confirmation that comes in while the first is handled, and one whose row was
    // destroyed by a rebuild while the question was open.
    if (m_purchaseInProgress || !cell)
        return;
    m_purchaseInProgress = true;
    const std::string sku = cell->Sku();
    if (!m_shopManager->CanPurchaseItem(sku)) {
        // The guard is released on this path too, or the back key would stay blocked. The modal
        // stays open, as only the path below dismisses it.
        m_purchaseInProgress = false;
        m_signalBus->Fire(ShowUIToastSignal{"Buy more Rereviv!", UIToastType::Error});
        return;
    }
    // Shown before the purchase call, so that a result delivered during that call still finds a
    // spinner to hide.
    m_spinner->Show();
    m_shopManager->PurchaseItem(sku, {this, [this](PurchaseResult result) {
                                          // Any other result only hides the spinner, without a
                                          // message.
                                          if (result == PurchaseResult::Success)
                                              m_signalBus->Fire(ShowUIToastSignal{"Purchased!", UIToastType::Success});
                                          m_spinner->Hide();
                                      }});
    m_purchaseInProgress = false;
    if (modal)
        modal->Dismiss();
}

} // namespace Tavro
