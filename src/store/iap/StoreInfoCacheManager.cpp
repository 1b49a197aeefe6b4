/*
 * Serves the last good store information from a cache and fills it through a refresh handler, with
 * at most one refresh running. Callers wait as observers in two lists: the current ones get the
 * result of the running refresh, the queued ones that of a later refresh. When a refresh
 * completes, it updates the cache, answers the current observers, and then turns the queue into
 * the observers of the next run. The state has no lock, so calls and refresh callbacks have to
 * come on one thread.
 */
#include "store/iap/StoreInfoCacheManager.h"

#include "foundation/promises/PromiseUtil.h"
#include "store/iap/IapLog.h"

namespace Veltrix::Platform::InAppPurchases {

using namespace Promises;
namespace IapLog = Internal::IapLog;
namespace Assert = Debugging::Assert;

StoreInfoCacheManager::StoreInfoCacheManager(std::unique_ptr<Internal::RefreshHandler> refreshHandler)
    : m_refreshHandler(std::move(refreshHandler))
{
}

Future<GetStoreInfoResult> StoreInfoCacheManager::GetStoreInfo(bool forceRefresh)
{
    // The cache has no expiry: an unforced call gets it at once, even while a refresh is running.
    if (!forceRefresh && m_storeCache)
        return PromiseUtil::GetSucceededFuture(GetStoreInfoResult{true, m_storeCache});
    if (!forceRefresh && m_refreshInProgress) {
        IapLog::Verbose("[StoreInfoCacheManager] Refresh operation is already in progress.  Adding new request to "
                        "observers for that.");
        Future<GetStoreInfoResult> future;
        m_currentRefreshObservers.push_back(Observer::Create(future));
        return future;
    }
    return GetRefreshedStoreInfo();
}

Future<> StoreInfoCacheManager::ForceRefreshCachedStoreInfo()
{
    Future<> future;
    const auto promise = Promise<>::Create(future);
    GetRefreshedStoreInfo()
        .OnSucceeded(Unowned([promise](const GetStoreInfoResult&) { promise.CompleteSucceeded(); }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

Future<GetStoreInfoResult> StoreInfoCacheManager::GetRefreshedStoreInfo()
{
    Future<GetStoreInfoResult> future;
    const auto promise = Observer::Create(future);
    // A refresh already under way may have fetched its data before this call, so the caller waits
    // for the next one.
    if (m_refreshInProgress) {
        IapLog::Verbose("[StoreInfoCacheManager] Refresh operation is already in progress.  Another refresh request "
                        "has been queued for the new request.");
        m_queuedRefreshObservers.push_back(promise);
    } else {
        // The observer goes in before the start, because a refresh that completes at once empties
        // this list.
        m_currentRefreshObservers.push_back(promise);
        StartNewRefreshRequest();
    }
    return future;
}

void StoreInfoCacheManager::StartNewRefreshRequest()
{
    Assert::That(!m_refreshInProgress, "Attempted to start refresh request while previous request still in progress");
    if (m_refreshInProgress)
        return;
    IapLog::Verbose("[StoreInfoCacheManager] Executing refresh operation (#{0})...", m_refreshCount + 1);
    // Set before the call, so that a refresh completing inside it can clear the flag for good.
    m_refreshInProgress = true;
    m_refreshHandler->Refresh()
        .OnSucceeded({this, &StoreInfoCacheManager::OnRefreshCompleted})
        .OnFailed({this, &StoreInfoCacheManager::OnRefreshFailed})
        .Dispose();
}

void StoreInfoCacheManager::OnRefreshFailed(const Failure& failure)
{
    m_refreshInProgress = false;
    if (failure.As<PromiseCancelledException>())
        IapLog::Warn("[StoreInfoCacheManager] Refresh operation was forcefully cancelled");
    else
        IapLog::Error("[StoreInfoCacheManager] Refresh operation failed!  Details: {0}", failure.Message());
    // Queued observers stay queued, for the next refresh that has a result.
    for (const Observer& observer : std::exchange(m_currentRefreshObservers, {}))
        observer.CompleteFailed(failure);
}

void StoreInfoCacheManager::OnRefreshCompleted(const GetStoreInfoResult& result)
{
    m_refreshInProgress = false;
    // Counts results, unsuccessful ones included. A refresh that fails outright is not counted, so
    // the next attempt logs the same number.
    ++m_refreshCount;
    // An unsuccessful result leaves the old cache in place and raises no event, but the observers
    // below still receive it.
    if (result.Succeeded && result.Info) {
        Assert::That(result.Info->PlayerToken.has_value(), "Refreshed store information holds no player token");
        // The token itself is a credential of the player, and stays out of the log.
        IapLog::Verbose("[StoreInfoCacheManager] Received player token");
        m_storeCache = result.Info;
        IapLog::Info("[StoreInfoCacheManager] Refresh operation completed successfully.  Internal cache of store "
                     "information has been updated");
        CacheUpdated(m_storeCache);
    }
    // The list is emptied before the first observer runs, so one that asks for another refresh
    // does not change the list being walked.
    for (const Observer& observer : std::exchange(m_currentRefreshObservers, {}))
        observer.CompleteSucceeded(result);
    // An observer just answered may have started a refresh itself; the queue then waits for a
    // later completion.
    if (!m_queuedRefreshObservers.empty() && !m_refreshInProgress) {
        IapLog::Verbose("[StoreInfoCacheManager] Found another refresh request queued");
        // All queued requests share one run: three forced calls during refresh #1 lead to a single
        // refresh #2.
        for (Observer& observer : std::exchange(m_queuedRefreshObservers, {}))
            m_currentRefreshObservers.push_back(observer);
        StartNewRefreshRequest();
    }
}

} // namespace Veltrix::Platform::InAppPurchases
