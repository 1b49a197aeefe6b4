#pragma once

#include "store/iap/IapTypes.h"

namespace Veltrix::Platform::InAppPurchases::Internal {

/// One refresh of the store information: the server's catalogue, the phone store's details of its products, and
/// the join of the two.
class RefreshHandler final : public virtual Object {
public:
    RefreshHandler(Ref<IVendorHandler> vendorHandler, Ref<IServerStoreInfoProvider> serverStoreInfoProvider,
                   bool enableSubscriptions);

    /// Fails only when cancelled; every other failure is a result that did not succeed.
    Promises::Future<GetStoreInfoResult> Refresh();

    /// The catalogue of both sides. Public for its tests.
    StoreInfo ConvertToStoreInfo(const ServerStoreInfo& serverInfo,
                                 const GetVendorSkuInfoResponse& vendorProvidedInfo) const;

private:
    using Result = Promises::Promise<GetStoreInfoResult>;

    void OnServerStoreInfo(const Result& result, const ServerStoreInfo& serverInfo);
    void OnVendorSkuInfo(const Result& result, const ServerStoreInfo& serverInfo,
                         const GetVendorSkuInfoResponse& vendorInfo) const;
    std::vector<IapStoreItem> ConstructVendorSkusList(const ServerStoreInfo& serverInfo,
                                                      const GetVendorSkuInfoResponse& vendorProvidedInfo) const;
    std::optional<IapStoreItem>
    TryCreateVendorSkuItem(const ServerStoreInfo::SkuInfo& serverSku, const GetVendorSkuInfoResponse::SkuInfo& product,
                           OrderedMap<std::string, ServerStoreInfo::ActiveSubscriptionInfo>& activeSubscriptions) const;

    Ref<IVendorHandler> m_vendorHandler;
    Ref<IServerStoreInfoProvider> m_serverStoreInfoProvider;
    bool m_enableSubscriptions;
};

} // namespace Veltrix::Platform::InAppPurchases::Internal
