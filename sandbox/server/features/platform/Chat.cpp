/*
 * Takes each chat envelope from Proxy through Answer to the handler for posting, querying or
 * listing, and sends the handler's reply back as the payload of the outer response. The handlers
 * share one ChatRooms state. Posts from players and from PostToChat meet in Publish, which gives
 * out the ids and does the pushing. A group has to be made first, by CreateGroup or PostToChat,
 * before a player's post or query finds its channel.
 */
#include "sandbox/server/features/platform/Chat.h"

#include "protocol/Any.h"
#include "protocol/Protos.h"
#include "protocol/chat/ChatRpc.h"
#include "protocol/chat/PlatformChat.h"
#include "protocol/core/Rpc.h"
#include "protocol/player/ClientPlayer.h"
#include "sandbox/server/Server.h"

#include <algorithm>

// The platform's chat server: public groups of one channel each, their messages by id range, posts with a rate limit,
// and new messages pushed to the players who subscribed to a group.

namespace Sandbox {

namespace {

using namespace Veltrix::Chat::Protos;
using Corvane::SharedProtos::Method;
using Corvane::SharedProtos::Chat::CreatePublicChatGroupOutProto;
using Corvane::SharedProtos::Chat::CreatePublicChatGroupProto;
using Status = ChatProxyResponseProto::Types::Status;
using ErrorCode = ChatErrorCode::Types::Code;

/// The newest messages that a group's details carry.
constexpr size_t RECENT_MESSAGES = 10;
// The receiver of an Any learns from this URL which message the bytes hold, so it has to name the
// type that Publish serialises.
constexpr const char* NOTIFY_TYPE_URL = "type.googleapis.com/Veltrix.Chat.Protos.NotifyChatMessageResponse";

ChatProxyResponseProto Completed(Protocol::MessageView reply)
{
    return {.Status = Status::COMPLETED, .Payload = reply.ToBytes()};
}

// A handler's refusal still counts as completed and carries a chat error code. An envelope that
// Answer or Proxy turns down gets a Status of its own instead.
ChatProxyResponseProto Failed(ErrorCode code, std::string message)
{
    return {.Status = Status::COMPLETED_WITH_ERROR, .ErrorCode = code, .ErrorMessage = std::move(message)};
}

ChatMessageRecord RecordOf(const ChatPost& post)
{
    Metadata metadata;
    metadata.Property["PLAYER_NAME"].SetStringValue(post.senderName);
    metadata.Property["PLAYER_LEVEL"].SetIntValue(post.senderLevel);
    metadata.Property["PLAYER_AVATAR_PORTRAIT"].SetIntValue(post.senderPortrait);
    return {.ChatMessage = ChatMessage{.SenderInfo = MessageSenderInfo{.UserId = post.senderId, .Metadata = metadata},
                                       .Content = post.content},
            .TimestampMs = post.timestampMs,
            .MessageId = post.id};
}

// Groups are keyed by group id while requests name the channel, so this searches them one by one.
// The pointer survives the adding of other groups, because a std::map does not move its entries.
ChatGroup* GroupOfChannel(ChatRooms& rooms, const std::string& channelId)
{
    for (auto& [id, group] : rooms.groups) {
        if (group.channelId == channelId)
            return &group;
    }
    return nullptr;
}

/// Stores the post under the channel's next id and pushes it, unless a skip was asked for.
void Publish(Server& server, ChatRooms& rooms, ChatGroup& group, ChatPost post)
{
    // The id follows from the position: the first post gets 1, and with 7 stored the next gets 8.
    // Query turns ids back into indexes, so posts must not be removed or reordered.
    post.id = static_cast<int64_t>(group.posts.size()) + 1;
    post.timestampMs = server.Now().ToUnixMilliseconds();
    group.posts.push_back(post);
    // The skipped post keeps its id and can be queried: a client that hears 9 right after 7 can
    // ask for 8.
    if (rooms.pushesToSkip > 0) {
        --rooms.pushesToSkip;
        return;
    }
    const NotifyChatMessageResponse notification{.ChannelUrl = group.channelId, .Message = RecordOf(post)};
    const Protocol::Any pushed{.TypeUrl = NOTIFY_TYPE_URL, .Value = notification.ToBytes()};
    for (const std::string& accountId : group.subscribers)
        server.Push(accountId, ChatDownstreamMethod::NOTIFY_CHAT_MESSAGE, pushed);
}

bool IsRateLimited(Server& server, ChatRooms& rooms, const std::string& accountId)
{
    std::vector<DateTime>& recent = rooms.recentPosts[accountId];
    const DateTime now = server.Now();
    // The window slides. With 5 posts in 10 seconds, a sixth post 9 seconds after the first is
    // refused; at exactly 10 seconds the first drops out and the post passes.
    std::erase_if(recent, [&](DateTime at) { return now - at >= rooms.rateLimitWindow; });
    if (static_cast<int>(recent.size()) >= rooms.rateLimitPosts)
        return true;
    // Only accepted posts are recorded, so trying again while limited does not prolong the wait.
    recent.push_back(now);
    return false;
}

ChatProxyResponseProto Post(Call& call, ChatRooms& rooms, const PostPublicMessageRequest& request)
{
    using Moderation = PostPublicMessageResponse::Types::ModerationStatus;
    ChatGroup* group = GroupOfChannel(rooms, request.ChannelId);
    if (!group)
        return Failed(ErrorCode::CHAT_RESOURCE_NOT_FOUND, "no such channel");
    // The channel is checked first, so a post to an unknown one uses up none of the allowance. The
    // limit is reported as a moderation status in a completed reply, not as an error.
    if (IsRateLimited(call.server, rooms, call.account.Id()))
        return Completed(PostPublicMessageResponse{.ModerationStatus = Moderation::RATE_LIMITED});
    const std::string& codename = call.account.Get<Protos::Player::ClientPlayerProto>().Codename;
    Publish(call.server, rooms, *group,
            {.senderId = call.account.Id(),
             .senderName = codename.empty() ? call.account.Id() : codename,
             .content = request.Message});
    return Completed(PostPublicMessageResponse{.ModerationStatus = Moderation::OK});
}

ChatProxyResponseProto Query(ChatRooms& rooms, const QueryMessageRequest& request)
{
    const ChatGroup* group = GroupOfChannel(rooms, request.ChannelId);
    if (!group)
        return Failed(ErrorCode::CHAT_RESOURCE_NOT_FOUND, "no such channel");
    // A planned refusal is used up only by a query for a known channel, but even by one whose
    // range is bad.
    if (rooms.queriesToRefuse > 0) {
        --rooms.queriesToRefuse;
        return Failed(ErrorCode::UNAVAILABLE, "chat unavailable");
    }
    if (request.NumberOfMessages < 1 || request.StartingMessageId < 1)
        return Failed(ErrorCode::INVALID_ARGUMENT, "bad range");
    QueryMessageResponse reply;
    const auto total = static_cast<int64_t>(group->posts.size());
    // The last id wanted, inclusive: 5 messages from id 8 end at 12, or at 10 if only 10 are
    // stored. A start beyond the newest message leaves the loop without a step, and the reply is
    // empty but completed.
    const int64_t end = std::min(total, request.StartingMessageId + request.NumberOfMessages - 1);
    for (int64_t id = request.StartingMessageId; id <= end; ++id)
        reply.Message.push_back(RecordOf(group->posts[static_cast<size_t>(id - 1)]));
    return Completed(reply);
}

ChatProxyResponseProto ListGroups(Call& call, ChatRooms& rooms, const ListPublicGroupDetailsRequest& request)
{
    ListPublicGroupDetailsResponse reply;
    for (const std::string& groupId : request.GroupId) {
        const auto found = rooms.groups.find(groupId);
        // An unknown group is left out rather than failing the request, so the reply can be
        // shorter than the list of ids.
        if (found == rooms.groups.end())
            continue;
        ChatGroup& group = found->second;
        // Listing is also how a player subscribes. The set holds an account once, so asking again
        // does not double its pushes.
        if (request.ShouldSubscribeDownstream)
            group.subscribers.insert(call.account.Id());
        ChannelDetails channel{.ChannelId = group.channelId, .MessageCount = static_cast<int32_t>(group.posts.size())};
        // With 25 posts this is index 15. With 4 the minimum makes it 0, where subtracting 10 from
        // the unsigned size would wrap around.
        const size_t first = group.posts.size() - std::min(group.posts.size(), RECENT_MESSAGES);
        for (size_t index = first; index < group.posts.size(); ++index)
            channel.RecentMessage.push_back(RecordOf(group.posts[index]));
        reply.ChatGroupDetails.push_back({.GroupId = groupId, .ChannelDetails = {channel}, .ActivePlayerCount = 1});
    }
    return Completed(reply);
}

ChatProxyResponseProto Answer(Call& call, const ChatProxyRequestProto& envelope)
{
    auto rooms = call.server.State<ChatRooms>();
    switch (static_cast<ChatAction>(envelope.Action)) {
    case ChatAction::POST_PUBLIC_GROUP_MESSAGE:
        // The ban stops posts only; a banned account can still query and list.
        if (rooms->bannedAccounts.contains(call.account.Id()))
            return {.Status = Status::ACCESS_DENIED};
        return Post(call, *rooms, PostPublicMessageRequest::Parse(envelope.Payload));
    case ChatAction::QUERY_PUBLIC_GROUP_MESSAGE:
        return Query(*rooms, QueryMessageRequest::Parse(envelope.Payload));
    case ChatAction::LIST_PUBLIC_GROUP_DETAILS:
        return ListGroups(call, *rooms, ListPublicGroupDetailsRequest::Parse(envelope.Payload));
    default:
        return {.Status = Status::ACTION_NOT_FOUND};
    }
}

Bytes Proxy(Call& call, ByteView request)
{
    // The inner payloads are parsed within Answer, so a malformed one is caught here just like a
    // malformed envelope.
    try {
        return Answer(call, ChatProxyRequestProto::Parse(request)).ToBytes();
    } catch (const FormatError&) {
        return ChatProxyResponseProto{.Status = Status::INVALID_PAYLOAD}.ToBytes();
    }
}

CreatePublicChatGroupOutProto CreateGroup(Call& call, const CreatePublicChatGroupProto& request)
{
    using Result = CreatePublicChatGroupOutProto::Types::Result;
    if (request.GroupId.empty())
        return {.Result = Result::ERROR_INVALID_GROUP_ID};
    // Creating a group that exists succeeds too, and keeps its posts and subscribers.
    EnsureChatGroup(*call.server.State<ChatRooms>(), request.GroupId);
    return {.Result = Result::SUCCESS, .GroupId = request.GroupId};
}

const Server::Feature CHAT([](Server& server) {
    server.OnRaw(ActionId(int32_t(ChatAction::PROXY_CHAT_ACTION)), &Proxy);
    server.On<Method::CREATE_PUBLIC_CHAT_GROUP>(&CreateGroup);
});

} // namespace

ChatGroup& EnsureChatGroup(ChatRooms& rooms, const std::string& groupId)
{
    // An existing group is left as it is, so the channel id is set just once, when the group is
    // made.
    auto [found, isNew] = rooms.groups.try_emplace(groupId);
    if (isNew)
        found->second.channelId = ChatRooms::ChannelOf(groupId);
    return found->second;
}

// Makes the group if needed, and passes by the ban and the rate limit, which belong to the
// client's path. Publish overwrites the id and the timestamp of the given post.
void PostToChat(Server& server, const std::string& groupId, ChatPost post)
{
    auto rooms = server.State<ChatRooms>();
    Publish(server, *rooms, EnsureChatGroup(*rooms, groupId), std::move(post));
}

} // namespace Sandbox
