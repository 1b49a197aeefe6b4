#pragma once

#include "store/iap/RefreshHandler.h"

#include <deque>

namespace Veltrix::Platform::InAppPurchases {

/// Keeps the last store information that was put together whole, and runs one refresh at a time: callers that come
/// during a refresh join it, or wait for the next one.
class StoreInfoCacheManager final : public virtual Object {
public:
    explicit StoreInfoCacheManager(std::unique_ptr<Internal::RefreshHandler> refreshHandler);

    /// After each refresh that succeeded.
    Event<const std::shared_ptr<const StoreInfo>&> CacheUpdated;

    std::shared_ptr<const StoreInfo> TryGetCachedStoreInfo() const { return m_storeCache; }
    Promises::Future<GetStoreInfoResult> GetStoreInfo(bool forceRefresh);
    /// Succeeds once the forced refresh has a result, successful or not.
    Promises::Future<> ForceRefreshCachedStoreInfo();

private:
    using Observer = Promises::Promise<GetStoreInfoResult>;

    Promises::Future<GetStoreInfoResult> GetRefreshedStoreInfo();
    void StartNewRefreshRequest();
    void OnRefreshFailed(const Promises::Failure& failure);
    void OnRefreshCompleted(const GetStoreInfoResult& result);

    std::unique_ptr<Internal::RefreshHandler> m_refreshHandler;
    std::deque<Observer> m_queuedRefreshObservers;
    std::deque<Observer> m_currentRefreshObservers;
    std::shared_ptr<const StoreInfo> m_storeCache;
    bool m_refreshInProgress = false;
    int32_t m_refreshCount = 0;
};

} // namespace Veltrix::Platform::InAppPurchases
