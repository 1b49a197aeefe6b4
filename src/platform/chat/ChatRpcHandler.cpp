#include "platform/chat/ChatRpcHandler.h"

#include "platform/chat/ChatLog.h"
#include "platform/plugin/IActionManager.h"
#include "platform/plugin/rpc/IRpcManager.h"
#include "protocol/Any.h"
#include "protocol/chat/PlatformChat.h"

namespace Veltrix::Platform::Chat {

using namespace Quarnix;

namespace {

constexpr const char* NO_PLUGIN = "Quarnix plugin instance is null!";
constexpr const char* DOWNSTREAM_FAILED = "Downstream action failed.";

} // namespace

ChatRpcHandler::ChatRpcHandler(Ref<IQuarnixPlugin> plugin)
    : m_plugin(std::move(plugin))
{
}

bool ChatRpcHandler::HasPlugin(const Callback<void(const std::string&)>& onFailure) const
{
    if (m_plugin)
        return true;
    LogApi::Error("Quarnix plugin instance cannot be null");
    onFailure(NO_PLUGIN);
    return false;
}

void ChatRpcHandler::SendAny(Rpc rpc, Callback<void(Protocol::AnyMessage)> onReply,
                             Callback<void(const std::string&)> onFailure)
{
    if (!HasPlugin(onFailure))
        return;
    const Ref<IRpcManager> rpcManager = m_plugin->RpcManager();
    const int32_t action = int32_t(rpc.action);
    const auto onResponse = [action, replyType = &rpc.replyType, onReply, onFailure](const ResponseFuture& future) {
        ByteView bytes;
        try {
            bytes = future.Value().CodedInputStream();
        } catch (const RpcException& error) {
            if (error.Status() == RpcStatus::CancelledRequest)
                return onFailure(Text::Format("Request was cancelled: {0}", error.RpcId()));
            return onFailure(Text::Format("Request failed: {0}. Action id: {1}", error.Status(), action));
        }
        Protocol::AnyMessage reply;
        try {
            reply = Protocol::AnyMessage::Parse(*replyType, bytes);
        } catch (const FormatError& error) {
            // A reply that cannot be read fails the call rather than the plugin's delivery.
            return onFailure(Text::Format("Request failed: {0}. Action id: {1}", error.what(), action));
        }
        onReply(std::move(reply));
    };
    const ActionRequestPtr request =
        rpcManager->CreateActionRequest(action, std::move(rpc.inProto), Unowned(onResponse));
    if (rpcManager->Send(request, rpc.timeoutMs, rpc.retryDelayMs) == IRpcManager::INVALID_RPC_ID)
        onFailure(Text::Format("Request failed: {0}. Action id: {1}", RpcStatus::DispatchError, action));
}

IPromisePtr<DownstreamBatch<Protocol::Any>> ChatRpcHandler::Listen(ChatProtos::ChatDownstreamMethod method)
{
    const auto promise = Promise<DownstreamBatch<Protocol::Any>>::Create();
    const auto onFailure = Unowned([promise](const std::string& message) { promise->Error(message); });
    if (!HasPlugin(onFailure))
        return promise;
    const auto onBatch = [promise](const DownstreamBatch<Protocol::Any>& batch) { promise->Complete(batch); };
    // The action manager refuses a second type for one method, and then no batch would ever come.
    if (!m_plugin->ActionManager()->ListenTo<Protocol::Any>(int32_t(method), Unowned(onBatch)))
        promise->Error(DOWNSTREAM_FAILED);
    return promise;
}

} // namespace Veltrix::Platform::Chat
