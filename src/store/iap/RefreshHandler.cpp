/*
 * Builds a StoreInfo in two asynchronous steps and joins their answers. Refresh asks the server,
 * OnServerStoreInfo asks the phone's store about the vendor SKUs found there, and OnVendorSkuInfo
 * converts both answers and completes the promise. That promise and the server's answer travel
 * inside the callbacks, so the members hold only the collaborators and the subscription switch,
 * and nothing of a running refresh. Cancellation fails the future, while other failures of either
 * request complete it with an empty result. In the join, a vendor SKU survives only if both sides
 * list it and agree on whether it is a subscription.
 */
#include "store/iap/RefreshHandler.h"

#include "engine/base/Enum.h"
#include "engine/base/Text.h"
#include "foundation/promises/PromiseUtil.h"
#include "store/iap/IapLog.h"

namespace Veltrix::Platform::InAppPurchases::Internal {

using namespace Promises;

namespace {

std::string_view Bool(bool value)
{
    return value ? "True" : "False";
}

void LogServerResults(const ServerStoreInfo& serverInfo)
{
    // Leaves before any text is built, since the lines below are of use only to the verbose log.
    if (!IapLog::IsVerboseEnabled())
        return;
    std::string gameLines;
    std::string vendorLines;
    int32_t gameCount = 0;
    int32_t vendorCount = 0;
    for (const ServerStoreInfo::SkuInfo& sku : serverInfo.Items) {
        if (sku.IsVendorItem) {
            ++vendorCount;
            vendorLines +=
                Text::Format("- ID: '{0}', Enabled: {1}, Subscription ID: {2}\n", sku.SkuId, Bool(sku.CanBePurchased),
                             sku.SubscriptionId.empty() ? "none" : sku.SubscriptionId);
        } else {
            ++gameCount;
            gameLines += Text::Format("- ID: '{0}', Enabled: {1}\n", sku.SkuId, Bool(sku.CanBePurchased));
        }
    }
    const std::string details = Text::Format("{0} Game SKUS:\n", gameCount) + gameLines
                                + Text::Format("{0} Vendor SKUS:\n", vendorCount) + vendorLines;
    IapLog::Verbose("[RefreshHandler] Received {0} skus back from GetAvailableSkusAndBalances RPC.  Details:\n{1}",
                    static_cast<int32_t>(serverInfo.Items.size()), Text::Trim(details));
    if (serverInfo.ActiveSubscriptions.empty()) {
        IapLog::Verbose("[RefreshHandler] Received 0 active subscriptions back from GET_ACTIVE_SUBSCRIPTIONS RPC");
        return;
    }
    std::string lines;
    for (const ServerStoreInfo::ActiveSubscriptionInfo& subscription : serverInfo.ActiveSubscriptions) {
        lines += Text::Format("- SKU ID: '{0}', Subscription ID: '{1}', State: '{2}'\n", subscription.SkuId,
                              subscription.SubscriptionId, EnumName(subscription.State));
    }
    IapLog::Verbose("[RefreshHandler] Received {0} active subscriptions back from GET_ACTIVE_SUBSCRIPTIONS RPC.  "
                    "Details:\n{1}",
                    static_cast<int32_t>(serverInfo.ActiveSubscriptions.size()), lines);
}

void LogGetVendorSkuInfoResponse(const GetVendorSkuInfoResponse& response)
{
    if (!IapLog::IsVerboseEnabled())
        return;
    std::vector<std::string> lines;
    for (const GetVendorSkuInfoResponse::SkuInfo& sku : response.Skus) {
        const std::string interval =
            sku.SubscriptionInterval
                ? Text::Format("{0} / {1}", sku.SubscriptionInterval->Amount, EnumName(sku.SubscriptionInterval->Unit))
                : "none";
        lines.push_back(Text::Format("- ID: '{0}', Currency Code: '{1}', Price: {2}, Formatted Price: '{3}', Title: "
                                     "'{4}', Description: '{5}', Subscription Interval: {6}",
                                     sku.SkuId, sku.CurrencyCode, sku.Price.ToString(), sku.FormattedPrice, sku.Title,
                                     sku.Description, interval));
    }
    IapLog::Verbose("[RefreshHandler] Received {0} skus back from vendor handler!  Details:\n{1}",
                    static_cast<int32_t>(response.Skus.size()), Text::Join("\n", lines));
}

// Copies what the server knows and leaves VendorInfo unset, which is what makes IsVendorItem()
// false. TryCreateVendorSkuItem starts from the same copy and then adds the vendor part.
IapStoreItem GameItemOf(const ServerStoreInfo::SkuInfo& sku)
{
    return {.SkuId = sku.SkuId,
            .CanBePurchased = sku.CanBePurchased,
            .VirtualCurrencyPrice = sku.VirtualCurrencyPrice,
            .VirtualCurrencyGranted = sku.VirtualCurrencyGranted,
            .PresentationData = sku.PresentationData,
            .ItemQuantities = sku.ItemQuantities};
}

// The format must take the number of ids as {0} and the joined ids as {1}. An empty list logs
// nothing.
template <class List>
void WarnOfIds(std::string_view format, const List& ids)
{
    if (!ids.empty())
        IapLog::Warn(format, static_cast<int32_t>(ids.size()), Text::Join(", ", ids));
}

} // namespace

RefreshHandler::RefreshHandler(Ref<IVendorHandler> vendorHandler, Ref<IServerStoreInfoProvider> serverStoreInfoProvider,
                               bool enableSubscriptions)
    : m_vendorHandler(vendorHandler)
    , m_serverStoreInfoProvider(serverStoreInfoProvider)
    , m_enableSubscriptions(enableSubscriptions)
{
}

Future<GetStoreInfoResult> RefreshHandler::Refresh()
{
    Future<GetStoreInfoResult> future;
    // Each path through the callbacks has to complete this promise once, or the caller's future
    // stays pending.
    const auto result = Result::Create(future);
    IapLog::Verbose("[RefreshHandler] Starting new refresh operation...");
    m_serverStoreInfoProvider->GetServerStoreInfo()
        .OnSucceeded({this, [this, result](const ServerStoreInfo& info) { OnServerStoreInfo(result, info); }})
        .OnFailed(Unowned([result](const Failure& failure) {
            // A cancellation stays a failure, so the caller can tell it from a refresh that was
            // tried and did not work.
            if (failure.As<PromiseCancelledException>())
                return result.CompleteFailed(failure);
            IapLog::Error("[RefreshHandler] Failure while sending RPCs to server: {0}", failure.Message());
            // The default result has Succeeded false and no Info.
            result.CompleteSucceeded({});
        }))
        .Dispose();
    return future;
}

void RefreshHandler::OnServerStoreInfo(const Result& result, const ServerStoreInfo& serverInfo)
{
    LogServerResults(serverInfo);
    GetVendorSkuInfoRequest request;
    for (const ServerStoreInfo::SkuInfo& sku : serverInfo.Items) {
        // The subscription flag comes from the server's side alone: a SKU with SubscriptionId
        // "vip" is looked up as a subscription, one with an empty id as a regular product. Whether
        // the store agrees is checked later, in TryCreateVendorSkuItem.
        if (sku.IsVendorItem)
            request.Skus.push_back({sku.SkuId, !sku.SubscriptionId.empty()});
    }
    if (IapLog::IsVerboseEnabled()) {
        std::vector<std::string> ids;
        for (const auto& sku : request.Skus)
            ids.push_back(sku.SkuId);
        IapLog::Verbose("[RefreshHandler] Calling native code to look up vendor information for skus: {0}",
                        Text::Join(",", ids));
    }
    // With no vendor SKUs the phone's store is not asked at all. The ready-made answer is marked
    // as succeeded, so OnVendorSkuInfo does not warn of a failed look-up.
    const Future<GetVendorSkuInfoResponse> lookUp =
        request.Skus.empty() ? PromiseUtil::GetSucceededFuture(GetVendorSkuInfoResponse{.Succeeded = true})
                             : m_vendorHandler->GetVendorSkuInfo(request);
    // The callback takes serverInfo by value, because the look-up may finish after the reference
    // passed to this method has ended.
    lookUp
        .OnSucceeded({this,
                      [this, result, serverInfo](const GetVendorSkuInfoResponse& vendorInfo) {
                          OnVendorSkuInfo(result, serverInfo, vendorInfo);
                      }})
        .OnFailed(Unowned([result](const Failure& failure) {
            // A look-up whose future fails ends the whole refresh without a catalogue, unlike a
            // response that arrives with Succeeded false, which still goes on to the join.
            if (failure.As<PromiseCancelledException>())
                return result.CompleteFailed(failure);
            IapLog::Error("[RefreshHandler] Failure while retrieving information from store api: {0}",
                          failure.Message());
            result.CompleteSucceeded({});
        }))
        .Dispose();
}

void RefreshHandler::OnVendorSkuInfo(const Result& result, const ServerStoreInfo& serverInfo,
                                     const GetVendorSkuInfoResponse& vendorInfo) const
{
    LogGetVendorSkuInfoResponse(vendorInfo);
    // A store that cannot list its products still leaves the game's own goods and the balances for sale.
    if (!vendorInfo.Succeeded)
        IapLog::Warn("[RefreshHandler] The store reported a failed look-up; its products are left out");
    result.CompleteSucceeded(
        {.Succeeded = true, .Info = std::make_shared<const StoreInfo>(ConvertToStoreInfo(serverInfo, vendorInfo))});
}

// Joins both answers without sending anything, and settles duplicates by keeping the first entry.
// Game SKUs are collected ahead of vendor SKUs, so the order of the two loops decides which kind
// wins a shared id.
StoreInfo RefreshHandler::ConvertToStoreInfo(const ServerStoreInfo& serverInfo,
                                             const GetVendorSkuInfoResponse& vendorProvidedInfo) const
{
    std::vector<std::string> balances;
    for (const IapBalance& balance : serverInfo.Balances)
        balances.push_back(Text::Format("{0} '{1}'", balance.Amount, balance.CurrencyType));
    IapLog::Verbose("[RefreshHandler] Received {0} balances back from server: {1}",
                    static_cast<int32_t>(serverInfo.Balances.size()), Text::Join(", ", balances));

    StoreInfo info{.PlayerToken = serverInfo.PlayerToken};
    std::vector<IapStoreItem> items;
    for (const ServerStoreInfo::SkuInfo& sku : serverInfo.Items) {
        if (!sku.IsVendorItem)
            items.push_back(GameItemOf(sku));
    }
    for (IapStoreItem& item : ConstructVendorSkusList(serverInfo, vendorProvidedInfo))
        items.push_back(std::move(item));
    for (IapStoreItem& item : items) {
        // try_emplace leaves an existing entry untouched. If "gems" is listed both as a game SKU
        // and as a vendor SKU, the game item stays and the vendor one is logged and dropped.
        if (!info.Items.try_emplace(item.SkuId, item).second) {
            IapLog::Error("[RefreshHandler] Refresh operation returned multiple skus with the same sku id!  Skipping "
                          "duplicates");
        }
    }
    for (const IapBalance& balance : serverInfo.Balances) {
        // The same rule for balances: "coin" with 5 followed by "coin" with 9 leaves 5; the
        // amounts are not added up.
        if (!info.Balances.try_emplace(balance.CurrencyType, balance).second) {
            IapLog::Error("[RefreshHandler] Refresh operation returned multiple balances with the same currency type "
                          "value!  Skipping duplicates");
        }
    }
    return info;
}

// Indexes both sides by SKU id and builds an item for each id found on both. With server SKUs a,
// b, c and store products b, c, d, only b and c are candidates; a counts as missing and d as
// unexpected.
std::vector<IapStoreItem>
RefreshHandler::ConstructVendorSkusList(const ServerStoreInfo& serverInfo,
                                        const GetVendorSkuInfoResponse& vendorProvidedInfo) const
{
    // Where one side lists an id twice, the first entry counts.
    OrderedMap<std::string, ServerStoreInfo::ActiveSubscriptionInfo> activeSubscriptions;
    // Keyed by SKU id, not by subscription id, since that is what the products are matched on.
    // TryCreateVendorSkuItem removes entries from this map as it goes.
    for (const auto& subscription : serverInfo.ActiveSubscriptions)
        activeSubscriptions.try_emplace(subscription.SkuId, subscription);
    // This map and the products map hold pointers into the two arguments, so neither list may be
    // changed while the maps are in use.
    OrderedMap<std::string, const ServerStoreInfo::SkuInfo*> serverSkus;
    for (const ServerStoreInfo::SkuInfo& sku : serverInfo.Items) {
        if (sku.IsVendorItem)
            serverSkus.try_emplace(sku.SkuId, &sku);
    }
    OrderedMap<std::string, const GetVendorSkuInfoResponse::SkuInfo*> products;
    for (const GetVendorSkuInfoResponse::SkuInfo& product : vendorProvidedInfo.Skus)
        products.try_emplace(product.SkuId, &product);

    // The comparison runs only for verbose logging, although its findings are logged as warnings.
    // It does not affect the items.
    if (IapLog::IsVerboseEnabled()) {
        std::vector<std::string> unexpected;
        for (const auto& [id, product] : products) {
            if (!serverSkus.contains(id))
                unexpected.push_back(id);
        }
        std::vector<std::string> missing;
        for (const auto& [id, sku] : serverSkus) {
            if (!products.contains(id))
                missing.push_back(id);
        }
        WarnOfIds("[RefreshHandler] Received {0} unexpected skus from store when looking up sku information. Skus "
                  "in question: {1}",
                  unexpected);
        WarnOfIds("[RefreshHandler] Received {0} skus from server but could not find in store. Do they need to be "
                  "added the store page (eg. google play console, app store connect, etc.)?  Skus in question: {1}",
                  missing);
    }

    std::vector<IapStoreItem> items;
    for (const auto& [id, product] : products) {
        const ServerStoreInfo::SkuInfo* const* sku = serverSkus.TryGet(id);
        if (!sku)
            continue;
        // A SKU known to both sides can still be refused here, when its subscription data does not
        // fit; the reason is logged there.
        if (auto item = TryCreateVendorSkuItem(**sku, *product, activeSubscriptions))
            items.push_back(std::move(*item));
    }
    // Entries were removed for each SKU that both sides list, even for refused ones. What is left
    // therefore belongs to SKUs that the server does not list as vendor items or that the store
    // did not return.
    if (!activeSubscriptions.empty()) {
        std::vector<std::string> ids;
        for (const auto& [id, subscription] : activeSubscriptions)
            ids.push_back(id);
        IapLog::Warn("[RefreshHandler] Could not find matching skus for active subscriptions: {0}",
                     Text::Join(", ", ids));
    }
    return items;
}

// Decides from three facts whether the SKU is usable: the server's subscription id, the store's
// interval and an active subscription. Id and interval together make a subscription, with or
// without an active one; none of the three makes a regular product. Every other combination yields
// nothing.
std::optional<IapStoreItem> RefreshHandler::TryCreateVendorSkuItem(
    const ServerStoreInfo::SkuInfo& serverSku, const GetVendorSkuInfoResponse::SkuInfo& product,
    OrderedMap<std::string, ServerStoreInfo::ActiveSubscriptionInfo>& activeSubscriptions) const
{
    const bool hasSubscriptionId = !serverSku.SubscriptionId.empty();
    const bool hasInterval = product.SubscriptionInterval.has_value();
    std::optional<ServerStoreInfo::ActiveSubscriptionInfo> active;
    if (const auto* found = activeSubscriptions.TryGet(serverSku.SkuId)) {
        // Copied before the erase, which destroys the entry that found points to. Removing it
        // ahead of the checks keeps a refused SKU out of the caller's list of unmatched
        // subscriptions.
        active = *found;
        activeSubscriptions.erase(serverSku.SkuId);
    }
    const std::string& id = serverSku.SkuId;
    // With subscriptions disabled, a single trace of one is enough to drop the SKU, so only
    // regular products get past this point.
    if (!m_enableSubscriptions && (hasSubscriptionId || hasInterval || active)) {
        IapLog::Warn("[RefreshHandler] Sku '{0}' has associated subscription information, but subscription support is "
                     "disabled, so ignoring this sku.",
                     id);
        return std::nullopt;
    }
    // From here on the two sides must agree. This check catches an interval without an id, the
    // next an id without an interval, so afterwards both are present or both absent.
    if (!hasSubscriptionId && hasInterval) {
        IapLog::Error("[RefreshHandler] Sku '{0}' has subscription vendor information but does not have a "
                      "subscription id (configured in SKU admin).  Sku will be ignored.  Please add a subscription id "
                      "and try again.",
                      id);
        return std::nullopt;
    }
    if (hasSubscriptionId && !hasInterval) {
        IapLog::Error("[RefreshHandler] Sku '{0}' has a subscription id but no subscription vendor information. Sku "
                      "will be ignored.  Is the sku added to the store admin pages as a subscription or a regular sku?",
                      id);
        return std::nullopt;
    }
    // Only a regular product can still fail here: the server reports a subscription for a SKU that
    // neither side describes as one.
    if (!hasSubscriptionId && active) {
        IapLog::Error("[RefreshHandler] Found active subscription info for a non-subscription sku.  Sku will be "
                      "ignored.");
        return std::nullopt;
    }
    IapStoreItem item = GameItemOf(serverSku);
    // Setting VendorInfo is what turns the copy into a vendor item. Title, price and currency come
    // from the store, while CanBePurchased stays as the server sent it.
    IapStoreItemVendorInfo& vendor = item.VendorInfo.emplace();
    vendor.Title = product.Title;
    vendor.Description = product.Description;
    vendor.Price = product.Price;
    vendor.FormattedPrice = product.FormattedPrice;
    vendor.CurrencyCode = product.CurrencyCode;
    if (hasSubscriptionId) {
        IapSubscriptionInfo& subscription = vendor.SubscriptionInfo.emplace();
        subscription.SubscriptionId = serverSku.SubscriptionId;
        // The interval is present whenever there is an id, because the check above has already
        // returned for an id without one.
        subscription.Interval = *product.SubscriptionInterval;
        // ActiveInfo stays empty when the server reported no subscription for the SKU. Otherwise
        // its state is copied as it is, so an expired one is present here too.
        if (active)
            subscription.ActiveInfo = IapActiveSubscriptionInfo{active->AutoRenewDate, active->State};
    }
    return item;
}

} // namespace Veltrix::Platform::InAppPurchases::Internal
