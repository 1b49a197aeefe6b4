/*
 * Bridges the game and the purchase module by keeping the store's last reply as two item maps and
 * a balance map. RefreshStore fills them through OnGetStoreInfoSuccess, which also fires the
 * signals; the price and balance queries read only these maps and send nothing. A successful
 * PurchaseItem leads back into RefreshStore. Until OnStart has set up the purchase component,
 * refreshes and purchases return at once.
 */
#include "store/ShopManager.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "inventory/api/service/IInventoryService.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"
#include "signals/SignalBus.h"
#include "store/api/ShopSignals.h"
#include "store/iap/IapManagerComponent.h"

namespace Tavro {

using namespace Veltrix::Platform::InAppPurchases;
using namespace Veltrix::Platform::Promises;

namespace {

// A marker, not a price: compare with it before doing arithmetic on a cost.
constexpr int32_t NOT_FOR_SALE = -1;

/// The currency that a balance of the server's names; none for another.
std::optional<IShopManager::Currency> CurrencyNamed(const std::string& name)
{
    using Currency = IShopManager::Currency;
    if (name == ShopManager::c_derAdoString)
        return Currency::REREVIV;
    if (name == ShopManager::c_upgradePointString)
        return Currency::UPGRADE_POINT;
    if (name == ShopManager::c_tinkrelTokenString)
        return Currency::TINKREL_TOKEN;
    return std::nullopt;
}

} // namespace

void ShopManager::Describe(TypeBuilder<ShopManager>& type)
{
    type.Inject(&ShopManager::m_signalBus).Inject(&ShopManager::m_inventoryService).Inject(&ShopManager::m_rpcManager);
}

ShopManager::ShopManager()
{
    // Seeding makes TryGetCurrencyBalance answer 0 before the first refresh. CurrencyNamed yields
    // no key beyond these four, so another currency gives none, and UNSET stays 0.
    for (const Currency currency :
         {Currency::UNSET, Currency::REREVIV, Currency::TINKREL_TOKEN, Currency::UPGRADE_POINT})
        m_shopBalances[currency] = 0;
}

void ShopManager::OnStart()
{
    m_iapManager = GetSceneObject().GetOrAddComponent<IapManagerComponent>();
    m_iapManager->Initialize(
        {AndroidStoreType::GooglePlayStore, SamsungStoreMode::ProductionInReleaseAndTestInDebug, false},
        m_rpcManager->BaseManager());
}

void ShopManager::RefreshStore(bool forceRefresh)
{
    if (m_isStoreRefreshing || !m_iapManager)
        return;
    // Set before the request, so that a second call in the meantime is turned away; only
    // OnCompleted clears it.
    m_isStoreRefreshing = true;
    m_iapManager->GetStoreInfo(forceRefresh)
        .OnSucceeded({this, &ShopManager::OnGetStoreInfoSuccess})
        .OnFailed({this,
                   [](const Failure& failure) {
                       if (!failure.As<CancelledError>()) // A refresh that was let go is no store error.
                           LogError("IAP error {}", failure.Message());
                   }})
        .OnCompleted({this, [this] { m_isStoreRefreshing = false; }})
        .Dispose();
}

void ShopManager::OnGetStoreInfoSuccess(const GetStoreInfoResult& result)
{
    if (!result.Succeeded || !result.Info)
        return;
    // Merges rather than replaces: a currency that the reply leaves out keeps its former balance,
    // and a name unknown to CurrencyNamed is skipped.
    for (const auto& [name, balance] : result.Info->Balances) {
        if (const auto currency = CurrencyNamed(balance.CurrencyType))
            m_shopBalances[*currency] = balance.Amount;
    }
    // Fired before the item maps are rebuilt; ShopDidUpdateSignal, at the end, is the one that
    // tells of the new catalogue.
    m_signalBus->Fire(ShopBalancesDidUpdateSignal{m_shopBalances});
    m_vendorItems.clear();
    m_premiumCurrencyItems.clear();
    for (const auto& [sku, item] : result.Info->Items)
        (item.IsVendorItem() ? m_vendorItems : m_premiumCurrencyItems).insert_or_assign(sku, item);
    m_signalBus->Fire(ShopDidUpdateSignal{});
}

std::optional<int32_t> ShopManager::TryGetCurrencyBalance(Currency currency) const
{
    const int32_t* balance = m_shopBalances.TryGet(currency);
    return balance ? std::optional(*balance) : std::nullopt;
}

int32_t ShopManager::GetCostOfPremiumCurrencyItem(const std::string& sku) const
{
    const IapStoreItem* item = m_premiumCurrencyItems.TryGet(sku);
    // An item without a Rereviv price cannot be bought with Rereviv.
    const int32_t* price = item ? item->VirtualCurrencyPrice.TryGet(c_derAdoString) : nullptr;
    return price ? *price : NOT_FOR_SALE;
}

IapDecimal ShopManager::GetCostOfVendorItem(const std::string& sku) const
{
    const IapStoreItem* item = m_vendorItems.TryGet(sku);
    // VendorInfo is read without a check because the map holds only items for which IsVendorItem
    // was true.
    return item ? item->VendorInfo->Price : IapDecimal::FromInteger(NOT_FOR_SALE);
}

bool ShopManager::CanPurchaseItem(const std::string& sku) const
{
    if (m_premiumCurrencyItems.contains(sku)) {
        const auto balance = TryGetCurrencyBalance(Currency::REREVIV);
        const int32_t price = GetCostOfPremiumCurrencyItem(sku);
        // Without the test for the marker, a balance of 0 would pass as 0 >= -1. At a price of 50,
        // a balance of 50 is enough and 49 is not.
        return balance && price != NOT_FOR_SALE && *balance >= price;
    }
    // The phone's store takes the money, so no balance counts here.
    return m_vendorItems.contains(sku);
}

void ShopManager::PurchaseItem(const std::string& sku, Callback<void(PurchaseResult)> onPurchaseComplete)
{
    if (!m_iapManager) {
        LogError("IAP error: the shop has not started");
        return;
    }
    m_iapManager->PurchaseItem(sku)
        .OnSucceeded({this,
                      [this, onPurchaseComplete](PurchaseResult result) {
                          // The refresh and the inventory request go out before the caller hears
                          // of the result. The caller's callback also runs for results other than
                          // Success.
                          OnPurchaseComplete(result);
                          if (onPurchaseComplete)
                              onPurchaseComplete(result);
                      }})
        .Dispose();
}

void ShopManager::OnPurchaseComplete(PurchaseResult result)
{
    if (result != PurchaseResult::Success)
        return;
    // Forced, because the balances kept from before the purchase are out of date. The inventory
    // needs its own request, as the store's reply fills only balances and catalogue.
    RefreshStore(true);
    m_rpcManager->Send(m_inventoryService->MakeGetInventoryRequest());
}

} // namespace Tavro
