#pragma once

#include "store/iap/vendor/StoreBridgeRecords.h"
#include "store/iap/vendor/StoreVendorHandler.h"

namespace Veltrix::Platform::InAppPurchases {

/// The Google Play store: looks its products up, buys them, and redeems their receipts with the game server.
class GooglePlayVendorHandler final : public Internal::StoreVendorHandler {
public:
    static constexpr const char* ANDROID_CLASS = "com.veltrixlabs.platform.iap.googleplay.ManagedApi";

    explicit GooglePlayVendorHandler(Ref<Quarnix::IRpcManager> rpcManager);

    Promises::Future<GetVendorSkuInfoResponse> GetVendorSkuInfo(const GetVendorSkuInfoRequest& request) override;
    Promises::Future<PurchaseResult> Purchase(const IapStoreItem& item, const std::string& playerToken) override;

    /// None for a product whose price cannot be read, with an error.
    static std::optional<GetVendorSkuInfoResponse::SkuInfo>
    ConvertToVendorSkuInfo(const Internal::GooglePlay::PurchasableItemDetails& item);
    /// "P", a count of at least 1, and one of the units D, W, M, Y; none, with an error, for anything else.
    static std::optional<IapSubscriptionInterval> TryParseSubscriptionInterval(const std::string& text);

private:
    using RedeemRequest = Internal::GooglePlay::RedeemRequest;
    using RedeemResponse = Internal::GooglePlay::RedeemResponse;

    void InitializeRedeem(StoreInfoCacheManager& cacheManager) override;
    void DisposeRedeem() override;
    Promises::Future<RedeemResponse> RedeemPurchase(const RedeemRequest& request);
    void SendRedeemRpc(const Promises::Promise<RedeemResponse>& response, const RedeemRequest& request,
                       const StoreInfo& info);
};

} // namespace Veltrix::Platform::InAppPurchases
