/*
 * Gives tests hand-run versions of the purchase module's server, phone store and game purchaser,
 * with small builders for the SKUs that either side lists. Server requests pile up in a queue and
 * stay open until a test answers or fails the oldest one. The store and the purchaser complete
 * their futures before returning them and record what was asked. A test sets the public fields
 * first, drives the module, then reads the records.
 */
#pragma once

#include "store/iap/IapTypes.h"

#include <deque>

// Collaborators of the purchase module whose answers a test gives by hand: the order and timing of answers are what
// those tests are about, which the sandbox's server and phone store cannot be made to show one step at a time.

namespace Veltrix::Platform::InAppPurchases::Testing {

/// Each request waits until the test answers it.
struct ManualServer final : IServerStoreInfoProvider {
    Promises::Future<ServerStoreInfo> GetServerStoreInfo() override
    {
        Promises::Future<ServerStoreInfo> future;
        requests.push_back(Promises::Promise<ServerStoreInfo>::Create(future));
        return future;
    }
    void Dispose() override { isDisposed = true; }

    // Copies the oldest promise and takes it off the queue before completing it, because
    // completion can run code that asks the server again and pushes a new request. The queue must
    // not be empty, since front() on an empty deque is undefined behaviour.
    void Answer(ServerStoreInfo info)
    {
        const auto request = requests.front();
        requests.pop_front();
        request.CompleteSucceeded(std::move(info));
    }
    void Fail(Promises::Failure failure)
    {
        const auto request = requests.front();
        requests.pop_front();
        request.CompleteFailed(std::move(failure));
    }

    // Holds only unanswered requests, oldest first, so its size tells how many refreshes are in
    // flight.
    std::deque<Promises::Promise<ServerStoreInfo>> requests;
    bool isDisposed = false;
};

/// Knows the products it is given, answers look-ups at once and purchases with `purchaseResult`.
struct ManualStore final : IVendorHandler {
    Event<>& ProductRedeemedSuccessfully() override { return redeemed; }
    Promises::Future<GetVendorSkuInfoResponse> GetVendorSkuInfo(const GetVendorSkuInfoRequest& request) override
    {
        ++lookUps;
        // A failed look-up still returns the products that match, so a test that wants a failure
        // with no products must also clear `products`.
        GetVendorSkuInfoResponse response{.Succeeded = succeeds};
        // The answer follows the order of the request, and a SKU without a product is left out
        // rather than reported.
        for (const auto& sku : request.Skus) {
            for (const auto& product : products) {
                if (product.SkuId == sku.SkuId)
                    response.Skus.push_back(product);
            }
        }
        Promises::Future<GetVendorSkuInfoResponse> future;
        Promises::Promise<GetVendorSkuInfoResponse>::Create(future).CompleteSucceeded(response);
        return future;
    }
    Promises::Future<PurchaseResult> Purchase(const IapStoreItem& item, const std::string& token) override
    {
        // One string checks both arguments: buying "pack" with the token "token" is recorded as
        // "pack/token".
        purchases.push_back(item.SkuId + "/" + token);
        Promises::Future<PurchaseResult> future;
        Promises::Promise<PurchaseResult>::Create(future).CompleteSucceeded(purchaseResult);
        return future;
    }
    void Start(StoreInfoCacheManager&) override { ++starts; }
    void Update() override {}
    void OnResume() override {}
    void Dispose() override {}

    Event<> redeemed;
    std::vector<GetVendorSkuInfoResponse::SkuInfo> products;
    std::vector<std::string> purchases;
    PurchaseResult purchaseResult = PurchaseResult::Success;
    bool succeeds = true;
    int lookUps = 0;
    int starts = 0;
};

struct ManualPurchaser final : IGameSkuPurchaser {
    Promises::Future<PurchaseResult> PurchaseGameSku(const IapStoreItem& item) override
    {
        purchases.push_back(item.SkuId);
        Promises::Future<PurchaseResult> future;
        Promises::Promise<PurchaseResult>::Create(future).CompleteSucceeded(PurchaseResult::Success);
        return future;
    }
    void Dispose() override {}

    std::vector<std::string> purchases;
};

inline ServerStoreInfo::SkuInfo GameSku(std::string id, int32_t rereviv)
{
    return {.CanBePurchased = true, .SkuId = std::move(id), .VirtualCurrencyPrice = {{"REREVIV", rereviv}}};
}

inline ServerStoreInfo::SkuInfo StoreSku(std::string id, std::string subscriptionId = {})
{
    return {.CanBePurchased = true, .IsVendorItem = true, .SkuId = std::move(id), .SubscriptionId = subscriptionId};
}

inline GetVendorSkuInfoResponse::SkuInfo Product(std::string id, bool isSubscription = false)
{
    // The amount is 99 with 2 decimal places, 0.99, in step with the formatted text.
    GetVendorSkuInfoResponse::SkuInfo product{.SkuId = std::move(id), .Price = {99, 2}, .FormattedPrice = "$0.99"};
    // The interval is what makes a product a subscription, so a plain product leaves it unset.
    if (isSubscription)
        product.SubscriptionInterval = IapSubscriptionInterval{1, IapSubscriptionIntervalUnit::Month};
    return product;
}

} // namespace Veltrix::Platform::InAppPurchases::Testing
