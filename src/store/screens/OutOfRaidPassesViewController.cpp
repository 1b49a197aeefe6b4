/*
 * Sells one raid pass against the player's Rereviv balance. Opening the screen asks for a fresh
 * catalogue and shows at once what is already known; the catalogue and balance signals then run
 * ShowPrice and ShowBalance again. A tap looks up the SKU anew and either buys the pass, with the
 * outcome shown as a toast, or opens the screen of Rereviv packs when the shop manager says that
 * the item cannot be purchased.
 */
#include "store/screens/OutOfRaidPassesViewController.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"
#include "protocol/item/Item.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "store/ShopManager.h"
#include "store/screens/OutOfRerevivViewController.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "widgets/items/CurrencyImageView.h"
#include "widgets/items/ItemImageView.h"

namespace Tavro {

using Veltrix::Platform::InAppPurchases::PurchaseResult;
using Currency = IShopManager::Currency;
using Protos::Item::ItemType;

void OutOfRaidPassesViewController::Describe(TypeBuilder<OutOfRaidPassesViewController>& type)
{
    using Self = OutOfRaidPassesViewController;
    // Only the balance view is optional, which is why ShowBalance tests it for null.
    type.Field<&Self::m_buyPassButton>()
        .Field<&Self::m_passIconImageView>()
        .Field<&Self::m_premiumCurrencyImageViews>()
        .Field<&Self::m_priceTextView>()
        .Field<&Self::m_playerCurrencyBalanceTextView>(Optional)
        .Inject(&Self::m_shopManager);
}

void OutOfRaidPassesViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_buyPassButton->OnTap() += {this, &OutOfRaidPassesViewController::OnBuyPassTapped};
}

void OutOfRaidPassesViewController::ViewWillUnload()
{
    // Names the same object and method as the subscription in ViewDidLoad, which is how the event
    // finds the entry to remove; left in place, it could call a screen that is gone.
    m_buyPassButton->OnTap() -= {this, &OutOfRaidPassesViewController::OnBuyPassTapped};
    UIViewController::ViewWillUnload();
}

std::string OutOfRaidPassesViewController::RaidPassSku() const
{
    // The catalogue names what it grants by enumerator: an item whose ITEM_ID is "ITEM_PASS"
    // matches, and one without that key is passed over.
    const std::string passName = EnumName(ItemType::ITEM_PASS);
    for (const auto& [sku, item] : m_shopManager->PremiumCurrencyItems()) {
        if (const std::string* itemId = item.PresentationData.TryGet("ITEM_ID"); itemId && *itemId == passName)
            return sku;
    }
    return {};
}

void OutOfRaidPassesViewController::ConfigureViews()
{
    // The calls below do not wait for this refresh; they show what the shop manager holds now, and
    // ShopDidUpdateSignal corrects the price later.
    m_shopManager->RefreshStore(true);
    ShowPrice();
    m_passIconImageView->SetImage(ItemType::ITEM_PASS);
    for (const Ref<CurrencyImageView>& view : m_premiumCurrencyImageViews) {
        if (view)
            view->SetImage(Currency::REREVIV);
    }
    ShowBalance();
}

void OutOfRaidPassesViewController::ShowPrice()
{
    // Without a pass in the catalogue the price text stays as it was.
    if (const std::string sku = RaidPassSku(); !sku.empty())
        m_priceTextView->SetText(std::to_string(m_shopManager->GetCostOfPremiumCurrencyItem(sku)));
}

void OutOfRaidPassesViewController::ShowBalance()
{
    if (!m_playerCurrencyBalanceTextView)
        return;
    // An unknown balance leaves the old text alone, so it is not mistaken for a balance of 0.
    if (const auto balance = m_shopManager->TryGetCurrencyBalance(Currency::REREVIV))
        m_playerCurrencyBalanceTextView->SetText(std::to_string(*balance));
}

void OutOfRaidPassesViewController::OnBuyPassTapped()
{
    // Not remembered from ShowPrice, because the catalogue may have been replaced since the price
    // was drawn.
    const std::string sku = RaidPassSku();
    if (sku.empty()) {
        LogError("Couldn't find sku for raid pass");
        return;
    }
    if (m_shopManager->CanPurchaseItem(sku))
        m_shopManager->PurchaseItem(sku, {this, &OutOfRaidPassesViewController::OnPurchaseResult});
    else
        Present<OutOfRerevivViewController>(true);
}

void OutOfRaidPassesViewController::OnPurchaseResult(PurchaseResult result)
{
    // Every result except Success gets the same error toast, whatever the cause.
    if (result != PurchaseResult::Success) {
        m_signalBus->Fire(ShowUIToastSignal{"Purchase Error!", UIToastType::Error});
        return;
    }
    m_signalBus->Fire(ShowUIToastSignal{"Purchased!", UIToastType::Success});
}

} // namespace Tavro
