/*
 * Looks up products, starts purchases and redeems receipts for the Samsung store, with one-time
 * products only. When the bridge starts, the Android side is told the operation mode; look-ups and
 * purchases then go out as two-way requests. Redeem requests come in from the Android side, are
 * completed with price and currency from the store information, and go to the game server, whose
 * status decides the answer.
 */
#include "store/iap/vendor/SamsungVendorHandler.h"

#include "engine/base/Enum.h"
#include "engine/base/Text.h"
#include "protocol/iap/IapRpc.h"
#include "store/iap/IapLog.h"

namespace Veltrix::Platform::InAppPurchases {

using namespace Promises;
using namespace Internal::Samsung;
using namespace Iap::Protos;
namespace IapLog = Internal::IapLog;
namespace Assert = Debugging::Assert;

namespace {
constexpr const char* NAME = "SamsungVendorHandler";
// Shared by registration and removal, and it has to match the name the Android side sends.
constexpr const char* REDEEM_PURCHASE = "RedeemPurchase";
} // namespace

// The operation mode is only stored here and goes out once the passer has started.
SamsungVendorHandler::SamsungVendorHandler(Ref<Quarnix::IRpcManager> rpcManager, SamsungOperationMode operationMode)
    : StoreVendorHandler(rpcManager, NAME, ANDROID_CLASS)
    , m_operationMode(operationMode)
{
}

// One-way, so no reply is awaited. The mode travels as the name of its enumerator, so renaming one
// changes what the Android side receives.
void SamsungVendorHandler::OnPasserStarted()
{
    Proxy().SendOneWayNativeRequest("Start", StartRequest{EnumName(m_operationMode)});
}

// The request holds bare product IDs, with no mark for subscriptions; these are sorted out when
// the reply is converted. The response keeps the store's own success flag, even if some or all
// items are left out.
Future<GetVendorSkuInfoResponse> SamsungVendorHandler::GetVendorSkuInfo(const GetVendorSkuInfoRequest& request)
{
    AssertNotDisposed();
    GetSkuInfoRequest bridgeRequest;
    for (const auto& sku : request.Skus)
        bridgeRequest.SkuIds.push_back(sku.SkuId);
    // Spares joining the IDs when the line would not be logged.
    if (IapLog::IsVerboseEnabled())
        IapLog::Verbose("[SkuInfoManager] Looking up sku info for IDs '{0}'...",
                        Text::Join(", ", bridgeRequest.SkuIds));
    Future<GetVendorSkuInfoResponse> future;
    const auto result = Promise<GetVendorSkuInfoResponse>::Create(future);
    // The callbacks capture the promise alone, as the conversion is static and uses nothing of the
    // handler.
    Proxy()
        .SendTwoWayNativeRequest<GetSkuInfoResponse>("GetSkuInfo", bridgeRequest)
        .OnSucceeded(Unowned([result](const GetSkuInfoResponse& reply) {
            GetVendorSkuInfoResponse response{.Succeeded = reply.Succeeded};
            for (const PurchasableItemDetails& item : reply.Items) {
                if (auto sku = TryConvertToVendorSkuInfo(item))
                    response.Skus.push_back(std::move(*sku));
            }
            result.CompleteSucceeded(std::move(response));
        }))
        .OnFailed(Unowned([result](const Failure& failure) { result.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

// Gives none for a product with an unreadable price and for any subscription, each with an error
// in the log. The caller skips such an item and goes on with the rest.
std::optional<GetVendorSkuInfoResponse::SkuInfo>
SamsungVendorHandler::TryConvertToVendorSkuInfo(const PurchasableItemDetails& item)
{
    // The price is taken as written, in whole currency units, so no shift of the decimal point
    // follows.
    const auto price = IapDecimal::Parse(item.Price, true);
    if (!price) {
        IapLog::Error("[SkuInfoManager] Failed to convert vendor provided price ({0}) to decimal.  Ignoring "
                      "associated sku '{1}'",
                      item.Price, item.ItemId);
        return std::nullopt;
    }
    // Comes after the price check, so a subscription with an unreadable price is logged for its
    // price.
    if (item.IsSubscription) {
        IapLog::Error("[SkuInfoManager] Found subscription sku '{0}' however this sku type is not currenly supported "
                      "by Veltrix IAP library.  Ignoring sku.",
                      item.ItemId);
        return std::nullopt;
    }
    // The subscription interval is left unset, as only one-time products get this far.
    return GetVendorSkuInfoResponse::SkuInfo{.SkuId = item.ItemId,
                                             .Title = item.Title,
                                             .Description = item.Description,
                                             .Price = *price,
                                             .CurrencyCode = item.CurrencyCode,
                                             .FormattedPrice = item.FormattedPrice};
}

// Completes with the outcome that the store reports, so a purchase that was not made still gives a
// succeeded future. The future fails only if the request does.
Future<PurchaseResult> SamsungVendorHandler::Purchase(const IapStoreItem& item, const std::string& playerToken)
{
    AssertNotDisposed();
    Assert::That(item.IsVendorItem(), "Only a store item is bought in the store");
    IapLog::Verbose("[PurchaseManager] Starting purchase for sku {0}", item.SkuId);
    Future<PurchaseResult> future;
    const auto result = Promise<PurchaseResult>::Create(future);
    // The player token goes along with the product ID. No subscription flag is needed, because the
    // look-up lets no subscriptions through.
    Proxy()
        .SendTwoWayNativeRequest<PurchaseItemResponse>("PurchaseItem", PurchaseItemRequest{item.SkuId, playerToken})
        .OnSucceeded(Unowned([result](const PurchaseItemResponse& reply) {
            const PurchaseResult outcome = TryParsePurchaseResult(reply.PurchaseResult);
            IapLog::Verbose("[PurchaseManager] Purchase completed with result {0}", EnumName(outcome));
            result.CompleteSucceeded(outcome);
        }))
        .OnFailed(Unowned([result](const Failure& failure) { result.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

// From here on the Android side can ask for redeems, until DisposeRedeem removes the handler. The
// cache manager goes unused, as RedeemWithStoreInfo brings the store information.
void SamsungVendorHandler::InitializeRedeem(StoreInfoCacheManager&)
{
    Proxy().RegisterTwoWayManagedRequestHandler<RedeemRequest, RedeemResponse>(
        REDEEM_PURCHASE, {this, &SamsungVendorHandler::RedeemPurchase});
}

void SamsungVendorHandler::DisposeRedeem()
{
    Proxy().UnregisterManagedRequestHandler(REDEEM_PURCHASE);
}

Future<RedeemResponse> SamsungVendorHandler::RedeemPurchase(const RedeemRequest& request)
{
    // The callback keeps its own copy of the request, as it may run after the reference has ended.
    return RedeemWithStoreInfo<RedeemResponse>(
        [this, request](const Promise<RedeemResponse>& response, const StoreInfo& info) {
            SendRedeemRpc(response, request, info);
        });
}

// Sends the receipt to the game server and completes the response when the result is in. An
// unsuccessful status or a failed call gives a response without success; only a cancelled call
// fails it.
void SamsungVendorHandler::SendRedeemRpc(const Promise<RedeemResponse>& response, const RedeemRequest& request,
                                         const StoreInfo& info)
{
    const IapStoreItem* item = FindRedeemedItem(info, request.SkuId);
    // A product that is not in the store information ends here, before any call to the server.
    if (!item)
        return response.CompleteSucceeded({});
    // FindRedeemedItem has to return an item with vendor information, since it is read here
    // without a check.
    const IapStoreItemVendorInfo& vendor = *item->VendorInfo;
    // The purchase data and ID are passed on from the request, while currency and price are looked
    // up in the store information.
    const RedeemSamsungReceiptProto receipt{.PurchaseData = request.PurchaseData,
                                            .PurchaseId = request.PurchaseId,
                                            .PurchaseCurrency = vendor.CurrencyCode,
                                            .PricePaidE6Long = vendor.PriceE6()};
    // The success callback names this handler as its owner, since it raises an event there.
    RedeemRpcGroup()
        .SendRpc<RedeemSamsungReceiptOutProto>(static_cast<int32_t>(IapAction::REDEEM_SAMSUNG_RECEIPT), receipt)
        .OnSucceeded({this,
                      [this, response](const RedeemSamsungReceiptOutProto& reply) {
                          IapLog::Verbose("[RedeemPurchaseManager] Redeem RPC succeeded with response {0}, purchase "
                                          "id {1}",
                                          EnumName(reply.Status), reply.PurchaseId);
                          using Status = RedeemSamsungReceiptOutProto::Types::Status;
                          // Only SUCCESS counts as redeemed. UNSET and FAILURE are ordinary
                          // refusals, and a status outside these three is reported too.
                          const bool succeeded = reply.Status == Status::SUCCESS;
                          if (reply.Status != Status::SUCCESS && reply.Status != Status::UNSET
                              && reply.Status != Status::FAILURE)
                              Assert::Fail("Unexpected redeem response status '{0}'", EnumName(reply.Status));
                          // Listeners are told first, then the Android side gets its answer.
                          if (succeeded)
                              RaiseProductRedeemed();
                          // Unlike the Google Play response, this one does not say whether the
                          // product is a subscription.
                          response.CompleteSucceeded({succeeded});
                      }})
        .OnFailed(Unowned([response](const Failure& failure) {
            // Cancellation stays visible as a failure, while other errors turn into an answer
            // without success.
            if (failure.As<PromiseCancelledException>())
                return response.CompleteFailed(failure);
            IapLog::Error("[RedeemPurchaseManager] Redeem RPC failed with exception {0}", failure.Message());
            response.CompleteSucceeded({});
        }))
        .Dispose();
}

} // namespace Veltrix::Platform::InAppPurchases
