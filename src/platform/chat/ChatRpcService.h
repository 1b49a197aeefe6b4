#pragma once

#include "platform/chat/IChatRpcService.h"

#include <deque>
#include <map>
#include <tuple>

namespace Veltrix::Platform::Chat {

/// Sends chat actions inside the chat proxy's envelope, and turns the pushed notifications into messages.
class ChatRpcService final : public IChatRpcService {
public:
    static constexpr int32_t RPC_RETRY_DELAY_MS = 1000;
    static constexpr int32_t RPC_TIMEOUT_MS = 10000;

    explicit ChatRpcService(Ref<IChatRpcHandler> rpcHandler);

    Event<const NewChatMessages&>& HandleNewMessages() override { return m_handleNewMessages; }
    IPromisePtr<ChatResponse<ChatProtos::PostPublicMessageResponse>>
    PostPublicMessage(const std::string& channelId, const std::string& message) override;
    IPromisePtr<ChatResponse<ChatProtos::QueryMessageResponse>>
    QueryChatMessages(const std::string& channelId, int64_t startingMessageId, int32_t numberOfMessages) override;
    IPromisePtr<NewChatMessages> StartChatMessageListener() override;
    IPromisePtr<ChatResponse<ChatProtos::ListPublicGroupDetailsResponse>>
    GetPublicGroupDetails(ChatGroupIds groupIds, bool shouldSubscribeDownstream) override;

private:
    using PostPromise = PromisePtr<ChatResponse<ChatProtos::PostPublicMessageResponse>>;
    using QueryPromise = PromisePtr<ChatResponse<ChatProtos::QueryMessageResponse>>;
    using DetailsPromise = PromisePtr<ChatResponse<ChatProtos::ListPublicGroupDetailsResponse>>;
    using QueryKey = std::tuple<std::string, int64_t, int32_t>;

    struct WaitingPost {
        std::string message;
        PostPromise promise;
    };

    /// Fills `target` from the proxy's reply to the action.
    template <class Reply, class Request>
    void SendChatAction(ChatProtos::ChatAction action, const Request& request, PromisePtr<ChatResponse<Reply>> target);
    void SendPost(const std::string& channelId, const std::string& message, const PostPromise& promise);
    void SendNextPost(const std::string& channelId);
    void DeliverBatch(const DownstreamBatch<Protocol::Any>& batch);

    Ref<IChatRpcHandler> m_rpcHandler;
    /// A channel is present while one of its posts is in flight; the later ones wait here.
    std::map<std::string, std::deque<WaitingPost>> m_pendingPostPublicMessagePromises;
    std::map<QueryKey, QueryPromise> m_pendingQueryChatMessagesPromises;
    std::map<ChatGroupIds, DetailsPromise> m_pendingGetPublicGroupDetailsPromises;
    PromisePtr<NewChatMessages> m_listener;
    Event<const NewChatMessages&> m_handleNewMessages;
};

} // namespace Veltrix::Platform::Chat
