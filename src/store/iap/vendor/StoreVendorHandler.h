#pragma once

#include "platform/nativeutil/NativeProxy.h"
#include "platform/plugin/rpc/CancellableRpcGroup.h"
#include "store/iap/IapTypes.h"
#include "store/iap/StoreInfoCacheManager.h"
#include "store/iap/vendor/ProxyMessagePasser.h"

namespace Veltrix::Platform::InAppPurchases::Internal {

/// What the two phone stores' handlers share: the bridge to the store's Android class, their life and the
/// redemption event. A store adds its look-up, purchase and redemption messages.
class StoreVendorHandler : public IVendorHandler {
public:
    Event<>& ProductRedeemedSuccessfully() override { return m_productRedeemedSuccessfully; }
    void Start(StoreInfoCacheManager& cacheManager) override;
    void Update() override;
    void OnResume() override;
    void Dispose() override;

    /// Where the store's Android class delivers its messages.
    NativeMessageReceiver& Receiver() { return m_messagePasser->Receiver(); }

    /// The store's answer to a purchase, by its exact name or number; anything else is a Failure, with an error.
    static PurchaseResult TryParsePurchaseResult(const std::string& text);

protected:
    StoreVendorHandler(Ref<Quarnix::IRpcManager> rpcManager, std::string handlerName, std::string androidClassName);

    /// Registers the store's "RedeemPurchase" handler.
    virtual void InitializeRedeem(StoreInfoCacheManager& cacheManager) = 0;
    /// Sends what the store side must hear once it has started.
    virtual void OnPasserStarted() {}
    virtual void DisposeRedeem() = 0;

    void AssertNotDisposed() const;
    static void LogMissingStoreInfo();
    void RaiseProductRedeemed() { m_productRedeemedSuccessfully(); }
    NativeUtil::NativeProxy& Proxy() { return *m_proxy; }
    Quarnix::CancellableRpcGroup& RedeemRpcGroup() { return *m_redeemRpcGroup; }

    /// Looks up the SKU of a redemption in the cached store information, and gives it when it is a store item.
    const IapStoreItem* FindRedeemedItem(const StoreInfo& info, const std::string& skuId) const;
    /// Hands the store information, cached or refreshed, to `send`; without any, answers that nothing was redeemed.
    /// A cancellation fails the answer, so that the store side hears nothing.
    template <class Response>
    Promises::Future<Response>
    RedeemWithStoreInfo(std::function<void(const Promises::Promise<Response>&, const StoreInfo&)> send);

private:
    std::string m_handlerName;
    Event<> m_productRedeemedSuccessfully;
    std::unique_ptr<ProxyMessagePasser> m_messagePasser;
    std::unique_ptr<NativeUtil::NativeProxy> m_proxy;
    std::unique_ptr<Quarnix::RpcHelper> m_rpcHelper;
    std::unique_ptr<Quarnix::CancellableRpcGroup> m_redeemRpcGroup;
    StoreInfoCacheManager* m_cacheManager = nullptr;
    bool m_hasStarted = false;
    bool m_hasDisposed = false;
};

template <class Response>
Promises::Future<Response>
StoreVendorHandler::RedeemWithStoreInfo(std::function<void(const Promises::Promise<Response>&, const StoreInfo&)> send)
{
    Promises::Future<Response> future;
    const auto response = Promises::Promise<Response>::Create(future);
    m_cacheManager->GetStoreInfo(false)
        .OnSucceeded({this,
                      [response, send](const GetStoreInfoResult& result) {
                          if (!result.Succeeded || !result.Info) {
                              LogMissingStoreInfo();
                              return response.CompleteSucceeded({});
                          }
                          send(response, *result.Info);
                      }})
        .OnFailed(Unowned([response](const Promises::Failure& failure) {
            if (failure.As<Promises::PromiseCancelledException>())
                return response.CompleteFailed(failure);
            response.CompleteSucceeded({});
        }))
        .Dispose();
    return future;
}

} // namespace Veltrix::Platform::InAppPurchases::Internal
