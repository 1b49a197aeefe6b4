#include "platform/chat/ChatRpcService.h"

#include "platform/chat/ChatLog.h"
#include "protocol/Any.h"
#include "protocol/chat/PlatformChat.h"

namespace Veltrix::Platform::Chat {

using namespace ChatProtos;
using ProxyStatus = ChatProxyResponseProto::Types::Status;

ChatRpcService::ChatRpcService(Ref<IChatRpcHandler> rpcHandler)
    : m_rpcHandler(std::move(rpcHandler))
{
}

template <class Reply, class Request>
void ChatRpcService::SendChatAction(ChatAction action, const Request& request, PromisePtr<ChatResponse<Reply>> target)
{
    const ChatProxyRequestProto envelope{.Action = uint32_t(action), .Payload = request.ToBytes()};
    const auto onReply = [target, action](const ChatProxyResponseProto& reply) {
        switch (reply.Status) {
        case ProxyStatus::COMPLETED: {
            std::optional<Reply> payload;
            try {
                payload = Reply::Parse(reply.Payload);
            } catch (const FormatError& error) {
                // An unreadable reply fails the call; left to the plugin's delivery it would settle nothing.
                return target->Error(Text::Format("SendProxyRequest failed: {0}", error.what()));
            }
            return target->Complete({std::move(payload), ChatErrorCode::Types::Code::OK});
        }
        case ProxyStatus::COMPLETED_WITH_ERROR:
            LogApi::Info("Chat action completed with error: " + reply.ErrorMessage);
            return target->Complete({std::nullopt, reply.ErrorCode});
        case ProxyStatus::ACCESS_DENIED:
            return target->Error(
                Text::Format("SendProxyRequest failed; player is banned/suspended from chat: {0}", reply.Status));
        default:
            target->Error(Text::Format("SendProxyRequest failed: {0}", reply.Status));
            LogApi::Error("{0} action failed with error {1}", int32_t(action), reply.Status);
        }
    };
    m_rpcHandler
        ->Send<ChatProxyResponseProto>(ChatAction::PROXY_CHAT_ACTION, envelope, RPC_RETRY_DELAY_MS, RPC_TIMEOUT_MS)
        ->Then(Unowned(onReply))
        .Error(Unowned([target](const std::string& message) { target->Error(message); }));
}

IPromisePtr<ChatResponse<PostPublicMessageResponse>> ChatRpcService::PostPublicMessage(const std::string& channelId,
                                                                                       const std::string& message)
{
    const auto promise = Promise<ChatResponse<PostPublicMessageResponse>>::Create();
    // A second post used to be dropped and handed the first one's result; now it waits its turn.
    if (const auto found = m_pendingPostPublicMessagePromises.find(channelId);
        found != m_pendingPostPublicMessagePromises.end()) {
        found->second.push_back({message, promise});
        return promise;
    }
    m_pendingPostPublicMessagePromises[channelId];
    SendPost(channelId, message, promise);
    return promise;
}

void ChatRpcService::SendPost(const std::string& channelId, const std::string& message, const PostPromise& promise)
{
    promise->Finally({this, [this, channelId] { SendNextPost(channelId); }});
    SendChatAction(ChatAction::POST_PUBLIC_GROUP_MESSAGE,
                   PostPublicMessageRequest{.ChannelId = channelId, .Message = message}, promise);
}

void ChatRpcService::SendNextPost(const std::string& channelId)
{
    const auto found = m_pendingPostPublicMessagePromises.find(channelId);
    if (found == m_pendingPostPublicMessagePromises.end())
        return;
    if (found->second.empty()) {
        m_pendingPostPublicMessagePromises.erase(found);
        return;
    }
    const WaitingPost next = std::move(found->second.front());
    found->second.pop_front();
    SendPost(channelId, next.message, next.promise);
}

IPromisePtr<ChatResponse<QueryMessageResponse>>
ChatRpcService::QueryChatMessages(const std::string& channelId, int64_t startingMessageId, int32_t numberOfMessages)
{
    // Keyed by the range too: a history page and a gap query of one channel used to share one reply.
    QueryKey key{channelId, startingMessageId, numberOfMessages};
    if (const auto found = m_pendingQueryChatMessagesPromises.find(key);
        found != m_pendingQueryChatMessagesPromises.end())
        return found->second;
    const auto promise = Promise<ChatResponse<QueryMessageResponse>>::Create();
    m_pendingQueryChatMessagesPromises.emplace(key, promise);
    promise->Finally({this, [this, key] { m_pendingQueryChatMessagesPromises.erase(key); }});
    SendChatAction(ChatAction::QUERY_PUBLIC_GROUP_MESSAGE,
                   QueryMessageRequest{.ChannelId = channelId,
                                       .StartingMessageId = startingMessageId,
                                       .NumberOfMessages = numberOfMessages},
                   promise);
    return promise;
}

IPromisePtr<ChatResponse<ListPublicGroupDetailsResponse>>
ChatRpcService::GetPublicGroupDetails(ChatGroupIds groupIds, bool shouldSubscribeDownstream)
{
    if (!groupIds)
        throw ArgumentError("groupIds");
    if (const auto found = m_pendingGetPublicGroupDetailsPromises.find(groupIds);
        found != m_pendingGetPublicGroupDetailsPromises.end())
        return found->second;
    const auto promise = Promise<ChatResponse<ListPublicGroupDetailsResponse>>::Create();
    m_pendingGetPublicGroupDetailsPromises.emplace(groupIds, promise);
    promise->Finally({this, [this, groupIds] { m_pendingGetPublicGroupDetailsPromises.erase(groupIds); }});
    SendChatAction(
        ChatAction::LIST_PUBLIC_GROUP_DETAILS,
        ListPublicGroupDetailsRequest{.GroupId = *groupIds, .ShouldSubscribeDownstream = shouldSubscribeDownstream},
        promise);
    return promise;
}

IPromisePtr<NewChatMessages> ChatRpcService::StartChatMessageListener()
{
    // One listener for the run: each further one used to deliver every push once more.
    if (m_listener)
        return m_listener;
    m_listener = Promise<NewChatMessages>::Create();
    m_listener->Then({this, [this](const NewChatMessages& messages) {
                          if (m_handleNewMessages.Count() > 0)
                              m_handleNewMessages(messages);
                      }});
    m_rpcHandler->Listen(ChatDownstreamMethod::NOTIFY_CHAT_MESSAGE)
        ->Then({this, &ChatRpcService::DeliverBatch})
        .Error({this, [this](const std::string& message) { m_listener->Error(message); }});
    return m_listener;
}

void ChatRpcService::DeliverBatch(const DownstreamBatch<Protocol::Any>& batch)
{
    NewChatMessages messages;
    messages.reserve(batch.size());
    for (const auto& [action, id] : batch) {
        try {
            messages.push_back(NotifyChatMessageResponse::Parse(action.Value));
        } catch (const FormatError& error) {
            LogApi::Error("Error: {0}", error.what());
        }
    }
    m_listener->Complete(std::move(messages));
}

} // namespace Veltrix::Platform::Chat
