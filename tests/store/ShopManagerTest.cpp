/*
 * Checks the game's shop manager on top of the purchase module, with real RPCs to the sandbox's
 * server. A test changes a balance on the server, has the shop refresh, and reads the outcome from
 * the shop's getters, the recorded signals and the server's request counts. The shop knows only
 * what its last refresh brought, so a change on the server stays unseen until the next one.
 */
#include "store/ShopManager.h"
#include "inventory/service/VXInventoryService.h"
#include "protocol/iap/IapRpc.h"
#include "protocol/platform/PlatformGameAction.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "signals/PlayerSignals.h"
#include "store/api/ShopSignals.h"
#include "tests/support/PlatformLog.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

using Veltrix::Platform::Iap::Protos::IapAction;
using Veltrix::Platform::InAppPurchases::PurchaseResult;
using Currency = IShopManager::Currency;
constexpr auto GET_INVENTORY = Veltrix::Platform::Protos::PlatformClientAction::GET_INVENTORY;

/// The shop as the root binds it, with the game's RPC manager and the inventory's service, against the sandbox.
class ShopManagerTest : public RPCTest {
protected:
    // The order matters: signals are declared and the inventory service is bound before anything
    // uses them, and the recorders are in place before the shop exists, so they miss none of its
    // signals.
    ShopManagerTest()
    {
        CapturePlatformLog();
        InstallRPC();
        Declare<ShopBalancesDidUpdateSignal, ShopDidUpdateSignal, LoginDidSucceedSignal>();
        GetContainer().Bind<VXInventoryService>().WithInterfaces();
        m_balances = &Record<ShopBalancesDidUpdateSignal>();
        m_updates = &Record<ShopDidUpdateSignal>();
        m_account = Connect();
        // The first delta stocks a new player's bag, Rereviv too.
        Rpc().Send(Resolve<VXInventoryService>()->MakeGetInventoryRequest({}));
        // Lets the stocking finish before a test sets its own balance, which it could otherwise
        // overwrite.
        Settle();
        m_shop = CreateComponent<ShopManager>();
        RunFrames();
    }

    void SetRereviv(int32_t amount)
    {
        const auto account = GetServer().GetAccount(m_account);
        Sandbox::PlayerInventory(GetServer(), *account).SetBalance(Currency::REREVIV, amount);
    }

    // Compares with the count from before, because the recorded signals pile up over the whole
    // test. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Refresh()
    {
        const size_t before = m_updates->size();
        m_shop->RefreshStore(true);
        ASSERT_TRUE(RunUntil([&] { return m_updates->size() > before; }));
    }

    std::vector<ShopBalancesDidUpdateSignal>* m_balances = nullptr;
    std::vector<ShopDidUpdateSignal>* m_updates = nullptr;
    std::string m_account;
    Ref<ShopManager> m_shop;
};

TEST_F(ShopManagerTest, KeepsTheBalancesAndOneRefreshAtATime)
{
    EXPECT_EQ(m_shop->TryGetCurrencyBalance(Currency::REREVIV), 0);
    SetRereviv(50);
    m_shop->RefreshStore(true);
    m_shop->RefreshStore(true); // dropped: one is in flight
    Settle();
    EXPECT_EQ(m_balances->size(), 1u);
    EXPECT_EQ(m_updates->size(), 1u);
    // A single request on the server shows that the second call was dropped, not queued.
    EXPECT_EQ(GetServer().Count(IapAction::GET_AVAILABLE_SKUS_AND_BALANCES), 1);
    EXPECT_EQ(m_shop->TryGetCurrencyBalance(Currency::REREVIV), 50);
    EXPECT_EQ(m_balances->back().Balances.at(Currency::REREVIV), 50);

    EXPECT_TRUE(m_shop->VendorItems().contains("rereviv.pack.100"));
    EXPECT_EQ(m_shop->GetCostOfPremiumCurrencyItem("shop.raidpass.1"), 50);
    // -1 means that the item has no price of the kind asked for: the pack has none in Rereviv, and
    // the pass has none in the phone's store.
    EXPECT_EQ(m_shop->GetCostOfPremiumCurrencyItem("rereviv.pack.100"), -1);
    EXPECT_EQ(m_shop->GetCostOfVendorItem("shop.raidpass.1").ToString(), "-1");
    EXPECT_EQ(m_shop->GetCostOfVendorItem("rereviv.pack.100").ToString(), "0.99");
    // Exactly the price is enough; one Rereviv less is not. The phone's store takes the money for a pack.
    EXPECT_TRUE(m_shop->CanPurchaseItem("shop.raidpass.1"));
    SetRereviv(49);
    // Needed because CanPurchaseItem goes by the balance the shop last fetched, which is still 50
    // here.
    Refresh();
    EXPECT_FALSE(m_shop->CanPurchaseItem("shop.raidpass.1"));
    EXPECT_TRUE(m_shop->CanPurchaseItem("rereviv.pack.100"));
    EXPECT_FALSE(m_shop->CanPurchaseItem("unknown"));
}

TEST_F(ShopManagerTest, ASuccessFetchesTheStoreAndTheInventory)
{
    SetRereviv(60);
    Refresh();
    // The setup and Refresh have already sent such requests, so the checks below count from here.
    const int catalogues = GetServer().Count(IapAction::GET_AVAILABLE_SKUS_AND_BALANCES);
    const int deltas = GetServer().Count(GET_INVENTORY);
    std::optional<PurchaseResult> result;
    m_shop->PurchaseItem("shop.raidpass.1", Unowned([&](PurchaseResult outcome) { result = outcome; }));
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, PurchaseResult::Success);
    // The fetches that follow a success may still be under way when the result arrives, so they
    // must finish before they are counted.
    Settle();
    EXPECT_EQ(GetServer().Count(GET_INVENTORY), deltas + 1);
    // The module's own refresh after a game SKU, and the shop's.
    EXPECT_EQ(GetServer().Count(IapAction::GET_AVAILABLE_SKUS_AND_BALANCES), catalogues + 2);
    // 60 less the price of 50. The next purchase finds 10, is refused, and fetches no inventory.
    EXPECT_EQ(m_shop->TryGetCurrencyBalance(Currency::REREVIV), 10);

    // Without the reset, the wait below would end at once on the first purchase's result.
    result.reset();
    m_shop->PurchaseItem("shop.raidpass.1", Unowned([&](PurchaseResult outcome) { result = outcome; }));
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, PurchaseResult::BalanceTooLow);
    Settle();
    EXPECT_EQ(GetServer().Count(GET_INVENTORY), deltas + 1);
}

} // namespace
} // namespace Tavro
