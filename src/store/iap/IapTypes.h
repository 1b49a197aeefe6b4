#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Event.h"
#include "foundation/promises/Promise.h"
#include "store/iap/IapDecimal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What every part of the purchase module shares: the outcome of a purchase, the store information and the three
// collaborators of the manager.

namespace Veltrix::Platform::InAppPurchases {

/// The outcome of a purchase. The names are also the texts that the phone store answers a purchase with.
enum class PurchaseResult : int32_t {
    Undefined = 0,
    Failure = 1,
    BalanceTooLow = 2,
    SkuNotAvailable = 3,
    Success = 4,
    PurchaseDeferred = 5,
    UserCancelled = 6,
    BillingUnavailable = 7,
    ItemAlreadyOwned = 8,
};

/// A failure of the purchase module itself, travelling inside a future.
struct IapException : Error {
    explicit IapException(const std::string& message)
        : Error(message)
    {
    }
};

enum class IapSubscriptionIntervalUnit : int32_t { Minute = 0, Day = 1, Week = 2, Month = 3, Year = 4 };

struct IapSubscriptionInterval {
    int32_t Amount = 0;
    IapSubscriptionIntervalUnit Unit = IapSubscriptionIntervalUnit::Minute;

    bool operator==(const IapSubscriptionInterval&) const = default;
};

enum class IapActiveSubscriptionState : int32_t {
    Unknown = 0,
    Active = 1,
    Cancelled = 2,
    Expired = 3,
    GracePeriod = 4,
    FreeTrial = 5,
    PendingPurchase = 6,
};

/// A subscription that the server knows of, in whatever state.
struct IapActiveSubscriptionInfo {
    DateTime AutoRenewDate; ///< UTC
    IapActiveSubscriptionState State = IapActiveSubscriptionState::Unknown;
};

struct IapSubscriptionInfo {
    std::string SubscriptionId;
    IapSubscriptionInterval Interval;
    std::optional<IapActiveSubscriptionInfo> ActiveInfo;
};

/// What the phone's store says of one of its products.
struct IapStoreItemVendorInfo {
    std::string Title;
    std::string Description;
    std::optional<IapSubscriptionInfo> SubscriptionInfo;
    IapDecimal Price; ///< In currency units.
    std::string FormattedPrice;
    std::string CurrencyCode;

    bool IsSubscription() const { return SubscriptionInfo.has_value(); }
    /// Millionths of the currency unit, cut toward zero.
    int64_t PriceE6() const { return Price.ToE6(); }
};

using CurrencyAmounts = OrderedMap<std::string, int32_t>;

/// One SKU of the catalogue.
struct IapStoreItem {
    std::string SkuId;
    /// Present exactly for SKUs sold through the phone's store; the others the server sells for virtual currency.
    std::optional<IapStoreItemVendorInfo> VendorInfo;
    bool CanBePurchased = false;
    CurrencyAmounts VirtualCurrencyPrice;
    CurrencyAmounts VirtualCurrencyGranted;
    OrderedMap<std::string, std::string> PresentationData;
    OrderedMap<std::string, int32_t> ItemQuantities; ///< By item type name.

    bool IsVendorItem() const { return VendorInfo.has_value(); }
};

struct IapBalance {
    std::string CurrencyType; ///< As the server names it.
    int32_t Amount = 0;
};

/// The catalogue and balances as the shop sees them.
struct StoreInfo {
    OrderedMap<std::string, IapStoreItem> Items;
    OrderedMap<std::string, IapBalance> Balances;
    /// None when the server sent none, which differs from an empty one.
    std::optional<std::string> PlayerToken;

    const IapStoreItem* TryGetItem(const std::string& skuId) const { return Items.TryGet(skuId); }
};

struct GetStoreInfoResult {
    bool Succeeded = false;
    std::shared_ptr<const StoreInfo> Info; ///< None unless it succeeded.
};

/// The server's side of the store information, before it is joined with the phone store's.
struct ServerStoreInfo {
    struct SkuInfo {
        bool CanBePurchased = false;
        bool IsVendorItem = false;
        std::string SkuId;
        std::string SubscriptionId; ///< Empty for a SKU that is no subscription.
        CurrencyAmounts VirtualCurrencyPrice;
        CurrencyAmounts VirtualCurrencyGranted;
        OrderedMap<std::string, std::string> PresentationData;
        OrderedMap<std::string, int32_t> ItemQuantities;
    };

    struct ActiveSubscriptionInfo {
        std::string SubscriptionId;
        std::string SkuId;
        DateTime AutoRenewDate;
        IapActiveSubscriptionState State = IapActiveSubscriptionState::Unknown;
    };

    std::optional<std::string> PlayerToken;
    std::vector<IapBalance> Balances;
    std::vector<SkuInfo> Items; ///< In reply order.
    std::vector<ActiveSubscriptionInfo> ActiveSubscriptions;
};

struct GetVendorSkuInfoRequest {
    struct SkuInfo {
        std::string SkuId;
        bool IsSub = false;
    };
    std::vector<SkuInfo> Skus;
};

struct GetVendorSkuInfoResponse {
    struct SkuInfo {
        std::optional<IapSubscriptionInterval> SubscriptionInterval; ///< Present exactly for subscriptions.
        std::string SkuId;
        std::string Title;
        std::string Description;
        IapDecimal Price;
        std::string CurrencyCode;
        std::string FormattedPrice;
    };
    bool Succeeded = false;
    std::vector<SkuInfo> Skus;
};

class StoreInfoCacheManager;

/// The module's link to the phone's store.
class IVendorHandler : public virtual Object {
public:
    /// After the game server accepted a store receipt.
    virtual Event<>& ProductRedeemedSuccessfully() = 0;
    virtual Promises::Future<GetVendorSkuInfoResponse> GetVendorSkuInfo(const GetVendorSkuInfoRequest& request) = 0;
    virtual Promises::Future<PurchaseResult> Purchase(const IapStoreItem& item, const std::string& playerToken) = 0;
    /// Keeps the cache manager for the redemption of receipts.
    virtual void Start(StoreInfoCacheManager& cacheManager) = 0;
    /// Once a frame, before the manager runs the game's callbacks.
    virtual void Update() = 0;
    virtual void OnResume() = 0;
    virtual void Dispose() = 0;
};

/// Buys the SKUs that the server sells for virtual currency.
class IGameSkuPurchaser : public virtual Object {
public:
    virtual Promises::Future<PurchaseResult> PurchaseGameSku(const IapStoreItem& item) = 0;
    virtual void Dispose() = 0;
};

/// The server's catalogue, balances and subscriptions.
class IServerStoreInfoProvider : public virtual Object {
public:
    virtual Promises::Future<ServerStoreInfo> GetServerStoreInfo() = 0;
    virtual void Dispose() = 0;
};

} // namespace Veltrix::Platform::InAppPurchases
