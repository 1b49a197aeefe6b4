/*
 * Runs the life that the store handlers share: started once, updated and resumed while alive, and
 * disposed once, with asserts guarding that order. Start lets the subclass register for
 * redemptions before it opens the message passer, and Update then flushes the passer's queue.
 * FindRedeemedItem and TryParsePurchaseResult check what the store side sends before it is acted
 * on.
 */
#include "store/iap/vendor/StoreVendorHandler.h"

#include "engine/base/Enum.h"
#include "store/iap/IapLog.h"

namespace Veltrix::Platform::InAppPurchases::Internal {

namespace Assert = Debugging::Assert;

// m_proxy and m_redeemRpcGroup are handed raw pointers to what m_messagePasser and m_rpcHelper
// own. Members are built in the order of their declaration and destroyed in reverse, so each owner
// must stay declared before its user.
StoreVendorHandler::StoreVendorHandler(Ref<Quarnix::IRpcManager> rpcManager, std::string handlerName,
                                       std::string androidClassName)
    : m_handlerName(std::move(handlerName))
    , m_messagePasser(std::make_unique<ProxyMessagePasser>(std::move(androidClassName)))
    , m_proxy(std::make_unique<NativeUtil::NativeProxy>(m_messagePasser.get()))
    , m_rpcHelper(std::make_unique<Quarnix::RpcHelper>(rpcManager))
    , m_redeemRpcGroup(std::make_unique<Quarnix::CancellableRpcGroup>(m_rpcHelper.get()))
{
}

void StoreVendorHandler::AssertNotDisposed() const
{
    // Checked every frame: the name goes into the message only when the check fails.
    Assert::That(!m_hasDisposed, "Attempted to access already disposed {0}", m_handlerName);
}

void StoreVendorHandler::Start(StoreInfoCacheManager& cacheManager)
{
    AssertNotDisposed();
    Assert::That(!m_hasStarted, "Attempted to start {0} multiple times", m_handlerName);
    // Repeats the assert's test, so that a second start goes no further even where a failed assert
    // lets execution continue.
    if (m_hasStarted)
        return;
    m_hasStarted = true;
    m_cacheManager = &cacheManager;
    // m_cacheManager must be set by now, as RedeemWithStoreInfo dereferences it. Registering comes
    // before the passer starts, so that an early redemption message finds its handler.
    InitializeRedeem(cacheManager);
    if (m_messagePasser->Start())
        OnPasserStarted();
}

void StoreVendorHandler::Update()
{
    Assert::That(m_hasStarted, "{0} has not started", m_handlerName);
    AssertNotDisposed();
    m_messagePasser->FlushMessageQueue();
}

void StoreVendorHandler::OnResume()
{
    AssertNotDisposed();
    m_proxy->SendOneWayNativeRequest("OnResume");
}

void StoreVendorHandler::Dispose()
{
    AssertNotDisposed();
    if (m_hasDisposed)
        return;
    m_hasDisposed = true;
    m_messagePasser->Dispose();
    // Redemptions still in progress are cancelled, not left to finish for a handler that is
    // already disposed.
    m_redeemRpcGroup->CancelAllRpcsInProgress();
    // InitializeRedeem runs only from Start, so a handler that never started has no registration
    // to undo.
    if (m_hasStarted)
        DisposeRedeem();
}

void StoreVendorHandler::LogMissingStoreInfo()
{
    IapLog::Error("[RedeemPurchaseManager] Failed to retrieve store info during redeem operation");
}

const IapStoreItem* StoreVendorHandler::FindRedeemedItem(const StoreInfo& info, const std::string& skuId) const
{
    const IapStoreItem* item = info.TryGetItem(skuId);
    if (!item) {
        IapLog::Error("[RedeemPurchaseManager] Received redeem request for sku '{0}' but was not found in store cache!",
                      skuId);
        return nullptr;
    }
    if (!item->IsVendorItem()) {
        IapLog::Error("[RedeemPurchaseManager] Received redeem request for sku '{0}' but was sku is not a vendor item "
                      "in the cache",
                      skuId);
        return nullptr;
    }
    return item;
}

PurchaseResult StoreVendorHandler::TryParsePurchaseResult(const std::string& text)
{
    if (const auto result = ParseEnumOrNumber<PurchaseResult>(text))
        return *result;
    IapLog::Error("[PurchaseManager] Failed to parse purchase result string '{0}'", text);
    return PurchaseResult::Failure;
}

} // namespace Veltrix::Platform::InAppPurchases::Internal
