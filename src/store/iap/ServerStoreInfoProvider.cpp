/*
 * Fetches the server's half of the store information and turns the protocol messages into a
 * ServerStoreInfo. GetServerStoreInfo sends the catalogue request and, if subscriptions are
 * enabled, a second one beside it, then waits for both before it hands the replies to Convert. The
 * catalogue is required, whereas a failed subscription request only leaves the subscriptions out.
 */
#include "store/iap/ServerStoreInfoProvider.h"

#include "engine/base/Enum.h"
#include "engine/base/UnixTime.h"
#include "foundation/promises/PromiseUtil.h"
#include "protocol/iap/IapRpc.h"
#include "store/iap/IapLog.h"

namespace Veltrix::Platform::InAppPurchases {

using namespace Promises;
using namespace Iap::Protos;
namespace IapLog = Internal::IapLog;

const DateTime ServerStoreInfoProvider::AutoRenewDateEpoch = DateTime::UnixEpoch();

namespace {

// SubscriptionOf casts states by number up to this value, which is also the last one in
// IapActiveSubscriptionState (PendingPurchase). Raise it only when both enumerations gain the same
// state under the same number.
constexpr int32_t HIGHEST_SHARED_STATE = 6; ///< The two enumerations of states agree up to here.

// Copies a repeated field into a map, with read turning each entry into a key and value pair. The
// first entry of a key wins: "coin" 10 followed by "coin" 20 leaves 10. The duplicate line
// receives the SKU id as {0} and the key as {1}; an empty line drops duplicates silently.
template <class Value, class Entries, class Read>
void Fill(OrderedMap<std::string, Value>& map, const Entries& entries, const std::string& skuId,
          std::string_view duplicateLine, Read read)
{
    for (const auto& entry : entries) {
        const auto [key, value] = read(entry);
        // The insertion has to be the left operand. With the two swapped, an empty duplicateLine
        // would skip it and no price would ever be stored.
        if (!map.try_emplace(key, value).second && !duplicateLine.empty())
            IapLog::Error(duplicateLine, skuId, key);
    }
}

ServerStoreInfo::SkuInfo SkuInfoOf(const AvailableSkuProto& sku)
{
    ServerStoreInfo::SkuInfo info{.CanBePurchased = sku.CanBePurchased,
                                  .IsVendorItem = sku.IsThirdPartyVendorItem,
                                  .SkuId = sku.Id,
                                  .SubscriptionId = sku.SubscriptionId};
    const auto currency = [](const CurrencyQuantityProto& entry) {
        return std::pair(entry.CurrencyType, entry.Quantity);
    };
    Fill(info.VirtualCurrencyGranted, sku.CurrencyGranted, sku.Id,
         "[ServerStoreInfoProvider] Found duplicated currency granted for sku '{0}' with key '{1}'", currency);
    Fill(info.PresentationData, sku.PresentationData, sku.Id,
         "[ServerStoreInfoProvider] Found duplicated presentation data for sku '{0}' with key '{1}'",
         [](const SkuPresentationProto& entry) { return std::pair(entry.Key, entry.Value); });
    Fill(info.ItemQuantities, sku.GameItemContent, sku.Id,
         "[ServerStoreInfoProvider] Found duplicated game item data for sku '{0}' with key '{1}'",
         [](const GameItemContentProto& entry) { return std::pair(entry.Type, entry.Quantity); });
    // A price that names one currency twice keeps its first amount.
    Fill(info.VirtualCurrencyPrice, sku.Price, sku.Id, "", currency);
    return info;
}

ServerStoreInfo::ActiveSubscriptionInfo SubscriptionOf(const InAppPurchaseSubscriptionInfo& subscription)
{
    ServerStoreInfo::ActiveSubscriptionInfo info{.SubscriptionId = subscription.SubscriptionId,
                                                 .SkuId = subscription.SkuId};
    // Without a paid period the renewal date stays at the epoch.
    const int64_t endMs =
        subscription.PurchasePeriod.empty() ? 0 : subscription.PurchasePeriod.front().SubscriptionEndTimeMs;
    info.AutoRenewDate = Engine::HeldUnixMilliseconds(endMs);
    const auto state = static_cast<int32_t>(subscription.State);
    // Checked before the cast, so that a number unknown to the module, such as 9, is logged and
    // leaves the state at Unknown.
    if (state >= 0 && state <= HIGHEST_SHARED_STATE) {
        info.State = static_cast<IapActiveSubscriptionState>(state);
    } else {
        IapLog::Warn("[ServerStoreInfoProvider] Encountered unexpected value for subscription state: {0}",
                     EnumName(subscription.State));
    }
    return info;
}

} // namespace

// The group's initializer reads m_rpcHelper, and members are initialized in the order of their
// declaration, so the class must declare the helper before the group.
ServerStoreInfoProvider::ServerStoreInfoProvider(Ref<Quarnix::IRpcManager> rpcManager, bool enableSubscriptions)
    : m_rpcHelper(std::make_unique<Quarnix::RpcHelper>(rpcManager))
    , m_rpcGroup(std::make_unique<Quarnix::CancellableRpcGroup>(m_rpcHelper.get()))
    , m_enableSubscriptions(enableSubscriptions)
{
}

Future<ServerStoreInfo> ServerStoreInfoProvider::GetServerStoreInfo()
{
    Future<ServerStoreInfo> future;
    const auto result = Promise<ServerStoreInfo>::Create(future);
    IapLog::Verbose("[ServerStoreInfoProvider] Sending GET_AVAILABLE_SKUS_AND_BALANCES RPC...");
    const auto catalogue = m_rpcGroup->SendRpc<GetAvailableSkusAndBalancesOutProto>(
        static_cast<int32_t>(IapAction::GET_AVAILABLE_SKUS_AND_BALANCES), GetAvailableSkusAndBalancesProto());
    // Stays an empty future when subscriptions are disabled. It is then kept out of the joint wait
    // and tested before it is disposed of.
    Future<GetActiveSubscriptionsResponseProto> subscriptions;
    if (m_enableSubscriptions) {
        IapLog::Verbose("[ServerStoreInfoProvider] Sending GET_ACTIVE_SUBSCRIPTIONS RPC...");
        subscriptions = m_rpcGroup->SendRpc<GetActiveSubscriptionsResponseProto>(
            static_cast<int32_t>(IapAction::GET_ACTIVE_SUBSCRIPTIONS), GetActiveSubscriptionsRequestProto());
    } else {
        Debugging::Log::Verbose("[ServerStoreInfoProvider] Skipping call to GET_ACTIVE_SUBSCRIPTIONS RPC, since "
                                "subscriptions are not enabled");
    }
    // A local copy lets the callback below do without the provider itself; it captures only the
    // promise, the futures and this flag.
    const bool askedSubscriptions = m_enableSubscriptions;
    std::vector<IFuture> all{catalogue};
    if (askedSubscriptions)
        all.push_back(subscriptions);
    const Future<> joint = PromiseUtil::WhenAll(all);
    // Runs on completion rather than on success, because a failed subscription request must not
    // discard a good catalogue. The callback therefore examines each reply on its own.
    joint.OnCompleted(Unowned([result, catalogue, subscriptions, askedSubscriptions, joint] {
        if (const Failure failure = catalogue.FailedException()) {
            // The failure of the joint future takes precedence, with the catalogue's own as the
            // fallback.
            result.CompleteFailed(joint.FailedException() ? joint.FailedException() : failure);
        } else {
            const auto& reply = catalogue.SucceededValue();
            // A catalogue that the server reports as failed would replace a good cache with an empty one.
            if (reply.Status == GetAvailableSkusAndBalancesOutProto::Types::Status::FAILURE) {
                result.CompleteFailed(IapException("GET_AVAILABLE_SKUS_AND_BALANCES RPC returned status FAILURE"));
            } else {
                // Holds the reply until Convert has returned, since Convert is given its address.
                // It stays empty when the request was not sent or has failed, and Convert then
                // gets null.
                std::optional<GetActiveSubscriptionsResponseProto> active;
                if (askedSubscriptions) {
                    if (const Failure failure = subscriptions.FailedException()) {
                        Debugging::Log::Error(
                            "[ServerStoreInfoProvider] GET_ACTIVE_SUBSCRIPTIONS RPC Failed!  Continuing anyway "
                            "without subscriptions.  This can occur if the server does not have subscriptions "
                            "support.  You can avoid this error by disabling subscriptions via IapSettings.  "
                            "Details: {0}",
                            failure.Message());
                    } else {
                        active = subscriptions.SucceededValue();
                    }
                }
                result.CompleteSucceeded(Convert(reply, active ? &*active : nullptr));
            }
        }
        // The futures are disposed of last, after their values and failures have been read.
        joint.Dispose();
        catalogue.Dispose();
        if (subscriptions)
            subscriptions.Dispose();
    }));
    return future;
}

// Keeps the order of the reply and leaves repeated SKUs or balances in place; RefreshHandler
// resolves those when it joins the two sides. Null subscriptions leave ActiveSubscriptions empty,
// just as a reply without entries does.
ServerStoreInfo ServerStoreInfoProvider::Convert(const GetAvailableSkusAndBalancesOutProto& catalogue,
                                                 const GetActiveSubscriptionsResponseProto* subscriptions)
{
    ServerStoreInfo info{.PlayerToken = catalogue.PlayerToken};
    for (const CurrencyQuantityProto& balance : catalogue.Balance)
        info.Balances.push_back({balance.CurrencyType, balance.Quantity});
    for (const AvailableSkuProto& sku : catalogue.AvailableSku)
        info.Items.push_back(SkuInfoOf(sku));
    if (subscriptions) {
        for (const InAppPurchaseSubscriptionInfo& subscription : subscriptions->Subscription)
            info.ActiveSubscriptions.push_back(SubscriptionOf(subscription));
    }
    return info;
}

} // namespace Veltrix::Platform::InAppPurchases
