#pragma once

#include "store/iap/StoreInfoCacheManager.h"

#include <functional>
#include <thread>

namespace Veltrix::Platform::InAppPurchases {

/// The purchase module as the game sees it: the catalogue with the balances, and purchases, whether the phone's
/// store or the server sells the SKU. Every result reaches the game during a later Update, on the main thread.
class IapManager final : public virtual Object {
public:
    IapManager(std::shared_ptr<IServerStoreInfoProvider> serverStoreInfoProvider,
               std::shared_ptr<IVendorHandler> vendorHandler, std::shared_ptr<IGameSkuPurchaser> gameSkuPurchaser,
               bool enableSubscriptions);
    ~IapManager() override;

    /// Raised during an update after the cache changed, once however many refreshes ended since the last one.
    Event<const std::shared_ptr<const StoreInfo>&> StoreInfoCacheRefreshed;

    void Start();
    void Dispose();
    void OnResume();
    void Update();

    std::shared_ptr<const StoreInfo> TryGetCachedStoreInfo() const { return m_cacheManager->TryGetCachedStoreInfo(); }
    Promises::Future<GetStoreInfoResult> GetStoreInfo(bool forceRefresh);
    Promises::Future<PurchaseResult> PurchaseItem(const std::string& skuId);

private:
    template <class T>
    Promises::Future<T> ConvertToGameFutureThenDisposeParam(const Promises::Future<T>& internalFuture);
    void EnqueueGameCallback(std::function<void()> action);
    bool IsOnMainThread() const { return std::this_thread::get_id() == m_mainThreadId; }
    void AssertMainThread() const;
    void AssertNotDisposed() const;

    Promises::Future<GetStoreInfoResult> GetStoreInfoInternal(bool forceRefresh);
    Promises::Future<PurchaseResult> PurchaseItemInternal(const std::string& skuId);
    void PurchaseFromStoreInfo(const Promises::Promise<PurchaseResult>& purchase, const std::string& skuId,
                               const GetStoreInfoResult& result);
    void OnCacheUpdated(const std::shared_ptr<const StoreInfo>&) { m_refreshEventQueued = true; }
    void OnProductWasRedeemedSuccessfully();

    std::shared_ptr<IServerStoreInfoProvider> m_serverStoreInfoProvider;
    std::shared_ptr<IVendorHandler> m_vendorHandler;
    std::shared_ptr<IGameSkuPurchaser> m_gameSkuPurchaser;
    std::unique_ptr<StoreInfoCacheManager> m_cacheManager;
    std::deque<std::function<void()>> m_gameCallbacks;
    std::thread::id m_mainThreadId = std::this_thread::get_id();
    bool m_refreshEventQueued = false;
    bool m_hasStarted = false;
    bool m_hasDisposed = false;
};

} // namespace Veltrix::Platform::InAppPurchases
