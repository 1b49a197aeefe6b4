/*
 * Puts a question between a tap on a shop row and the purchase. The modal is handed one cell and a
 * callback, and stays subscribed to balance updates, so a balance that changes while the question
 * is open still reaches it.
 */
#pragma once

#include "signals/ISignalListener.h"
#include "store/api/ShopSignals.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ItemImageView;
class ShopItemCell;
class ShopManager;
class UIButton;

/// Asks before the shop buys the goods of one cell, with their price and, for goods bought with Rereviv, the balance.
class ShopPurchaseConfirmationModal final : public UIViewController,
                                            public ISignalListener<ShopBalancesDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<ShopPurchaseConfirmationModal>& type);

    // ShopViewController calls this from the set-up callback it passes to Present. Its purchase
    // callback captures the cell and a Ref to this modal, which lets the shop dismiss the modal
    // once the purchase has been handed over.
    void Prepare(Ref<ShopItemCell> shopItem, Callback<> onPurchaseTapped);
    void OnSignalFired(const ShopBalancesDidUpdateSignal& signal) override;

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnPurchaseTapped();
    void ShowBalance(int32_t balance);

    Ref<UIButton> m_purchaseButton;
    Ref<ItemImageView> m_itemIconImageView;
    Ref<Nerin::UITextView> m_itemNameTextView;
    Ref<Nerin::UITextView> m_itemDescriptionTextView;
    Ref<Nerin::UITextView> m_balanceTextView;
    Ref<SceneObject> m_rerevivBalanceContainer;
    Ref<Nerin::UITextView> m_costTextView;
    std::string m_rerevivTextID = "ID_SHOP_PREMIUM_CURRENCY_ITEM";
    Ref<ShopManager> m_shopManager;
    Callback<> m_onPurchaseTapped;
    Ref<ShopItemCell> m_shopItem;
};

} // namespace Tavro
