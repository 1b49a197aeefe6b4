#include "platform/accounts/pacewell/debug/DebugApiServiceImpl.h"

#include "engine/base/ProcessWide.h"
#include "platform/plugin/rpc/IRpcManager.h"

namespace Veltrix::Platform::Pacewell::DebugApi {

using Protocol::AnyMessage;

namespace {

constexpr const char* NO_INSTANCE = "Instance must not be null";

ProcessWide<Ref<DebugApiServiceImpl>> s_instance;

void Fail(const TaskSource<AnyMessage>& reply, const std::string& message)
{
    AsLog::Error(message);
    reply.SetError(std::make_exception_ptr(PacewellException(message)));
}

void Receive(const TaskSource<AnyMessage>& reply, const Protocol::MessageType& type,
             const Quarnix::ResponseFuture& future)
{
    try {
        AnyMessage message = AnyMessage::Parse(type, future.Value().CodedInputStream());
        AsLog::Info("Rpc {0} SUCCESS", future.Value().RpcId());
        reply.SetResult(std::move(message));
    } catch (const Quarnix::RpcException& error) {
        Fail(reply, fmt::format("Rpc {} Failed. Exception {}", error.RpcId(), static_cast<int>(error.Status())));
    } catch (const FormatError&) {
        reply.SetError(std::current_exception());
    }
}

} // namespace

Ref<DebugApiServiceImpl> DebugApiServiceImpl::Instance()
{
    return *s_instance;
}

void DebugApiServiceImpl::OnAwake()
{
    *s_instance = this;
}

Future<bool> DebugApiServiceImpl::NotSent()
{
    if (!Instance())
        throw NullReferenceError(NO_INSTANCE);
    return PromiseUtil::GetSucceededFuture(false);
}

Future<bool> DebugApiServiceImpl::RequestGeofenceUpdate()
{
    if (!Instance())
        return PromiseUtil::GetFailedFuture<bool>(PacewellException(NO_INSTANCE));
    if (!m_plugin)
        return PromiseUtil::GetFailedFuture<bool>(PacewellException("Quarnix plugin must not be null."));
    return PromiseUtil::GetSucceededFuture(true);
}

Task<AnyMessage> DebugApiServiceImpl::Send(int32_t methodId, AnyMessage request, const Protocol::MessageType* replyType)
{
    if (!m_plugin)
        throw PacewellException("Plugin not initialized");

    const TaskSource<AnyMessage> reply;
    const auto onResponse = [=](const Quarnix::ResponseFuture& future) { Receive(reply, *replyType, future); };
    const Ref<Quarnix::IRpcManager> manager = m_plugin->RpcManager();
    try {
        const int32_t id = manager->Send(manager->CreateActionRequest(methodId, std::move(request), {this, onResponse}),
                                         manager->DefaultTimeoutMs(), manager->DefaultRetryDelayMs());
        if (id == Quarnix::IRpcManager::INVALID_RPC_ID)
            throw Quarnix::RpcException(id, Quarnix::RpcStatus::DispatchError);
    } catch (const Quarnix::RpcException& error) {
        Fail(reply, fmt::format("Rpc {} Failed. Exception {}: {}", error.RpcId(), static_cast<int>(error.Status()),
                                error.what()));
    }
    co_return co_await reply;
}

} // namespace Veltrix::Platform::Pacewell::DebugApi
