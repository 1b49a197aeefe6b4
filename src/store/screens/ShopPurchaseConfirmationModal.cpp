/*
 * Asks the player to confirm a purchase, using the tapped shop cell as its source of text and
 * icon. Prepare must come before ConfigureViews, which copies the cell's content into the views.
 * The modal buys nothing itself: a tap on its button only runs the callback given to Prepare. The
 * balance is read once on opening and then follows ShopBalancesDidUpdateSignal.
 */
#include "store/screens/ShopPurchaseConfirmationModal.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"
#include "store/ShopManager.h"
#include "store/screens/ShopItemCell.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "widgets/items/ItemImageView.h"

namespace Tavro {

using Currency = IShopManager::Currency;

void ShopPurchaseConfirmationModal::Describe(TypeBuilder<ShopPurchaseConfirmationModal>& type)
{
    using Self = ShopPurchaseConfirmationModal;
    // The balance text is optional, but its container is not, as ConfigureViews switches it
    // without a test.
    type.Field<&Self::m_purchaseButton>()
        .Field<&Self::m_itemIconImageView>()
        .Field<&Self::m_itemNameTextView>()
        .Field<&Self::m_itemDescriptionTextView>()
        .Field<&Self::m_balanceTextView>(Optional)
        .Field<&Self::m_rerevivBalanceContainer>()
        .Field<&Self::m_costTextView>()
        .Field<&Self::m_rerevivTextID>()
        .Inject(&Self::m_shopManager);
}

// Either argument may be empty: without a cell the item's views are left as they are, and without
// a callback a tap does nothing.
void ShopPurchaseConfirmationModal::Prepare(Ref<ShopItemCell> shopItem, Callback<> onPurchaseTapped)
{
    m_shopItem = std::move(shopItem);
    m_onPurchaseTapped = std::move(onPurchaseTapped);
}

void ShopPurchaseConfirmationModal::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_purchaseButton->OnTap() += {this, &ShopPurchaseConfirmationModal::OnPurchaseTapped};
}

void ShopPurchaseConfirmationModal::ViewWillUnload()
{
    // Must mirror the subscription in ViewWillLoad; a modal loaded again with the old entry still
    // there would run the callback twice for one tap.
    m_purchaseButton->OnTap() -= {this, &ShopPurchaseConfirmationModal::OnPurchaseTapped};
    UIViewController::ViewWillUnload();
}

void ShopPurchaseConfirmationModal::OnPurchaseTapped()
{
    if (m_onPurchaseTapped)
        m_onPurchaseTapped();
}

void ShopPurchaseConfirmationModal::ConfigureViews()
{
    if (m_shopItem) {
        m_itemIconImageView->SetImage(m_shopItem->Icon());
        m_itemNameTextView->SetText(m_shopItem->ItemText());
        const auto& data = m_shopItem->GetItemData();
        // Only the item template has a description, so a cell without one clears the text rather
        // than leaving that of an earlier item.
        m_itemDescriptionTextView->SetText(data ? data->Description() : "");
        m_costTextView->SetText(m_shopItem->CostText());
        // A template marks goods paid for in Rereviv, so the balance matters for them; for a cell
        // without one it is hidden.
        m_rerevivBalanceContainer->SetActive(data.has_value());
    } else {
        m_rerevivBalanceContainer->SetActive(false);
    }
    if (const auto balance = m_shopManager->TryGetCurrencyBalance(Currency::REREVIV))
        ShowBalance(*balance);
}

void ShopPurchaseConfirmationModal::OnSignalFired(const ShopBalancesDidUpdateSignal& signal)
{
    // Takes the balance from the signal itself; an update that does not mention Rereviv leaves the
    // shown amount alone.
    if (const int32_t* balance = signal.Balances.TryGet(Currency::REREVIV))
        ShowBalance(*balance);
}

void ShopPurchaseConfirmationModal::ShowBalance(int32_t balance)
{
    // The amount goes into the localized pattern as text: 250 is passed as "250".
    if (m_balanceTextView)
        m_balanceTextView->SetText(Localized(m_rerevivTextID, {std::to_string(balance)}));
}

} // namespace Tavro
