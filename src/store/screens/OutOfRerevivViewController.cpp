/*
 * Builds one row for each vendor item that grants the configured currency, and buys that item when
 * its row is tapped. Rows are filled with name and price at once, while their icons arrive later
 * through LoadIcon.
 */
#include "store/screens/OutOfRerevivViewController.h"

#include "assets/archives/IconArchives.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "store/ShopManager.h"
#include "store/screens/ShopItemCell.h"

namespace Tavro {

using Veltrix::Platform::InAppPurchases::PurchaseResult;

void OutOfRerevivViewController::Describe(TypeBuilder<OutOfRerevivViewController>& type)
{
    using Self = OutOfRerevivViewController;
    type.Field<&Self::m_itemCellPrefab>()
        .Field<&Self::m_itemParentTransform>()
        .Field<&Self::m_currencyID>()
        .Field<&Self::m_currencyTextID>()
        .Field<&Self::m_currencyIconID>()
        .Inject(&Self::m_itemIconAssetArchive)
        .Inject(&Self::m_shopManager);
}

void OutOfRerevivViewController::ConfigureViews()
{
    for (const auto& [sku, item] : m_shopManager->VendorItems()) {
        // The amount granted doubles as the filter: an item that grants 500 gets a row with "500"
        // put into its localized name, and one without an entry for the currency gets none.
        const int32_t* granted = item.VirtualCurrencyGranted.TryGet(m_currencyID);
        if (!granted)
            continue;
        const Ref<ShopItemCell> cell = Instantiate(m_itemCellPrefab, Ref(&m_itemParentTransform->GetTransform()));
        cell->GetSceneObject().SetActive(true);
        cell->SetSku(sku);
        cell->GetSceneObject().SetName(sku); // so that a row can be found by what it sells
        cell->SetItemText(Localized(m_currencyTextID, {std::to_string(*granted)}));
        // The store's own price text, shown as it comes, so currency sign and number format need
        // no work here.
        cell->SetCostText(item.VendorInfo->FormattedPrice);
        // Not awaited, so a slow icon holds up neither the remaining rows nor the layout.
        LoadIcon(cell);
        // The SKU is captured by copy, since the loop's reference is gone by the time of a tap.
        cell->OnPurchaseTap() += {this, [this, sku] { OnPurchaseTapped(sku); }};
        m_items.push_back(cell);
    }
    Relayout();
}

Task<> OutOfRerevivViewController::LoadIcon(Ref<ShopItemCell> cell)
{
    const Ref<Sprite> icon = co_await m_itemIconAssetArchive->GetAsync(m_currencyIconID);
    // Tested after the wait, because the archive may yield no icon and the cell may no longer
    // exist by then.
    if (cell && icon)
        cell->SetIcon(icon);
}

void OutOfRerevivViewController::OnPurchaseTapped(const std::string& sku)
{
    m_shopManager->PurchaseItem(sku, {this, [this](PurchaseResult result) {
                                          // Success alone is announced; other results show nothing
                                          // from this screen.
                                          if (result == PurchaseResult::Success)
                                              m_signalBus->Fire(ShowUIToastSignal{"Purchased!", UIToastType::Success});
                                      }});
}

} // namespace Tavro
