#pragma once

#include "signals/ISignalListener.h"
#include "store/api/IStoreScreens.h"
#include "store/api/ShopSignals.h"
#include "store/iap/IapTypes.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CurrencyImageView;
class ItemImageView;
class ShopManager;
class UIButton;

/// Offers a raid pass for Rereviv to a player who has none, and the Rereviv packs to one who cannot afford it.
class OutOfRaidPassesViewController final : public UIViewController,
                                            public IOutOfRaidPassesScreen,
                                            public ISignalListener<ShopBalancesDidUpdateSignal>,
                                            public ISignalListener<ShopDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<OutOfRaidPassesViewController>& type);

    void OnSignalFired(const ShopBalancesDidUpdateSignal&) override { ShowBalance(); }
    // A catalogue that arrives after the screen opened still prices the pass, which would otherwise show no price.
    void OnSignalFired(const ShopDidUpdateSignal&) override { ShowPrice(); }

private:
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    /// The first premium-currency item that grants the raid pass; empty when the catalogue has none.
    std::string RaidPassSku() const;
    void OnBuyPassTapped();
    void ShowBalance();
    void ShowPrice();
    void OnPurchaseResult(Veltrix::Platform::InAppPurchases::PurchaseResult result);

    Ref<UIButton> m_buyPassButton;
    Ref<ItemImageView> m_passIconImageView;
    std::vector<Ref<CurrencyImageView>> m_premiumCurrencyImageViews;
    Ref<Nerin::UITextView> m_priceTextView;
    Ref<Nerin::UITextView> m_playerCurrencyBalanceTextView;
    Ref<ShopManager> m_shopManager;
};

} // namespace Tavro
