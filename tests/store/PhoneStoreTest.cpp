/*
 * Runs purchases end to end: the component asks the sandbox's server and phone store for the
 * catalogue, the store takes the payment, and the server redeems the receipt and credits the
 * account. The tests compare three views of this, namely the result given to the caller, the
 * requests the server received, and the balance it holds. They cover a normal purchase, a store
 * that cannot list its products, and a receipt that arrives while the game is paused.
 */
#include "sandbox/device/store/PhoneStore.h"
#include "engine/scene/SceneObject.h"
#include "protocol/iap/IapRpc.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/store/Shop.h"
#include "store/iap/IapManagerComponent.h"
#include "tests/support/PlatformLog.h"
#include "tests/support/SandboxTest.h"

#include <thread>

namespace Veltrix::Platform::InAppPurchases {
namespace {

using namespace Promises;
using Iap::Protos::IapAction;
using Sandbox::PhoneStore;

/// The purchase module against the sandbox's phone store and server, through the real plugin.
class PhoneStoreTest : public Sandbox::SandboxTest {
protected:
    PhoneStoreTest() { CapturePlatformLog(); }

    // Signs in first and keeps the account's id, which Rereviv needs to find the player on the
    // server.
    Ref<IapManagerComponent> Start(IapSettings settings)
    {
        m_account = SignIn();
        const Ref<IapManagerComponent> iap = SceneObject::Create("Iap")->AddComponent<IapManagerComponent>();
        iap->Initialize(settings, GetPlugin()->RpcManager());
        return iap;
    }

    // Runs the game until the future completes. A time-out is recorded as a failed expectation,
    // but the value is read all the same, so the future must have succeeded for the result to mean
    // anything.
    template <class T>
    T Await(const Future<T>& future)
    {
        EXPECT_TRUE(RunUntil([&] { return future.IsCompleted(); }));
        return future.SucceededValue();
    }

    // Reads the server's own balance, not the client's cache, so a credit shows here before any
    // refresh.
    int32_t Rereviv()
    {
        const auto account = GetServer().GetAccount(m_account);
        return Sandbox::PlayerInventory(GetServer(), *account).Balance(Sandbox::PlayerInventory::Currency::REREVIV);
    }

    PhoneStore& Store() { return GetDevice().Get<PhoneStore>(); }

    std::string m_account;
};

TEST_F(PhoneStoreTest, RedeemsAPackBeforeAnsweringItsPurchase)
{
    const auto iap = Start({});
    const auto info = Await(iap->GetStoreInfo(true)).Info;
    ASSERT_TRUE(info);
    // Refers into the catalogue that `info` holds, so `info` must stay in scope while `pack` is
    // used.
    const auto& pack = *info->TryGetItem("rereviv.pack.100")->VendorInfo;
    EXPECT_EQ(pack.FormattedPrice, "$0.99");
    // The price in millionths: 0.99 * 1,000,000 = 990,000.
    EXPECT_EQ(pack.PriceE6(), 990'000);
    EXPECT_FALSE(info->TryGetItem("shop.raidpass.1")->IsVendorItem());

    const int32_t before = Rereviv();
    EXPECT_EQ(Await(iap->PurchaseItem("shop.raidpass.1")), PurchaseResult::BalanceTooLow);
    EXPECT_EQ(Await(iap->PurchaseItem("rereviv.pack.100")), PurchaseResult::Success);
    // Checked without running the game any further, so the credit must already be there when the
    // purchase is answered. The refused raid pass before it took nothing.
    EXPECT_EQ(Rereviv(), before + 100);
    const auto redeemed = GetServer().Received<IapAction::REDEEM_GOOGLE_RECEIPT>();
    ASSERT_EQ(redeemed.size(), 1u);
    // The price travels in the long field alone, and the shorter one stays 0.
    EXPECT_EQ(redeemed[0].PricePaidE6Long, 990'000);
    EXPECT_EQ(redeemed[0].PricePaidE6, 0);
    EXPECT_EQ(redeemed[0].PurchaseCurrency, "USD");
    // The new balance comes with the refresh that the redemption forced.
    EXPECT_TRUE(RunUntil([&] { return iap->TryGetCachedStoreInfo()->Balances.at("REREVIV").Amount == before + 100; }));

    Store().DeclineNextPayment();
    EXPECT_EQ(Await(iap->PurchaseItem("rereviv.pack.550")), PurchaseResult::Failure);
    EXPECT_EQ(Rereviv(), before + 100);
}

TEST_F(PhoneStoreTest, AStoreThatCannotListItsProductsLeavesTheGamesOwnGoodsForSale)
{
    const auto iap = Start({});
    Store().SetListingFails(true);
    {
        // Set before the catalogue is fetched, so that the same fetch brings the balance of 500.
        const auto account = GetServer().GetAccount(m_account);
        Sandbox::PlayerInventory(GetServer(), *account).SetBalance(Sandbox::PlayerInventory::Currency::REREVIV, 500);
    }
    const GetStoreInfoResult result = Await(iap->GetStoreInfo(true));
    ASSERT_TRUE(result.Succeeded);
    ASSERT_TRUE(result.Info);
    EXPECT_TRUE(result.Info->TryGetItem("shop.raidpass.1"));
    EXPECT_FALSE(result.Info->TryGetItem("rereviv.pack.100")) << "a pack the store did not price is not offered";
    EXPECT_EQ(result.Info->Balances.at("REREVIV").Amount, 500);

    EXPECT_EQ(Await(iap->PurchaseItem("shop.raidpass.1")), PurchaseResult::Success);
    // 500 less the pass's price of 50.
    EXPECT_EQ(Rereviv(), 450);
}

TEST_F(PhoneStoreTest, AReceiptThatComesDuringAPauseWaitsAndARefusedOneComesAgain)
{
    const auto iap =
        Start({.AndroidStoreType = AndroidStoreType::SamsungGalaxyStore, .SamsungStoreMode = SamsungStoreMode::Test});
    ASSERT_TRUE(Await(iap->GetStoreInfo(false)).Succeeded);
    EXPECT_EQ(Store().SamsungOperationMode(), "Test");
    const int32_t before = Rereviv();

    // Set before the receipt exists: the first redemption is refused and the second goes through.
    GetServer().State<Sandbox::ShopState>()->refuseRedemptions = 1;
    GetRuntime().SetPaused(true);
    // The purchase completes on another thread, outside the game's loop. The join makes sure it is
    // in place before the paused seconds are counted.
    std::thread([this] { Store().CompleteOutsideTheGame(PhoneStore::Flavour::Samsung, "rereviv.pack.550"); }).join();
    RunSeconds(2);
    EXPECT_EQ(GetServer().Count(IapAction::REDEEM_SAMSUNG_RECEIPT), 0);

    // Refused at the resume; offered again by the store at the next one, and credited once.
    GetRuntime().SetPaused(false);
    EXPECT_TRUE(RunUntil([&] { return GetServer().Count(IapAction::REDEEM_SAMSUNG_RECEIPT) == 1; }));
    // Leaves time for the refusal to arrive, so that the checks see its outcome and not a reply
    // still on its way.
    RunSeconds(1);
    EXPECT_EQ(Rereviv(), before);
    EXPECT_EQ(Store().UnconsumedPurchases(), 1);
    GetRuntime().SetPaused(true);
    GetRuntime().SetPaused(false);
    // The store's purchase is consumed only after a redemption is accepted. Two requests were
    // sent, yet the balance rises by 550 and not by 1,100.
    EXPECT_TRUE(RunUntil([&] { return Store().UnconsumedPurchases() == 0; }));
    EXPECT_EQ(Rereviv(), before + 550);
    const auto redeemed = GetServer().Received<IapAction::REDEEM_SAMSUNG_RECEIPT>();
    // The last request is the accepted one, for a price of 4.99.
    EXPECT_EQ(redeemed.back().PricePaidE6Long, 4'990'000);
}

} // namespace
} // namespace Veltrix::Platform::InAppPurchases
