/*
 * Checks how the store cache shares, queues and survives refreshes, and how a refresh joins the
 * server's SKUs with the phone store's products. The cache asks the server, looks up the products
 * of the answer in the store, and keeps the joined catalogue. With these doubles the whole chain
 * runs inside Answer or Fail, so results can be read on the next line without running frames. The
 * later tests call the joining step directly with lists made up for its rules.
 */
#include "store/iap/StoreInfoCacheManager.h"
#include "tests/store/IapDoubles.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"

namespace Veltrix::Platform::InAppPurchases {
namespace {

using namespace Testing;
using namespace Promises;

class StoreInfoCacheTest : public EngineTest {
protected:
    StoreInfoCacheTest()
    {
        CapturePlatformLog();
        store.products = {Product("pack")};
    }

    // The token tells the answers apart: a future that holds "two" was served by the second
    // refresh.
    ServerStoreInfo Catalogue(std::string token)
    {
        return {.PlayerToken = std::move(token), .Items = {GameSku("pass", 50), StoreSku("pack")}};
    }

    ManualServer server;
    ManualStore store;
    // Declared after the server and the store because its handler keeps pointers to both. Members
    // are destroyed in reverse order, so the pointers outlive their use. The last argument leaves
    // subscriptions switched off.
    StoreInfoCacheManager cache{std::make_unique<Internal::RefreshHandler>(&store, &server, false)};
};

TEST_F(StoreInfoCacheTest, JoinsOrQueuesBehindTheRefreshInFlight)
{
    int updates = 0;
    const Object listening;
    cache.CacheUpdated += {&listening, [&](const auto&) { ++updates; }};

    // Two plain requests on an empty cache share one refresh; forced ones wait for one more, which serves them all.
    const auto first = cache.GetStoreInfo(false);
    const auto joined = cache.GetStoreInfo(false);
    // The braces make a std::initializer_list whose array lives as long as `forced`, so the
    // futures are still there for the loop below.
    const auto forced = {cache.GetStoreInfo(true), cache.GetStoreInfo(true), cache.GetStoreInfo(true)};
    ASSERT_EQ(server.requests.size(), 1u);
    server.Answer(Catalogue("one"));
    EXPECT_EQ(first.SucceededValue().Info->PlayerToken, "one");
    EXPECT_EQ(joined.SucceededValue().Info, first.SucceededValue().Info);
    // The first answer set off the queued refresh at once: one new request for all three forced
    // calls.
    ASSERT_EQ(server.requests.size(), 1u);
    server.Answer(Catalogue("two"));
    for (const auto& future : forced)
        EXPECT_EQ(future.SucceededValue().Info->PlayerToken, "two");
    // Five calls led to two refreshes, and each updated the cache once.
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(server.requests.empty());

    // Cached now: no request.
    EXPECT_EQ(cache.GetStoreInfo(false).SucceededValue().Info->PlayerToken, "two");
    EXPECT_TRUE(server.requests.empty());
    EXPECT_EQ(cache.TryGetCachedStoreInfo()->Items.size(), 2u);
}

TEST_F(StoreInfoCacheTest, AFailedRefreshKeepsTheCache)
{
    cache.GetStoreInfo(true);
    server.Answer(Catalogue("kept"));
    // Listens only after the cache has been filled, so that `updated` speaks for the failed
    // refreshes alone.
    const Object listening;
    bool updated = false;
    cache.CacheUpdated += {&listening, [&](const auto&) { updated = true; }};

    const auto refused = cache.GetStoreInfo(true);
    // An ordinary failure becomes a result with Succeeded set to false and a logged error. A
    // cancellation, below, fails the future itself.
    server.Fail(IoError("no route"));
    EXPECT_FALSE(refused.SucceededValue().Succeeded);
    EXPECT_EQ(TakeErrors("[RefreshHandler] Failure while sending RPCs to server: no route"), 1);

    const auto cancelled = cache.GetStoreInfo(true);
    server.Fail(PromiseCancelledException());
    EXPECT_TRUE(cancelled.FailedException().As<PromiseCancelledException>());
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Refresh operation was forcefully cancelled"), 1);

    EXPECT_FALSE(updated);
    EXPECT_EQ(cache.TryGetCachedStoreInfo()->PlayerToken, "kept");
    // The count of refreshes moves on for those that had a result, not for the cancelled one, whose number comes again.
    cache.GetStoreInfo(true);
    // The first refresh is #1, the refused one #2 and the cancelled one #3. The number did not
    // move on, so this one is #3 again, which makes two lines. The line is written when the
    // refresh starts, so no answer is needed.
    EXPECT_EQ(TakeLog(LogLevel::Info, "Executing refresh operation (#3)"), 2);
}

TEST_F(StoreInfoCacheTest, AStoreThatCannotListItsProductsStillGivesTheGamesOwnGoods)
{
    store.succeeds = false;
    store.products.clear();
    const auto unlisted = cache.GetStoreInfo(true);
    server.Answer(Catalogue("without products"));
    // A failed look-up costs only the goods that need a store price; the refresh itself still
    // succeeds and replaces the cache.
    ASSERT_TRUE(unlisted.SucceededValue().Succeeded);
    const auto& items = unlisted.SucceededValue().Info->Items;
    EXPECT_TRUE(items.contains("pass"));
    EXPECT_FALSE(items.contains("pack")) << "a product the store did not price is not sold";
    EXPECT_EQ(cache.TryGetCachedStoreInfo()->PlayerToken, "without products");
    EXPECT_EQ(TakeLog(LogLevel::Warning, "The store reported a failed look-up"), 1);
}

TEST_F(StoreInfoCacheTest, LeavesOutWhatBreaksTheStoreRules)
{
    // Subscriptions switched on, so that their rules are reached; the table's rows, top to bottom.
    Internal::RefreshHandler handler(&store, &server, true);
    // Each entry meets the product list below in its own way. "pack" is listed twice, and the
    // first one wins. "interval-only" has a product with an interval but no subscription id, and
    // "id-only" has the reverse. "active-plain" is no subscription, yet is named as an active one.
    // "plain" and "monthly" agree on both sides and stay. "unknown-to-store" has no product, and
    // the active subscription "gone" has no SKU.
    ServerStoreInfo info{.PlayerToken = "token",
                         .Items = {GameSku("pack", 10), StoreSku("pack"), StoreSku("interval-only"),
                                   StoreSku("id-only", "sub-a"), StoreSku("active-plain"), StoreSku("plain"),
                                   StoreSku("monthly", "sub-b"), StoreSku("unknown-to-store")},
                         .ActiveSubscriptions = {{.SkuId = "active-plain"},
                                                 {.SkuId = "monthly", .State = IapActiveSubscriptionState::Cancelled},
                                                 {.SkuId = "gone"}}};
    const GetVendorSkuInfoResponse vendor{.Succeeded = true,
                                          .Skus = {Product("pack"), Product("interval-only", true), Product("id-only"),
                                                   Product("active-plain"), Product("plain"), Product("monthly", true),
                                                   Product("stray")}};
    // Joins the two lists without a request, so neither the server nor the store double is asked.
    const StoreInfo joined = handler.ConvertToStoreInfo(info, vendor);

    std::vector<std::string> ids;
    for (const auto& [id, item] : joined.Items)
        ids.push_back(id);
    // The items keep the server's order and are not sorted: "monthly" comes last, as in the list
    // above.
    EXPECT_THAT(ids, testing::ElementsAre("pack", "plain", "monthly"));
    EXPECT_FALSE(joined.Items.at("pack").IsVendorItem()); // the game SKU came first
    EXPECT_FALSE(joined.Items.at("plain").VendorInfo->IsSubscription());
    const auto& monthly = *joined.Items.at("monthly").VendorInfo->SubscriptionInfo;
    EXPECT_EQ(monthly.SubscriptionId, "sub-b");
    EXPECT_EQ(monthly.ActiveInfo->State, IapActiveSubscriptionState::Cancelled);
    EXPECT_EQ(TakeErrors("multiple skus with the same sku id"), 1);
    EXPECT_EQ(TakeErrors("Sku 'interval-only' has subscription vendor information but does not have a subscription id"),
              1);
    EXPECT_EQ(TakeErrors("Sku 'id-only' has a subscription id but no subscription vendor information"), 1);
    EXPECT_EQ(TakeErrors("Found active subscription info for a non-subscription sku"), 1);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Could not find matching skus for active subscriptions: gone"), 1);

    // Switched off, every SKU that has to do with a subscription is left out.
    Internal::RefreshHandler plain(&store, &server, false);
    // "monthly" passes every rule when subscriptions are on, so the switch alone removes it here.
    EXPECT_FALSE(plain.ConvertToStoreInfo(info, vendor).Items.contains("monthly"));
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Sku 'monthly' has associated subscription information, but subscription "
                                         "support is disabled"),
              1);
    TakeErrors(""); // the rest repeats the lines above
    TakeLog(LogLevel::Warning, "");
}

TEST_F(StoreInfoCacheTest, BuildsTheDetailedLinesOnlyWhenVerboseIsOn)
{
    // The SKUs that only one side knows are listed in verbose logging alone.
    const ServerStoreInfo info{.PlayerToken = "token", .Items = {StoreSku("unknown-to-store")}};
    // The two sides share no SKU, so each has one that the other does not know.
    const GetVendorSkuInfoResponse vendor{.Succeeded = true, .Skus = {Product("stray")}};
    Internal::RefreshHandler handler(&store, &server, false);
    Debugging::LogService::SetChannelMaxLogLevel("IAP", Debugging::LogLevel::Info);
    handler.ConvertToStoreInfo(info, vendor);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "unexpected skus"), 0);
    Debugging::LogService::SetChannelMaxLogLevel("IAP", Debugging::LogLevel::Verbose);
    // The same input as before, so the difference in the log comes from the level alone.
    handler.ConvertToStoreInfo(info, vendor);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Received 1 unexpected skus from store when looking up sku information. Skus "
                                         "in question: stray"),
              1);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "could not find in store"), 1);
}

} // namespace
} // namespace Veltrix::Platform::InAppPurchases
