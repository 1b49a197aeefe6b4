/*
 * Looks up products, starts purchases and redeems receipts for Google Play over a message bridge
 * to the store's Android class. Look-ups and purchases go out as two-way requests, and their
 * replies are converted to the types shared by the stores. Redeeming runs the other way: the
 * Android side sends a request, the handler finds the product in the store information, sends the
 * receipt to the game server, and answers once the server has replied.
 */
#include "store/iap/vendor/GooglePlayVendorHandler.h"

#include "engine/base/Enum.h"
#include "engine/base/Text.h"
#include "protocol/iap/IapRpc.h"
#include "store/iap/IapLog.h"

namespace Veltrix::Platform::InAppPurchases {

using namespace Promises;
using namespace Internal::GooglePlay;
using namespace Iap::Protos;
namespace IapLog = Internal::IapLog;
namespace Assert = Debugging::Assert;

namespace {

constexpr const char* NAME = "GooglePlayVendorHandler";
// Registration and removal both use this name, and the Android side has to send its redeem
// requests under it.
constexpr const char* REDEEM_PURCHASE = "RedeemPurchase";
// Decimal places between the store's price in millionths and the currency unit: "4990000" becomes
// 4.99.
constexpr int32_t MICROS = 6;

// Only capital letters count, so "P1m" has no unit.
std::optional<IapSubscriptionIntervalUnit> UnitOf(char letter)
{
    switch (letter) {
    case 'D':
        return IapSubscriptionIntervalUnit::Day;
    case 'W':
        return IapSubscriptionIntervalUnit::Week;
    case 'M':
        return IapSubscriptionIntervalUnit::Month;
    case 'Y':
        return IapSubscriptionIntervalUnit::Year;
    default:
        return std::nullopt;
    }
}

// Reads a whole number with the decimal parser and refuses whatever is not a plain count. The text
// is searched for a point or comma too, so "1.0" and "1,000" are refused whatever scale the parser
// gives them. The range is checked before the cast, so a number too large for 32 bits gives none.
// A negative number is left to the caller to refuse.
std::optional<int32_t> ReadCount(std::string_view digits)
{
    const auto number = IapDecimal::Parse(digits);
    if (!number || number->scale != 0 || digits.find_first_of(".,") != std::string_view::npos
        || number->mantissa > INT32_MAX || number->mantissa < INT32_MIN)
        return std::nullopt;
    return static_cast<int32_t>(number->mantissa);
}

} // namespace

GooglePlayVendorHandler::GooglePlayVendorHandler(Ref<Quarnix::IRpcManager> rpcManager)
    : StoreVendorHandler(rpcManager, NAME, ANDROID_CLASS)
{
}

// Asks for all products in one request and converts the reply item by item. Items that cannot be
// converted are left out, so a successful response may hold fewer products than were asked for.
Future<GetVendorSkuInfoResponse> GooglePlayVendorHandler::GetVendorSkuInfo(const GetVendorSkuInfoRequest& request)
{
    AssertNotDisposed();
    GetSkuInfoRequest bridgeRequest;
    // Collected only for the log line below.
    std::vector<std::string> ids;
    for (const auto& sku : request.Skus) {
        bridgeRequest.SkuDataList.push_back({sku.SkuId, sku.IsSub});
        ids.push_back(sku.SkuId);
    }
    if (IapLog::IsVerboseEnabled())
        IapLog::Verbose("[SkuInfoManager] Looking up sku info for IDs '{0}'...", Text::Join(", ", ids));
    Future<GetVendorSkuInfoResponse> future;
    const auto result = Promise<GetVendorSkuInfoResponse>::Create(future);
    // Both callbacks hold just the promise and call a static converter, so they do not need the
    // handler when the reply comes.
    Proxy()
        .SendTwoWayNativeRequest<GetSkuInfoResponse>("GetSkuInfo", bridgeRequest)
        .OnSucceeded(Unowned([result](const GetSkuInfoResponse& reply) {
            GetVendorSkuInfoResponse response{.Succeeded = reply.Succeeded};
            for (const PurchasableItemDetails& item : reply.Items) {
                if (auto sku = ConvertToVendorSkuInfo(item))
                    response.Skus.push_back(std::move(*sku));
            }
            result.CompleteSucceeded(std::move(response));
        }))
        .OnFailed(Unowned([result](const Failure& failure) { result.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

std::optional<GetVendorSkuInfoResponse::SkuInfo>
GooglePlayVendorHandler::ConvertToVendorSkuInfo(const PurchasableItemDetails& item)
{
    const auto micros = IapDecimal::Parse(item.PriceE6);
    // Both the parse and the shift can give none, and the check below covers the two together.
    const auto price = micros ? micros->Shifted(MICROS) : std::nullopt;
    // An unreadable price would otherwise end the whole look-up, and with it the refresh.
    if (!price) {
        IapLog::Error("[SkuInfoManager] Failed to convert vendor provided price ({0}) to decimal.  Ignoring "
                      "associated sku '{1}'",
                      item.PriceE6, item.ItemId);
        return std::nullopt;
    }
    // An unreadable subscription period does not drop the product; it is kept without an interval.
    return GetVendorSkuInfoResponse::SkuInfo{
        .SubscriptionInterval =
            item.IsSubscription ? TryParseSubscriptionInterval(item.SubscriptionPeriod) : std::nullopt,
        .SkuId = item.ItemId,
        .Title = item.Title,
        .Description = item.Description,
        .Price = *price,
        .CurrencyCode = item.CurrencyCode,
        .FormattedPrice = item.FormattedPrice};
}

// Takes the first character as the marker, the last as the unit, and all between as the count:
// "P3M" gives "3" and 'M', so three months. Combined periods such as "P1Y6M" are not supported,
// since "1Y6" is no number.
std::optional<IapSubscriptionInterval> GooglePlayVendorHandler::TryParseSubscriptionInterval(const std::string& text)
{
    // No period at all is not treated as an error, and nothing is logged.
    if (text.empty())
        return std::nullopt;
    Assert::That(text.front() == 'P', "A subscription period begins with P");
    // The shortest readable text has three characters. The length is checked first, because for a
    // lone "P" the subtraction would wrap round.
    const std::optional<int32_t> count = text.size() < 3 ? std::nullopt : ReadCount(text.substr(1, text.size() - 2));
    if (!count) {
        IapLog::Error("[SkuInfoManager] Failed to parse subscription period amount from '{0}'", text);
        return std::nullopt;
    }
    // "P0D" is readable as a number and is turned away here.
    if (*count < 1) {
        IapLog::Error("[SkuInfoManager] Invalid value for subscription period amount '{0}'", *count);
        return std::nullopt;
    }
    const auto unit = UnitOf(text.back());
    if (!unit) {
        IapLog::Error("[SkuInfoManager] Failed to parse subscription period unit from '{0}'", text);
        return std::nullopt;
    }
    return IapSubscriptionInterval{*count, *unit};
}

// The future succeeds whenever the store replies, also when the purchase did not go through.
// Callers have to look at the result value; the future fails only when the request itself does.
Future<PurchaseResult> GooglePlayVendorHandler::Purchase(const IapStoreItem& item, const std::string& playerToken)
{
    AssertNotDisposed();
    Assert::That(item.IsVendorItem(), "Only a store item is bought in the store");
    // An item without vendor information is sent as a one-time product. The player token travels
    // with the purchase as its developer payload.
    const PurchaseItemRequest request{.SkuId = item.SkuId,
                                      .IsSubscription = item.VendorInfo && item.VendorInfo->IsSubscription(),
                                      .DeveloperPayload = playerToken};
    Future<PurchaseResult> future;
    const auto result = Promise<PurchaseResult>::Create(future);
    Proxy()
        .SendTwoWayNativeRequest<PurchaseItemResponse>("PurchaseItem", request)
        .OnSucceeded(Unowned([result](const PurchaseItemResponse& reply) {
            const PurchaseResult outcome = TryParsePurchaseResult(reply.PurchaseResult);
            IapLog::Verbose("[PurchaseManager] Purchase completed with result {0}", EnumName(outcome));
            result.CompleteSucceeded(outcome);
        }))
        .OnFailed(Unowned([result](const Failure& failure) { result.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

// The cache manager is not used here, since RedeemWithStoreInfo hands the store information to the
// redeem step.
void GooglePlayVendorHandler::InitializeRedeem(StoreInfoCacheManager&)
{
    Proxy().RegisterTwoWayManagedRequestHandler<RedeemRequest, RedeemResponse>(
        REDEEM_PURCHASE, {this, &GooglePlayVendorHandler::RedeemPurchase});
}

void GooglePlayVendorHandler::DisposeRedeem()
{
    Proxy().UnregisterManagedRequestHandler(REDEEM_PURCHASE);
}

Future<RedeemResponse> GooglePlayVendorHandler::RedeemPurchase(const RedeemRequest& request)
{
    // The request is captured by value, because the store information may arrive after this method
    // has returned.
    return RedeemWithStoreInfo<RedeemResponse>(
        [this, request](const Promise<RedeemResponse>& response, const StoreInfo& info) {
            SendRedeemRpc(response, request, info);
        });
}

void GooglePlayVendorHandler::SendRedeemRpc(const Promise<RedeemResponse>& response, const RedeemRequest& request,
                                            const StoreInfo& info)
{
    const IapStoreItem* item = FindRedeemedItem(info, request.SkuId);
    // An unknown product is answered with an empty response, not with a failure, so no receipt
    // goes to the server.
    if (!item)
        return response.CompleteSucceeded({});
    // Relies on FindRedeemedItem to return only items that have vendor information.
    const IapStoreItemVendorInfo& vendor = *item->VendorInfo;
    // Copied out for the reply callback, which may run when the item and the store information are
    // no longer there.
    const bool isSubscription = vendor.IsSubscription();
    // Currency and price come from the store information, not from the redeem request.
    const RedeemGoogleReceiptProto receipt{.Receipt = request.Receipt,
                                           .ReceiptSignature = request.ReceiptSignature,
                                           .PurchaseCurrency = vendor.CurrencyCode,
                                           .PricePaidE6Long = vendor.PriceE6()};
    // The success callback is tied to this handler because it raises an event on it; the failure
    // callback needs only the response.
    RedeemRpcGroup()
        .SendRpc<RedeemGoogleReceiptOutProto>(static_cast<int32_t>(IapAction::REDEEM_GOOGLE_RECEIPT), receipt)
        .OnSucceeded({this,
                      [this, response, isSubscription](const RedeemGoogleReceiptOutProto& reply) {
                          // The transaction token proves the purchase, and stays out of the log.
                          IapLog::Verbose("[RedeemPurchaseManager] Redeem RPC succeeded with response '{0}'",
                                          EnumName(reply.Status));
                          using Status = RedeemGoogleReceiptOutProto::Types::Status;
                          const bool succeeded = reply.Status == Status::SUCCESS;
                          // UNSET and FAILURE are expected and simply count as not redeemed; any
                          // other status is reported as well.
                          if (reply.Status != Status::SUCCESS && reply.Status != Status::UNSET
                              && reply.Status != Status::FAILURE)
                              Assert::Fail("Unexpected redeem response status {0}", EnumName(reply.Status));
                          // Raised before the response completes, so listeners hear of the product
                          // before the Android side gets its answer.
                          if (succeeded)
                              RaiseProductRedeemed();
                          response.CompleteSucceeded({succeeded, isSubscription});
                      }})
        .OnFailed(Unowned([response](const Failure& failure) {
            // Only a cancelled call is passed on as a failure. Other errors are logged and
            // answered with an empty response.
            if (failure.As<PromiseCancelledException>())
                return response.CompleteFailed(failure);
            IapLog::Error("[RedeemPurchaseManager] Redeem RPC failed with exception '{0}'", failure.Message());
            response.CompleteSucceeded({});
        }))
        .Dispose();
}

} // namespace Veltrix::Platform::InAppPurchases
