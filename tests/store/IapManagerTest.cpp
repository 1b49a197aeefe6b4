/*
 * Drives the purchase manager through its whole life, from calls before its start to its disposal,
 * against collaborators that the test answers by hand. Requests reach the server double at once,
 * but the manager hands results and events to its callers only in Update, so the tests call Update
 * between an answer and the check on it. The catalogue has one SKU of each kind: one the game
 * sells, one the phone's store sells, and a subscription.
 */
#include "store/iap/IapManager.h"
#include "tests/store/IapDoubles.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"

namespace Veltrix::Platform::InAppPurchases {
namespace {

using namespace Testing;
using namespace Promises;

class IapManagerTest : public EngineTest {
protected:
    IapManagerTest()
    {
        CapturePlatformLog();
        // These must cover the store SKUs of AnswerCatalogue, because a store SKU without a
        // product is not offered. "monthly" needs an interval here to go with its subscription id
        // there.
        store->products = {Product("pack"), Product("monthly", true)};
    }

    void AnswerCatalogue()
    {
        server->Answer({.PlayerToken = "token",
                        .Items = {GameSku("pass", 50), StoreSku("pack"), StoreSku("monthly", "sub")},
                        .ActiveSubscriptions = {{.SkuId = "monthly", .State = IapActiveSubscriptionState::Expired}}});
    }

    std::shared_ptr<ManualServer> server = std::make_shared<ManualServer>();
    std::shared_ptr<ManualStore> store = std::make_shared<ManualStore>();
    std::shared_ptr<ManualPurchaser> purchaser = std::make_shared<ManualPurchaser>();
    // Declared last because members are built in order and this one takes the three collaborators
    // above.
    IapManager manager{server, store, purchaser, true};
};

TEST_F(IapManagerTest, AnswersOnlyInALaterUpdate)
{
    const auto early = manager.GetStoreInfo(false);
    manager.Update();
    EXPECT_EQ(early.FailedException().Message(), "Must call IapManager.Start before IapManager.GetStoreInfo");
    // Before the start, a purchase ends with the result Failure and a logged error, while
    // GetStoreInfo fails its future with an exception.
    const auto unstarted = manager.PurchaseItem("pass");
    manager.Update();
    EXPECT_EQ(unstarted.SucceededValue(), PurchaseResult::Failure);
    EXPECT_EQ(TakeErrors("Must call IapManager.Start before IapManager.PurchaseItem"), 1);

    manager.Start();
    manager.Start();
    EXPECT_EQ(TakeErrors("[IapManager] Attempted to start IapManager twice"), 1);
    EXPECT_EQ(store->starts, 1);

    int refreshes = 0;
    const Object listening;
    manager.StoreInfoCacheRefreshed += {&listening, [&](const auto&) { ++refreshes; }};
    // Two forced requests are answered before the next Update. The future stays open until then,
    // although its answer is already in.
    const auto info = manager.GetStoreInfo(true);
    AnswerCatalogue();
    manager.GetStoreInfo(true);
    AnswerCatalogue();
    EXPECT_FALSE(info.IsCompleted());
    manager.Update();
    EXPECT_TRUE(info.SucceededValue().Succeeded);
    EXPECT_EQ(refreshes, 1); // two cache updates between frames raise one event
}

TEST_F(IapManagerTest, ChoosesTheSellerOrRefuses)
{
    manager.Start();
    // Works only once the catalogue is cached: a single Update then completes the purchase.
    // Without a cached catalogue the future would still be open when its value is read.
    const auto buy = [&](const std::string& sku) {
        const auto future = manager.PurchaseItem(sku);
        manager.Update();
        return future.SucceededValue();
    };
    // The first purchase waits for the catalogue.
    const auto first = manager.PurchaseItem("missing");
    AnswerCatalogue();
    manager.Update();
    EXPECT_EQ(first.SucceededValue(), PurchaseResult::SkuNotAvailable);
    // Takes the first purchase's warning out of the log, so that the count below covers the second
    // purchase alone.
    TakeLog(LogLevel::Warning, "Unrecognized SKU");
    EXPECT_EQ(buy("missing"), PurchaseResult::SkuNotAvailable);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "[IapManager] Unrecognized SKU 'missing'"), 1);
    // An expired subscription that the server still lists is not sold again.
    EXPECT_EQ(buy("monthly"), PurchaseResult::ItemAlreadyOwned);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Current subscription state:  Expired"), 1);
    EXPECT_TRUE(store->purchases.empty());

    // A store SKU goes to the phone's store with the player's token, and forces no refresh by itself.
    EXPECT_EQ(buy("pack"), PurchaseResult::Success);
    EXPECT_THAT(store->purchases, testing::ElementsAre("pack/token"));
    EXPECT_TRUE(server->requests.empty());

    // A game SKU goes to the server, and its success forces exactly one refresh.
    EXPECT_EQ(buy("pass"), PurchaseResult::Success);
    EXPECT_THAT(purchaser->purchases, testing::ElementsAre("pass"));
    EXPECT_EQ(server->requests.size(), 1u);

    // A receipt that the server accepted forces one too.
    AnswerCatalogue();
    store->redeemed();
    EXPECT_EQ(server->requests.size(), 1u);
}

TEST_F(IapManagerTest, DisposingCancelsWhatWaits)
{
    manager.Start();
    const auto waiting = manager.PurchaseItem("pass");
    manager.Dispose();
    EXPECT_TRUE(server->isDisposed);
    // The server double only notes its disposal, so the test itself cancels the open request. The
    // waiting purchase then ends with the cancellation instead of a PurchaseResult.
    server->Fail(PromiseCancelledException());
    manager.Update();
    EXPECT_EQ(TakeErrors("Attempted to access a disposed IapManager"), 1);
    EXPECT_TRUE(waiting.FailedException().As<PromiseCancelledException>());
    EXPECT_EQ(TakeLog(LogLevel::Warning, "forcefully cancelled"), 1);
}

} // namespace
} // namespace Veltrix::Platform::InAppPurchases
