/*
 * Guards a single IapManager behind a component, so that callers can use it at any point of the
 * component's life. Initialize fills in the collaborators it was not given, hooks up the refresh
 * event and starts the manager; later calls are forwarded only once m_hasInitialized is set. Frame
 * updates also depend on m_isPaused, which the application's pause callback keeps.
 */
#include "store/iap/IapManagerComponent.h"

#include "foundation/promises/PromiseUtil.h"
#include "store/iap/GameSkuPurchaser.h"
#include "store/iap/IapLog.h"
#include "store/iap/ServerStoreInfoProvider.h"
#include "store/iap/vendor/GooglePlayVendorHandler.h"
#include "store/iap/vendor/SamsungVendorHandler.h"

namespace Veltrix::Platform::InAppPurchases {

using namespace Promises;
namespace IapLog = Internal::IapLog;
namespace Assert = Debugging::Assert;

void IapManagerComponent::Initialize(const IapSettings& settings, Ref<Quarnix::IRpcManager> rpcManager,
                                     std::shared_ptr<IServerStoreInfoProvider> serverStoreInfoProvider,
                                     std::shared_ptr<IVendorHandler> vendorHandler,
                                     std::shared_ptr<IGameSkuPurchaser> gameSkuPurchaser)
{
    Assert::That(!m_hasInitialized, "Attempted to initialize IapManagerComponent twice");
    // Repeats the asserted condition so that, where execution goes on after a failed assert, a
    // second call leaves the first manager and its subscription in place.
    if (m_hasInitialized)
        return;
    if (!serverStoreInfoProvider)
        serverStoreInfoProvider = std::make_shared<ServerStoreInfoProvider>(rpcManager, settings.EnableSubscriptions);
    if (!vendorHandler)
        vendorHandler = CreateVendorHandler(settings, rpcManager);
    if (!gameSkuPurchaser)
        gameSkuPurchaser = std::make_shared<GameSkuPurchaser>(rpcManager);
    m_hasInitialized = true;
    m_iapManager = std::make_unique<IapManager>(std::move(serverStoreInfoProvider), std::move(vendorHandler),
                                                std::move(gameSkuPurchaser), settings.EnableSubscriptions);
    // Subscribed before Start, so that a refresh reported while the manager starts already reaches
    // this component's listeners.
    m_iapManager->StoreInfoCacheRefreshed += {this, &IapManagerComponent::OnStoreInfoCacheRefreshed};
    m_iapManager->Start();
}

std::shared_ptr<IVendorHandler> IapManagerComponent::CreateVendorHandler(const IapSettings& settings,
                                                                         Ref<Quarnix::IRpcManager> rpcManager)
{
    if (settings.AndroidStoreType == AndroidStoreType::SamsungGalaxyStore)
        return std::make_shared<SamsungVendorHandler>(rpcManager, GetSamsungOperationMode(settings));
    // Every type but the Samsung one arrives here. A value outside the enumeration, say 5, fails
    // the assert and, if execution goes on, still gets the Google Play handler.
    Assert::That(settings.AndroidStoreType == AndroidStoreType::GooglePlayStore, "Unknown Android store type");
    IapLog::Verbose("[IapManagerComponent] Initializing google play vendor handler.");
    return std::make_shared<GooglePlayVendorHandler>(rpcManager);
}

SamsungOperationMode IapManagerComponent::GetSamsungOperationMode(const IapSettings& settings)
{
    switch (settings.SamsungStoreMode) {
    case SamsungStoreMode::Production:
        return SamsungOperationMode::Production;
    case SamsungStoreMode::Test:
        return SamsungOperationMode::Test;
    case SamsungStoreMode::TestFailure:
        return SamsungOperationMode::TestFailure;
    // The build decides: with NDEBUG defined the result is Production, without it Test.
    case SamsungStoreMode::ProductionInReleaseAndTestInDebug:
#ifdef NDEBUG
        return SamsungOperationMode::Production;
#else
        return SamsungOperationMode::Test;
#endif
    }
    // Reached only by a number that names no enumerator, such as 7 cast from stored settings; it
    // falls back to Production.
    Assert::Fail("Unknown Samsung store mode");
    return SamsungOperationMode::Production;
}

std::shared_ptr<const StoreInfo> IapManagerComponent::TryGetCachedStoreInfo() const
{
    return m_hasInitialized ? m_iapManager->TryGetCachedStoreInfo() : nullptr;
}

Future<GetStoreInfoResult> IapManagerComponent::GetStoreInfo(bool forceRefresh)
{
    if (m_hasInitialized)
        return m_iapManager->GetStoreInfo(forceRefresh);
    // An early call is answered through the future as a failure, whereas PurchaseItem answers one
    // with a succeeded future that holds PurchaseResult::Failure.
    return PromiseUtil::GetFailedFuture<GetStoreInfoResult>(
        IapException("Must call IapManagerComponent.Start before IapManagerComponent.GetStoreInfo"));
}

Future<PurchaseResult> IapManagerComponent::PurchaseItem(const std::string& skuId)
{
    Assert::That(m_hasInitialized, "Must call IapManagerComponent.Start before IapManagerComponent.PurchaseItem");
    if (m_hasInitialized)
        return m_iapManager->PurchaseItem(skuId);
    return PromiseUtil::GetSucceededFuture(PurchaseResult::Failure);
}

void IapManagerComponent::OnUpdate()
{
    if (m_hasInitialized && !m_isPaused)
        m_iapManager->Update();
}

void IapManagerComponent::OnApplicationPause(bool isPaused)
{
    // Recorded even before Initialize, so a component initialized during a pause does not update
    // its manager until the application resumes.
    m_isPaused = isPaused;
    if (!isPaused && m_hasInitialized)
        m_iapManager->OnResume();
}

void IapManagerComponent::OnDestroy()
{
    if (!m_hasInitialized)
        return;
    // Detached before Dispose, so that nothing the manager raises while shutting down is passed on
    // to listeners.
    m_iapManager->StoreInfoCacheRefreshed -= {this, &IapManagerComponent::OnStoreInfoCacheRefreshed};
    m_iapManager->Dispose();
}

} // namespace Veltrix::Platform::InAppPurchases
