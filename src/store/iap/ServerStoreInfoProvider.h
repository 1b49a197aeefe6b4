#pragma once

#include "platform/plugin/rpc/CancellableRpcGroup.h"
#include "protocol/iap/IapRpcFwd.h"
#include "store/iap/IapTypes.h"

namespace Veltrix::Platform::InAppPurchases {

/// Asks the game server for its catalogue, the player's balances and, when they are on, the active subscriptions.
class ServerStoreInfoProvider final : public IServerStoreInfoProvider {
public:
    static const DateTime AutoRenewDateEpoch;

    ServerStoreInfoProvider(Ref<Quarnix::IRpcManager> rpcManager, bool enableSubscriptions);

    Promises::Future<ServerStoreInfo> GetServerStoreInfo() override;
    /// Cancels the requests in flight.
    void Dispose() override { m_rpcGroup->CancelAllRpcsInProgress(); }

    /// Public for its tests.
    static ServerStoreInfo Convert(const Iap::Protos::GetAvailableSkusAndBalancesOutProto& catalogue,
                                   const Iap::Protos::GetActiveSubscriptionsResponseProto* subscriptions);

private:
    std::unique_ptr<Quarnix::RpcHelper> m_rpcHelper;
    std::unique_ptr<Quarnix::CancellableRpcGroup> m_rpcGroup;
    bool m_enableSubscriptions;
};

} // namespace Veltrix::Platform::InAppPurchases
