/*
 * Sends a purchase to the server as an RPC and turns the status in the reply into a
 * PurchaseResult. A refusal such as BalanceTooLow still completes the future as succeeded; the
 * future fails only when the RPC itself does.
 */
#include "store/iap/GameSkuPurchaser.h"

#include "engine/base/Enum.h"
#include "foundation/logging/Log.h"
#include "protocol/iap/IapRpc.h"

namespace Veltrix::Platform::InAppPurchases {

using namespace Promises;
using namespace Iap::Protos;
namespace Assert = Debugging::Assert;

// The group is given a raw pointer to the helper, so the helper must stay declared first in the
// class: it is then built before the group and destroyed after it.
GameSkuPurchaser::GameSkuPurchaser(Ref<Quarnix::IRpcManager> rpcManager)
    : m_rpcHelper(std::make_unique<Quarnix::RpcHelper>(rpcManager))
    , m_rpcGroup(std::make_unique<Quarnix::CancellableRpcGroup>(m_rpcHelper.get()))
{
}

Future<PurchaseResult> GameSkuPurchaser::PurchaseGameSku(const IapStoreItem& item)
{
    Assert::That(!item.IsVendorItem(), "A game SKU has no vendor information");
    Future<PurchaseResult> future;
    const auto result = Promise<PurchaseResult>::Create(future);
    const auto sent = m_rpcGroup->SendRpc<PurchaseSkuOutProto>(static_cast<int32_t>(IapAction::PURCHASE_SKU),
                                                               PurchaseSkuProto{.SkuId = item.SkuId});
    // Both handlers capture the promise by value and nothing of the purchaser itself.
    sent.OnSucceeded(Unowned([result](const PurchaseSkuOutProto& reply) {
            result.CompleteSucceeded(ConvertProtoStatusToPurchaseStatus(reply.Status));
        }))
        .OnFailed(Unowned([result](const Failure& failure) { result.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

PurchaseResult GameSkuPurchaser::ConvertProtoStatusToPurchaseStatus(PurchaseSkuOutProto_Status status)
{
    using Status = PurchaseSkuOutProto::Types::Status;
    switch (status) {
    case Status::SUCCESS:
        return PurchaseResult::Success;
    case Status::FAILURE:
        return PurchaseResult::Failure;
    case Status::BALANCE_TOO_LOW:
        return PurchaseResult::BalanceTooLow;
    case Status::SKU_NOT_AVAILABLE:
        return PurchaseResult::SkuNotAvailable;
    // A status outside the four above is reported by the assertion and, where that returns, counts
    // as Failure.
    default:
        Assert::Fail("Unexpected value for purchase result: '{0}'", EnumName(status));
        return PurchaseResult::Failure;
    }
}

} // namespace Veltrix::Platform::InAppPurchases
