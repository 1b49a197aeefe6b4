/*
 * Runs catalogue requests and purchases over a cache, a vendor handler and a game SKU purchaser,
 * and holds each outcome back until Update. The public calls start internal futures;
 * ConvertToGameFutureThenDisposeParam queues their outcomes, and Update hands them to the game. A
 * change of the cache only sets a flag, which Update turns into StoreInfoCacheRefreshed. Start
 * must come before requests, and Dispose ends the use of the object.
 */
#include "store/iap/IapManager.h"

#include "engine/base/Enum.h"
#include "foundation/promises/PromiseUtil.h"
#include "store/iap/IapLog.h"

namespace Veltrix::Platform::InAppPurchases {

using namespace Promises;
namespace IapLog = Internal::IapLog;
namespace Assert = Debugging::Assert;

// The refresh handler gets raw pointers, taken from the members because the parameters have been
// moved from by then. Those members must stay declared before m_cacheManager, so that they are set
// when it is built and still there when it is destroyed.
IapManager::IapManager(std::shared_ptr<IServerStoreInfoProvider> serverStoreInfoProvider,
                       std::shared_ptr<IVendorHandler> vendorHandler,
                       std::shared_ptr<IGameSkuPurchaser> gameSkuPurchaser, bool enableSubscriptions)
    : m_serverStoreInfoProvider(std::move(serverStoreInfoProvider))
    , m_vendorHandler(std::move(vendorHandler))
    , m_gameSkuPurchaser(std::move(gameSkuPurchaser))
    , m_cacheManager(std::make_unique<StoreInfoCacheManager>(std::make_unique<Internal::RefreshHandler>(
          m_vendorHandler.get(), m_serverStoreInfoProvider.get(), enableSubscriptions)))
{
}

IapManager::~IapManager() = default;

template <class T>
Future<T> IapManager::ConvertToGameFutureThenDisposeParam(const Future<T>& internalFuture)
{
    Future<T> future;
    const auto promise = Promise<T>::Create(future);
    // Success and failure both take the queue, even if the internal future is already complete, so
    // the caller has until the next Update to attach its handlers.
    internalFuture
        .OnSucceeded({this,
                      [this, promise](const T& value) {
                          EnqueueGameCallback([promise, value] { promise.CompleteSucceeded(value); });
                      }})
        .OnFailed({this,
                   [this, promise](const Failure& failure) {
                       EnqueueGameCallback([promise, failure] { promise.CompleteFailed(failure); });
                   }})
        .Dispose();
    return future;
}

void IapManager::EnqueueGameCallback(std::function<void()> action)
{
    AssertMainThread();
    m_gameCallbacks.push_back(std::move(action));
}

void IapManager::AssertMainThread() const
{
    // The main thread is whichever one constructed the manager, as m_mainThreadId is read then.
    // The queue and the flags have no lock and depend on this rule.
    Assert::That(IsOnMainThread(), "IapManager used off the main thread");
}

void IapManager::AssertNotDisposed() const
{
    Assert::That(!m_hasDisposed, "Attempted to access a disposed IapManager");
}

void IapManager::Update()
{
    AssertNotDisposed();
    AssertMainThread();
    m_vendorHandler->Update();
    while (!m_gameCallbacks.empty()) {
        // Taken off the queue before it runs, so an action may enqueue more. Those run in this
        // same Update, since the loop goes on until the queue is empty.
        const std::function<void()> action = std::move(m_gameCallbacks.front());
        m_gameCallbacks.pop_front();
        action();
    }
    if (m_refreshEventQueued) {
        // Cleared before the event is raised, so a cache change made inside a handler sets it
        // again and is announced by the next Update.
        m_refreshEventQueued = false;
        const auto info = m_cacheManager->TryGetCachedStoreInfo();
        Assert::IsNotNull(info);
        if (info)
            StoreInfoCacheRefreshed(info);
    }
}

void IapManager::Start()
{
    AssertNotDisposed();
    // A second start would add both subscriptions again, and each event would then be handled
    // twice.
    if (m_hasStarted) {
        IapLog::Error("[IapManager] Attempted to start IapManager twice");
        return;
    }
    m_hasStarted = true;
    // Both subscriptions come before the vendor handler starts, so a redemption that it reports
    // while starting is heard.
    m_cacheManager->CacheUpdated += {this, &IapManager::OnCacheUpdated};
    m_vendorHandler->ProductRedeemedSuccessfully() += {this, &IapManager::OnProductWasRedeemedSuccessfully};
    m_vendorHandler->Start(*m_cacheManager);
}

void IapManager::OnProductWasRedeemedSuccessfully()
{
    Assert::That(m_hasStarted, "IapManager has not started");
    AssertMainThread();
    // The cached information predates the redemption. The returned future is not used; a change of
    // the cache is noticed through OnCacheUpdated.
    m_cacheManager->ForceRefreshCachedStoreInfo().Dispose();
}

Future<GetStoreInfoResult> IapManager::GetStoreInfo(bool forceRefresh)
{
    AssertNotDisposed();
    return ConvertToGameFutureThenDisposeParam(GetStoreInfoInternal(forceRefresh));
}

Future<GetStoreInfoResult> IapManager::GetStoreInfoInternal(bool forceRefresh)
{
    AssertMainThread();
    if (m_hasStarted)
        return m_cacheManager->GetStoreInfo(forceRefresh);
    // A request that comes too early gets a failed future, whereas PurchaseItemInternal answers
    // the same case with a succeeded PurchaseResult::Failure.
    return PromiseUtil::GetFailedFuture<GetStoreInfoResult>(
        IapException("Must call IapManager.Start before IapManager.GetStoreInfo"));
}

Future<PurchaseResult> IapManager::PurchaseItem(const std::string& skuId)
{
    AssertNotDisposed();
    return ConvertToGameFutureThenDisposeParam(PurchaseItemInternal(skuId));
}

Future<PurchaseResult> IapManager::PurchaseItemInternal(const std::string& skuId)
{
    AssertMainThread();
    Assert::That(m_hasStarted, "Must call IapManager.Start before IapManager.PurchaseItem");
    IapLog::Info("[IapManager] Received request to purchase SKU '{0}'", skuId);
    Future<PurchaseResult> future;
    const auto purchase = Promise<PurchaseResult>::Create(future);
    if (!m_hasStarted) {
        purchase.CompleteSucceeded(PurchaseResult::Failure);
        return future;
    }
    // The purchase needs the catalogue entry and the player token, so the store information comes
    // first; it is not forced, so the cache manager may answer with what it has.
    m_cacheManager->GetStoreInfo(false)
        .OnSucceeded({this, [this, purchase, skuId](
                                const GetStoreInfoResult& result) { PurchaseFromStoreInfo(purchase, skuId, result); }})
        .OnFailed(Unowned([purchase](const Failure& failure) {
            // Only a cancellation fails the purchase's future. Other failures become the result
            // PurchaseResult::Failure, so a caller that handles results alone still learns of
            // them.
            if (failure.As<PromiseCancelledException>())
                return purchase.CompleteFailed(failure);
            IapLog::Error("[IapManager] Unknown failure occurred while initializing cache while attempting "
                          "purchase!  {0}",
                          failure.Message());
            purchase.CompleteSucceeded(PurchaseResult::Failure);
        }))
        .Dispose();
    return future;
}

// Settles the promise itself when a check refuses the purchase, otherwise once the chosen seller
// answers. The order of the checks decides the result: without a player token an unknown SKU gives
// Failure, not SkuNotAvailable.
void IapManager::PurchaseFromStoreInfo(const Promise<PurchaseResult>& purchase, const std::string& skuId,
                                       const GetStoreInfoResult& result)
{
    if (!result.Succeeded || !result.Info) {
        IapLog::Error("[IapManager] Failed while attempting to initialized cached store info!");
        return purchase.CompleteSucceeded(PurchaseResult::Failure);
    }
    const StoreInfo& info = *result.Info;
    // Required for both kinds of SKU, although only the vendor handler is given the token.
    if (!info.PlayerToken)
        return purchase.CompleteSucceeded(PurchaseResult::Failure);
    const IapStoreItem* found = info.TryGetItem(skuId);
    if (!found) {
        IapLog::Warn("[IapManager] Unrecognized SKU '{0}'", skuId);
        return purchase.CompleteSucceeded(PurchaseResult::SkuNotAvailable);
    }
    // Copied because found points into the catalogue.
    const IapStoreItem item = *found;
    // The presence of ActiveInfo decides, whatever its State; the state only goes into the log.
    if (item.VendorInfo && item.VendorInfo->SubscriptionInfo && item.VendorInfo->SubscriptionInfo->ActiveInfo) {
        IapLog::Warn("[IapManager] Attempted to purchase subscription '{0}' that is still active.  This is not "
                     "allowed.  Current subscription state:  {1}.  If the subscription is cancelled and the user "
                     "wishes to re-subscribe, they need to renew their subscriptions through their store settings",
                     skuId, EnumName(item.VendorInfo->SubscriptionInfo->ActiveInfo->State));
        return purchase.CompleteSucceeded(PurchaseResult::ItemAlreadyOwned);
    }
    const bool isGameSku = !item.IsVendorItem();
    const Future<PurchaseResult> bought =
        isGameSku ? m_gameSkuPurchaser->PurchaseGameSku(item) : m_vendorHandler->Purchase(item, *info.PlayerToken);
    bought
        .OnSucceeded({this,
                      [this, purchase, skuId, isGameSku](PurchaseResult outcome) {
                          IapLog::Info("[IapManager] Purchase sku operation completed for sku '{0}' with result '{1}'",
                                       skuId, EnumName(outcome));
                          AssertMainThread();
                          // Only a game SKU is refreshed here, since a vendor SKU gets its refresh
                          // through OnProductWasRedeemedSuccessfully. The refresh is started
                          // before the purchase is settled.
                          if (outcome == PurchaseResult::Success && isGameSku)
                              m_cacheManager->ForceRefreshCachedStoreInfo().Dispose();
                          purchase.CompleteSucceeded(outcome);
                      }})
        .OnFailed(Unowned([purchase, skuId](const Failure& failure) {
            // The same rule as for the store information: a cancellation is passed on as a
            // failure, and anything else becomes a result.
            if (failure.As<PromiseCancelledException>())
                return purchase.CompleteFailed(failure);
            IapLog::Error("[IapManager] Failure when attempting to purchase SKU '{0}'!  Details: {1}", skuId,
                          failure.Message());
            purchase.CompleteSucceeded(PurchaseResult::Failure);
        }))
        .Dispose();
}

void IapManager::OnResume()
{
    AssertNotDisposed();
    IapLog::Verbose("[IapManager] Received OnResume notification, notifying vendor handler");
    m_vendorHandler->OnResume();
}

void IapManager::Dispose()
{
    AssertNotDisposed();
    if (m_hasDisposed)
        return;
    IapLog::Verbose("[IapManager] Disposing");
    m_hasDisposed = true;
    // Only Start subscribes, so a manager that never started has nothing to remove. The handlers
    // go before the collaborators are disposed, so an event raised during their disposal no longer
    // arrives here.
    if (m_hasStarted) {
        m_vendorHandler->ProductRedeemedSuccessfully() -= {this, &IapManager::OnProductWasRedeemedSuccessfully};
        m_cacheManager->CacheUpdated -= {this, &IapManager::OnCacheUpdated};
    }
    m_serverStoreInfoProvider->Dispose();
    m_gameSkuPurchaser->Dispose();
    m_vendorHandler->Dispose();
}

} // namespace Veltrix::Platform::InAppPurchases
