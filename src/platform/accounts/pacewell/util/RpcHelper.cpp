#include "platform/accounts/pacewell/util/RpcHelper.h"

namespace Veltrix::Platform::Pacewell::Util {

using Quarnix::RpcStatus;

bool RpcHelper::SendRpc(Quarnix::ActionRequestPtr request) const
{
    const Ref<Quarnix::IRpcManager> manager = m_plugin->RpcManager();
    try {
        return manager->Send(std::move(request), manager->DefaultTimeoutMs(), manager->DefaultRetryDelayMs())
               != Quarnix::IRpcManager::INVALID_RPC_ID;
    } catch (const Quarnix::RpcException& error) {
        AsLog::Error("Rpc {0} Failed. Exception {1}: {2}", error.RpcId(), error.Status(), error.what());
        return false;
    }
}

RpcStatus RpcHelper::Read(const Quarnix::ResponseFuture& future, Protocol::AnyMessage& reply)
{
    const auto fail = [](int32_t rpcId, RpcStatus status) {
        AsLog::Error("RPC {0} Failed RpcStatus: {1}", rpcId, status);
        return status;
    };
    try {
        reply = Protocol::AnyMessage::Parse(reply.View().Type(), future.Value().CodedInputStream());
        return RpcStatus::Success;
    } catch (const Quarnix::RpcException& error) {
        return fail(error.RpcId(), error.Status());
    } catch (const FormatError&) {
        return fail(future.Value().RpcId(), RpcStatus::BadResponse);
    }
}

} // namespace Veltrix::Platform::Pacewell::Util
