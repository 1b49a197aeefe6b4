#pragma once

#include "engine/scene/Component.h"
#include "store/api/IShopManager.h"
#include "store/iap/IapTypes.h"

#include <functional>

namespace Veltrix::Platform::InAppPurchases {
class IapManagerComponent;
}

namespace Tavro {

class IInventoryService;
class IRPCManager;
class SignalBus;

/// The game's side of the store: starts the purchase module on its own object, keeps the last catalogue as vendor
/// items (bought with money in the phone's store) and premium-currency items (bought with Rereviv), keeps the
/// balance of each currency, and runs purchases.
class ShopManager final : public Component, public IShopManager {
public:
    using PurchaseResult = Veltrix::Platform::InAppPurchases::PurchaseResult;
    using IapStoreItem = Veltrix::Platform::InAppPurchases::IapStoreItem;
    using ItemMap = OrderedMap<std::string, IapStoreItem>;

    static constexpr const char* c_derAdoString = "REREVIV";
    static constexpr const char* c_upgradePointString = "UPGRADE_POINT";
    static constexpr const char* c_tinkrelTokenString = "TINKREL_TOKEN";

    static void Describe(TypeBuilder<ShopManager>& type);

    ShopManager();

    /// Dropped while a refresh is in flight, even when forced.
    void RefreshStore(bool forceRefresh) override;
    std::optional<int32_t> TryGetCurrencyBalance(Currency currency) const override;

    /// −1 for a SKU that is no premium-currency item, or has no Rereviv price.
    int32_t GetCostOfPremiumCurrencyItem(const std::string& sku) const;
    /// −1 for a SKU that is no vendor item.
    Veltrix::Platform::InAppPurchases::IapDecimal GetCostOfVendorItem(const std::string& sku) const;
    bool CanPurchaseItem(const std::string& sku) const;
    /// The callback may be empty; nothing is called when the purchase is cancelled.
    void PurchaseItem(const std::string& sku, Callback<void(PurchaseResult)> onPurchaseComplete = {});

    const ItemMap& VendorItems() const { return m_vendorItems; }
    const ItemMap& PremiumCurrencyItems() const { return m_premiumCurrencyItems; }

protected:
    void OnStart() override;

private:
    void OnGetStoreInfoSuccess(const Veltrix::Platform::InAppPurchases::GetStoreInfoResult& result);
    void OnPurchaseComplete(PurchaseResult result);

    Ref<Veltrix::Platform::InAppPurchases::IapManagerComponent> m_iapManager;
    Ref<SignalBus> m_signalBus;
    Ref<IInventoryService> m_inventoryService;
    Ref<IRPCManager> m_rpcManager;
    ItemMap m_vendorItems;
    ItemMap m_premiumCurrencyItems;
    OrderedMap<Currency, int32_t> m_shopBalances;
    bool m_isStoreRefreshing = false;
};

} // namespace Tavro
