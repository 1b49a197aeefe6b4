#pragma once

#include "store/iap/IapSettings.h"
#include "store/iap/vendor/StoreBridgeRecords.h"
#include "store/iap/vendor/StoreVendorHandler.h"

namespace Veltrix::Platform::InAppPurchases {

/// The Samsung Galaxy store: as the Google Play handler, without subscriptions, and told its operation mode at start.
class SamsungVendorHandler final : public Internal::StoreVendorHandler {
public:
    static constexpr const char* ANDROID_CLASS = "com.veltrixlabs.platform.iap.samsung.ManagedApi";

    SamsungVendorHandler(Ref<Quarnix::IRpcManager> rpcManager, SamsungOperationMode operationMode);

    Promises::Future<GetVendorSkuInfoResponse> GetVendorSkuInfo(const GetVendorSkuInfoRequest& request) override;
    Promises::Future<PurchaseResult> Purchase(const IapStoreItem& item, const std::string& playerToken) override;

    /// None, with an error, for a price that is not a number or a subscription.
    static std::optional<GetVendorSkuInfoResponse::SkuInfo>
    TryConvertToVendorSkuInfo(const Internal::Samsung::PurchasableItemDetails& item);

private:
    using RedeemRequest = Internal::Samsung::RedeemRequest;
    using RedeemResponse = Internal::Samsung::RedeemResponse;

    void InitializeRedeem(StoreInfoCacheManager& cacheManager) override;
    void OnPasserStarted() override;
    void DisposeRedeem() override;
    Promises::Future<RedeemResponse> RedeemPurchase(const RedeemRequest& request);
    void SendRedeemRpc(const Promises::Promise<RedeemResponse>& response, const RedeemRequest& request,
                       const StoreInfo& info);

    SamsungOperationMode m_operationMode;
};

} // namespace Veltrix::Platform::InAppPurchases
