#pragma once

#include "platform/plugin/rpc/CancellableRpcGroup.h"
#include "protocol/iap/IapRpcFwd.h"
#include "store/iap/IapTypes.h"

namespace Veltrix::Platform::InAppPurchases {

/// Buys a SKU that the server sells for the player's virtual currency; the server checks and takes the price.
class GameSkuPurchaser final : public IGameSkuPurchaser {
public:
    explicit GameSkuPurchaser(Ref<Quarnix::IRpcManager> rpcManager);

    Promises::Future<PurchaseResult> PurchaseGameSku(const IapStoreItem& item) override;
    /// Cancels the purchases in flight.
    void Dispose() override { m_rpcGroup->CancelAllRpcsInProgress(); }

    static PurchaseResult ConvertProtoStatusToPurchaseStatus(Iap::Protos::PurchaseSkuOutProto_Status status);

private:
    std::unique_ptr<Quarnix::RpcHelper> m_rpcHelper;
    std::unique_ptr<Quarnix::CancellableRpcGroup> m_rpcGroup;
};

} // namespace Veltrix::Platform::InAppPurchases
