/*
 * Turns each companion request into one RPC and adapts the reply to the callback the caller gave.
 * Favorite and nickname replies shrink to yes or no, a recycle status is mapped to the caller's
 * own enum, and a level-up reply is passed on whole. The callback is tested when the reply comes,
 * so a request is sent even when nobody listens.
 */
#include "companions/VXTinkrelService.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/tinkrel/TinkrelV2Rpc.h"
#include "protocol/tinkrel/TinkrelV3Rpc.h"

namespace Tavro {
namespace {

using Method = Protos::Method;
namespace Tinkrel = Protos::Tinkrel;

/// Whether the reply's status is its SUCCESS, for the callers that only learn yes or no.
template <class Reply>
auto Accepted(Callback<void(bool)> callback)
{
    // The wrapper holds its own copy of the callback, because the reply can come after the sending
    // method has returned. Reply must be named at the call, as it cannot be deduced from the
    // callback.
    return Unowned([callback](const Reply& reply) {
        if (callback)
            callback(reply.Status == Reply::Types::Status::SUCCESS);
    });
}

} // namespace

void VXTinkrelService::Describe(TypeBuilder<VXTinkrelService>& type)
{
    type.Inject(&VXTinkrelService::m_rpcManager);
}

void VXTinkrelService::ChangeFavoriteStatusOnTinkrel(int64_t id, bool favorite, Callback<void(bool)> callback)
{
    m_rpcManager->Send<Method::SET_TINKREL_FAVORITE>(
        {.TinkrelId = id, .Favorite = favorite}, Accepted<Tinkrel::SetTinkrelFavoriteOutProto>(std::move(callback)));
}

void VXTinkrelService::NicknameTinkrel(int64_t id, const std::string& nickname, Callback<void(bool)> callback)
{
    m_rpcManager->Send<Method::SET_TINKREL_NICKNAME>(
        {.TinkrelId = id, .Nickname = nickname}, Accepted<Tinkrel::SetTinkrelNicknameOutProto>(std::move(callback)));
}

void VXTinkrelService::RecycleTinkrel(int64_t id, Callback<void(RecycleTinkrelStatus)> callback)
{
    m_rpcManager->Send<Method::RECYCLE_TINKREL>({.TinkrelId = id},
                                                Unowned([callback](const Tinkrel::RecycleTinkrelOutProto& reply) {
                                                    if (callback)
                                                        callback(ToRecycleStatus(int32_t(reply.Status)));
                                                }));
}

void VXTinkrelService::LevelUpTinkrel(Tinkrel::TinkrelV3Type type,
                                      Callback<void(const Tinkrel::LevelUpTinkrelOutProto&)> callback)
{
    m_rpcManager->Send<Method::LEVEL_UP_TINKREL>({.Type = type},
                                                 Unowned([callback](const Tinkrel::LevelUpTinkrelOutProto& reply) {
                                                     // No status is checked here; the caller has to tell
                                                     // success from failure in the reply itself.
                                                     if (callback)
                                                         callback(reply);
                                                 }));
}

RecycleTinkrelStatus VXTinkrelService::ToRecycleStatus(int32_t status)
{
    using Status = Tinkrel::RecycleTinkrelOutProto::Types::Status;
    switch (Status(status)) {
    case Status::SUCCESS:
    // Either way the inventory no longer holds the companion, so repeating a recycle whose first
    // reply was lost still ends in Success.
    case Status::ERROR_TINKREL_ID_NOT_IN_INVENTORY:
        return RecycleTinkrelStatus::Success;
    case Status::ERROR_TINKREL_IN_USE:
        return RecycleTinkrelStatus::FailureInUse;
    // Also takes numbers that match no case above; None is never returned.
    default:
        return RecycleTinkrelStatus::FailureUnknown;
    }
}

} // namespace Tavro
