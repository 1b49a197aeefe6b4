/*
 * Runs game SKU purchases and catalogue look-ups against the sandbox's server, and checks the
 * values handed back together with the lines logged on the way. A test first prepares the server,
 * by editing its state, holding its replies or scripting the reply to one action, and then starts
 * a call that returns a future. Nothing completes until frames run, so the future is driven by
 * Await or RunUntil before it is read. Log lines are asserted by taking them, so a count of 1 also
 * shows that the message was not repeated.
 */
#include "engine/base/UnixTime.h"
#include "protocol/iap/IapRpc.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/store/Shop.h"
#include "store/iap/GameSkuPurchaser.h"
#include "store/iap/ServerStoreInfoProvider.h"
#include "tests/support/PlatformLog.h"
#include "tests/support/SandboxTest.h"

namespace Veltrix::Platform::InAppPurchases {
namespace {

using namespace Promises;
using namespace Iap::Protos;
using Sandbox::PlayerInventory;

/// The purchaser of game SKUs and the provider of the server's catalogue, through the real plugin to the sandbox's
/// server.
class StoreServerTest : public Sandbox::SandboxTest {
protected:
    StoreServerTest()
    {
        // Capture comes before the sign-in, so platform lines logged while signing in are captured
        // too.
        CapturePlatformLog();
        m_account = SignIn();
    }

    // Runs frames until the future completes, since the reply only arrives while the engine is
    // running. The check is an EXPECT because an ASSERT cannot be used in a function that returns
    // a value. After a timeout the caller therefore still gets the future, not yet completed.
    template <class T>
    Future<T> Await(const Future<T>& future)
    {
        EXPECT_TRUE(RunUntil([&] { return future.IsCompleted(); }));
        return future;
    }

    // Looks up what the server sells under this SKU, so that the test follows the server's
    // catalogue instead of repeating its numbers. The item type is returned and the amount per
    // purchase goes into count, which stays untouched if the SKU is missing and the function
    // throws.
    PlayerInventory::ItemType Sold(int32_t& count)
    {
        for (const Sandbox::ShopSku& sku : GetServer().State<Sandbox::ShopState>()->catalogue) {
            if (sku.id == "shop.raidpass.1") {
                count = sku.itemCount;
                return PlayerInventory::ItemType(sku.itemType);
            }
        }
        throw KeyNotFoundError("shop.raidpass.1");
    }

    std::string m_account;
};

TEST_F(StoreServerTest, APurchaseGetsTheServersAnswerAndARefusalForAFullBagIsAFailure)
{
    int32_t perPurchase = 0;
    const PlayerInventory::ItemType pass = Sold(perPurchase);
    // One purchase: the balance and the passes held before it, the bag's limit for that item if
    // there is one, and the result and balance expected after it.
    struct Case {
        const char* sku;
        int32_t rereviv;
        int32_t passes;
        std::optional<int32_t> limit;
        PurchaseResult result;
        int32_t rerevivAfter;
    };
    // The first row shows the price: 80 Rereviv become 30, so the pass costs 50, and 10 are too
    // few in the second. With 4 passes and a limit of 4 there is no room, and the balance stays at
    // 80. The last row sets the limit to 3 plus the amount sold at once, so the purchase fills the
    // bag exactly and must still succeed.
    const Case cases[] = {
        {"shop.raidpass.1", 80, 0, std::nullopt, PurchaseResult::Success, 30},
        {"shop.raidpass.1", 10, 0, std::nullopt, PurchaseResult::BalanceTooLow, 10},
        {"no.such.sku", 80, 0, std::nullopt, PurchaseResult::SkuNotAvailable, 80},
        {"shop.raidpass.1", 80, 4, 4, PurchaseResult::Failure, 80},
        {"shop.raidpass.1", 80, 3, 3 + perPurchase, PurchaseResult::Success, 30},
    };
    // One purchaser serves all the rows, so the last success also shows that it still works after
    // three refusals.
    GameSkuPurchaser purchaser(GetPlugin()->RpcManager());
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.sku << " with " << row.rereviv << " Rereviv and " << row.passes);
        {
            const auto account = GetServer().GetAccount(m_account);
            PlayerInventory inventory(GetServer(), *account);
            inventory.SetBalance(PlayerInventory::Currency::REREVIV, row.rereviv);
            inventory.SetItems(pass, row.passes);
            auto shop = GetServer().State<Sandbox::ShopState>();
            // The server's state outlives a row, so a limit set for one row would otherwise still
            // apply to a later row that sets none.
            shop->itemLimits.clear();
            if (row.limit)
                shop->itemLimits[int32_t(pass)] = *row.limit;
        }
        // A refusal is a value and not an exception: the future succeeds even when the result is
        // BalanceTooLow or Failure, hence SucceededValue for all rows.
        const auto bought = Await(purchaser.PurchaseGameSku(IapStoreItem{.SkuId = row.sku}));
        EXPECT_EQ(bought.SucceededValue(), row.result);
        // The account is fetched anew, because the one used for the set-up ended with its block,
        // before the purchase ran.
        const auto account = GetServer().GetAccount(m_account);
        EXPECT_EQ(PlayerInventory(GetServer(), *account).Balance(PlayerInventory::Currency::REREVIV), row.rerevivAfter);
    }
    // The server's refusal of a full bag is not among the results that the module knows.
    EXPECT_EQ(TakeErrors("Unexpected value for purchase result: 'OVER_INVENTORY_LIMIT'"), 1);
}

TEST_F(StoreServerTest, DisposingCancelsWhatIsInFlight)
{
    // With each reply held back, both calls are certain to be still in flight when they are
    // disposed.
    GetServer().Inject(Sandbox::EVERY_ACTION, Sandbox::Fault::Hold());
    GameSkuPurchaser purchaser(GetPlugin()->RpcManager());
    ServerStoreInfoProvider provider(GetPlugin()->RpcManager(), true);
    const auto purchase = purchaser.PurchaseGameSku(IapStoreItem{.SkuId = "shop.raidpass.1"});
    const auto catalogue = provider.GetServerStoreInfo();
    // Disposing before the requests have reached the server would test a different case, so frames
    // run until the subscriptions request is counted there.
    ASSERT_TRUE(RunUntil([&] { return GetServer().Count(IapAction::GET_ACTIVE_SUBSCRIPTIONS) == 1; }));

    purchaser.Dispose();
    provider.Dispose();
    // The cancellation is given two frames to reach the futures; the ASSERTs that follow guard the
    // reads of the exceptions.
    RunFrames(2);
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_TRUE(purchase.FailedException().As<PromiseCancelledException>());
    // Both of the catalogue's requests were cancelled: the joint failure is a cancellation too.
    ASSERT_TRUE(catalogue.IsCompleted());
    EXPECT_TRUE(catalogue.FailedException().As<PromiseCancelledException>());

    // The faults are cleared and the held replies let go only now, after the disposal, so they
    // arrive for callers that have already been cancelled. The second of frames gives them time to
    // be delivered before the log is checked.
    GetServer().ClearFaults();
    GetWorld().ReleaseHeldReplies();
    RunSeconds(1);
    EXPECT_EQ(TakeErrors(""), 0) << "a late reply finds nothing to complete";
}

TEST_F(StoreServerTest, ASubscriptionInAStateTheModuleDoesNotKnowIsUnknown)
{
    using State = InAppPurchaseSubscriptionInfo::Types::State;
    constexpr int64_t END_MS = 1'900'000'000'000;
    // Only the subscriptions reply is scripted. The catalogue request still goes to the server's
    // own handler, which is why the item count can be compared with the shop's state at the end.
    GetServer().On<IapAction::GET_ACTIVE_SUBSCRIPTIONS>([](Sandbox::Call&, const GetActiveSubscriptionsRequestProto&) {
        const auto subscription = [](std::string sku, State state) {
            // The two periods end 1000 ms apart, so the renewal date shows which of them was used.
            return InAppPurchaseSubscriptionInfo{
                .SubscriptionId = "sub." + sku,
                .State = state,
                .SkuId = sku,
                .PurchasePeriod = {{.SubscriptionEndTimeMs = END_MS}, {.SubscriptionEndTimeMs = END_MS + 1000}}};
        };
        return GetActiveSubscriptionsResponseProto{.Subscription = {subscription("cancelled", State::CANCELLED),
                                                                    subscription("revoked", State::REVOKED),
                                                                    subscription("held", State::ON_HOLD)}};
    });
    ServerStoreInfoProvider provider(GetPlugin()->RpcManager(), true);
    const ServerStoreInfo info = Await(provider.GetServerStoreInfo()).SucceededValue();

    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(info.ActiveSubscriptions.size(), 3u);
    EXPECT_EQ(info.ActiveSubscriptions[0].State, IapActiveSubscriptionState::Cancelled);
    EXPECT_EQ(info.ActiveSubscriptions[0].AutoRenewDate, Engine::HeldUnixMilliseconds(END_MS)) << "the first period";
    EXPECT_EQ(info.ActiveSubscriptions[1].State, IapActiveSubscriptionState::Unknown);
    EXPECT_EQ(info.ActiveSubscriptions[2].State, IapActiveSubscriptionState::Unknown);
    // The unknown states are logged as warnings that name the state, one for each subscription
    // concerned; CANCELLED is known and gives none.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Encountered unexpected value for subscription state: REVOKED"), 1);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Encountered unexpected value for subscription state: ON_HOLD"), 1);
    // The rest is the server's own catalogue.
    EXPECT_EQ(info.PlayerToken, "player-" + m_account);
    EXPECT_EQ(info.Items.size(), GetServer().State<Sandbox::ShopState>()->catalogue.size());
}

TEST_F(StoreServerTest, AKeyThatASkuRepeatsKeepsItsFirstValue)
{
    GetServer().On<IapAction::GET_AVAILABLE_SKUS_AND_BALANCES>(
        [](Sandbox::Call&, const GetAvailableSkusAndBalancesProto&) {
            // Each list names one key twice with different values, so the result tells which entry
            // was kept: 40 and not 1 for the price, 2 and not 9 for the currency granted, 1 and
            // not 5 for the item.
            AvailableSkuProto sku{
                .Id = "bundle",
                .Price = {{.CurrencyType = "REREVIV", .Quantity = 40}, {.CurrencyType = "REREVIV", .Quantity = 1}},
                .CurrencyGranted = {{.CurrencyType = "TINKREL_TOKEN", .Quantity = 2},
                                    {.CurrencyType = "TINKREL_TOKEN", .Quantity = 9}},
                .GameItemContent = {{.Type = "ITEM_PASS", .Quantity = 1}, {.Type = "ITEM_PASS", .Quantity = 5}},
                .PresentationData = {{.Key = "ITEM_ID", .Value = "ITEM_PASS"}, {.Key = "ITEM_ID", .Value = "other"}}};
            return GetAvailableSkusAndBalancesOutProto{
                .Status = GetAvailableSkusAndBalancesOutProto::Types::Status::SUCCESS, .AvailableSku = {sku}};
        });
    // With false the provider leaves out the subscriptions request, as the count at the end of the
    // test confirms.
    ServerStoreInfoProvider provider(GetPlugin()->RpcManager(), false);
    const ServerStoreInfo info = Await(provider.GetServerStoreInfo()).SucceededValue();

    ASSERT_EQ(info.Items.size(), 1u);
    const auto& sku = info.Items[0];
    EXPECT_EQ(sku.VirtualCurrencyPrice.at("REREVIV"), 40);
    EXPECT_EQ(sku.VirtualCurrencyGranted.at("TINKREL_TOKEN"), 2);
    EXPECT_EQ(sku.ItemQuantities.at("ITEM_PASS"), 1);
    EXPECT_EQ(sku.PresentationData.at("ITEM_ID"), "ITEM_PASS");
    EXPECT_EQ(TakeErrors("Found duplicated currency granted for sku 'bundle' with key 'TINKREL_TOKEN'"), 1);
    EXPECT_EQ(TakeErrors("Found duplicated game item data for sku 'bundle' with key 'ITEM_PASS'"), 1);
    EXPECT_EQ(TakeErrors("Found duplicated presentation data for sku 'bundle' with key 'ITEM_ID'"), 1);
    EXPECT_EQ(TakeErrors(""), 0) << "a price that names a currency twice says nothing";
    EXPECT_EQ(GetServer().Count(IapAction::GET_ACTIVE_SUBSCRIPTIONS), 0) << "subscriptions are off";
}

} // namespace
} // namespace Veltrix::Platform::InAppPurchases
