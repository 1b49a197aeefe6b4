/*
 * Gives each store its own set of plain records and pairs a request with a response for look-up,
 * purchase and redemption. Look-ups and purchases start in the purchase module and are answered by
 * the Android class; a redemption runs the other way, with the store side sending the request.
 * Each record's Describe names the members that take part in the JSON, so a new member needs an
 * entry there as well as its declaration.
 */
#pragma once

#include "engine/reflect/TypeBuilder.h"

#include <string>
#include <vector>

// The JSON records that pass between the purchase module and each store's Android class. Their member names are the
// JSON keys.

namespace Veltrix::Platform::InAppPurchases::Internal::GooglePlay {

// The subscription flag goes with each SKU, so one look-up can mix subscriptions and ordinary
// items.
struct SkuData {
    static void Describe(TypeBuilder<SkuData>& type)
    {
        type.Field<&SkuData::SkuId>().Field<&SkuData::IsSubscription>();
    }
    std::string SkuId;
    bool IsSubscription = false;
};

struct GetSkuInfoRequest {
    static void Describe(TypeBuilder<GetSkuInfoRequest>& type) { type.Field<&GetSkuInfoRequest::SkuDataList>(); }
    std::vector<SkuData> SkuDataList;
};

// Amounts are text, so PriceE6 must be parsed before anything can be calculated from it: "1500000"
// is 1.5 units.
struct PurchasableItemDetails {
    static void Describe(TypeBuilder<PurchasableItemDetails>& type);
    std::string ItemId;
    std::string Title;
    std::string Description;
    std::string PriceE6; ///< Millionths of the currency unit.
    std::string FormattedPrice;
    std::string CurrencyCode;
    bool IsSubscription = false;
    // An ISO 8601 duration: "P1M" is one month and "P3D" is three days.
    std::string SubscriptionPeriod; ///< "P1M", "P3D", ...
};

struct GetSkuInfoResponse {
    static void Describe(TypeBuilder<GetSkuInfoResponse>& type)
    {
        type.Field<&GetSkuInfoResponse::Items>().Field<&GetSkuInfoResponse::Succeeded>();
    }
    std::vector<PurchasableItemDetails> Items;
    bool Succeeded = false;
};

struct PurchaseItemRequest {
    static void Describe(TypeBuilder<PurchaseItemRequest>& type)
    {
        type.Field<&PurchaseItemRequest::SkuId>()
            .Field<&PurchaseItemRequest::IsSubscription>()
            .Field<&PurchaseItemRequest::DeveloperPayload>();
    }
    std::string SkuId;
    bool IsSubscription = false;
    std::string DeveloperPayload;
};

struct PurchaseItemResponse {
    static void Describe(TypeBuilder<PurchaseItemResponse>& type)
    {
        type.Field<&PurchaseItemResponse::PurchaseResult>();
    }
    // Text rather than an enum: StoreVendorHandler::TryParsePurchaseResult turns it into a
    // PurchaseResult.
    std::string PurchaseResult;
};

struct RedeemRequest {
    static void Describe(TypeBuilder<RedeemRequest>& type)
    {
        type.Field<&RedeemRequest::Receipt>().Field<&RedeemRequest::ReceiptSignature>().Field<&RedeemRequest::SkuId>();
    }
    std::string Receipt;
    std::string ReceiptSignature;
    std::string SkuId;
};

// RedeemWithStoreInfo answers with a default-made response when it has no store information, so
// Succeeded must keep false as its default; true would report a redemption that never took place.
struct RedeemResponse {
    static void Describe(TypeBuilder<RedeemResponse>& type)
    {
        type.Field<&RedeemResponse::Succeeded>().Field<&RedeemResponse::IsSubscription>();
    }
    bool Succeeded = false;
    bool IsSubscription = false;
};

} // namespace Veltrix::Platform::InAppPurchases::Internal::GooglePlay

namespace Veltrix::Platform::InAppPurchases::Internal::Samsung {

// Bare SKU ids are enough, since this store's handler deals in no subscriptions.
struct GetSkuInfoRequest {
    static void Describe(TypeBuilder<GetSkuInfoRequest>& type) { type.Field<&GetSkuInfoRequest::SkuIds>(); }
    std::vector<std::string> SkuIds;
};

struct PurchasableItemDetails {
    static void Describe(TypeBuilder<PurchasableItemDetails>& type);
    std::string ItemId;
    std::string Title;
    std::string Description;
    std::string Price; ///< In currency units, as a decimal number.
    std::string FormattedPrice;
    std::string CurrencyCode;
    // Read so that SamsungVendorHandler::TryConvertToVendorSkuInfo can turn a subscription away.
    bool IsSubscription = false;
};

struct GetSkuInfoResponse {
    static void Describe(TypeBuilder<GetSkuInfoResponse>& type)
    {
        type.Field<&GetSkuInfoResponse::Items>().Field<&GetSkuInfoResponse::Succeeded>();
    }
    std::vector<PurchasableItemDetails> Items;
    bool Succeeded = false;
};

struct PurchaseItemRequest {
    static void Describe(TypeBuilder<PurchaseItemRequest>& type)
    {
        type.Field<&PurchaseItemRequest::SkuId>().Field<&PurchaseItemRequest::DeveloperPayload>();
    }
    std::string SkuId;
    std::string DeveloperPayload;
};

using GooglePlay::PurchaseItemResponse;

struct RedeemRequest {
    static void Describe(TypeBuilder<RedeemRequest>& type)
    {
        type.Field<&RedeemRequest::PurchaseData>().Field<&RedeemRequest::PurchaseId>().Field<&RedeemRequest::SkuId>();
    }
    std::string PurchaseData;
    std::string PurchaseId;
    std::string SkuId;
};

// Has no IsSubscription, unlike the Google Play answer; the default again means that nothing was
// redeemed.
struct RedeemResponse {
    static void Describe(TypeBuilder<RedeemResponse>& type) { type.Field<&RedeemResponse::Succeeded>(); }
    bool Succeeded = false;
};

// Carries the operation mode as text; the Google Play records have no counterpart.
struct StartRequest {
    static void Describe(TypeBuilder<StartRequest>& type) { type.Field<&StartRequest::OperationMode>(); }
    std::string OperationMode;
};

} // namespace Veltrix::Platform::InAppPurchases::Internal::Samsung
