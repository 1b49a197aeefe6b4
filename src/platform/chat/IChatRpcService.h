#pragma once

#include "engine/object/Event.h"
#include "platform/chat/IChatRpcHandler.h"

#include <optional>

namespace Veltrix::Platform::Chat {

/// The outcome of a chat action that the server completed: its reply, or the error code it gave instead.
template <class T>
struct ChatResponse {
    std::optional<T> ResponseProto;
    ChatProtos::ChatErrorCode_Code ErrorCode{};
};

using NewChatMessages = std::vector<ChatProtos::NotifyChatMessageResponse>;
/// The groups of one request. Two requests with the same list are one; equal lists elsewhere are not.
using ChatGroupIds = std::shared_ptr<const std::vector<std::string>>;

/// Public group chat: posts, a channel's messages, group details, and the messages pushed as they are posted.
class IChatRpcService : public virtual Object {
public:
    /// Raised with every pushed batch once the listener runs.
    virtual Event<const NewChatMessages&>& HandleNewMessages() = 0;
    /// Posts to one channel go out one after another, in the order given.
    virtual IPromisePtr<ChatResponse<ChatProtos::PostPublicMessageResponse>>
    PostPublicMessage(const std::string& channelId, const std::string& message) = 0;
    /// The messages with ids from `startingMessageId` on; a query of the same range in flight is shared.
    virtual IPromisePtr<ChatResponse<ChatProtos::QueryMessageResponse>>
    QueryChatMessages(const std::string& channelId, int64_t startingMessageId, int32_t numberOfMessages) = 0;
    /// Listens once for the whole run; later calls give the same promise.
    virtual IPromisePtr<NewChatMessages> StartChatMessageListener() = 0;
    /// With `shouldSubscribeDownstream`, the groups' new messages are pushed to this client from then on.
    virtual IPromisePtr<ChatResponse<ChatProtos::ListPublicGroupDetailsResponse>>
    GetPublicGroupDetails(ChatGroupIds groupIds, bool shouldSubscribeDownstream) = 0;
};

} // namespace Veltrix::Platform::Chat
