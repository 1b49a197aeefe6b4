#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Sandbox {

class Server;

/// One message of a chat channel, as the chat server keeps it.
struct ChatPost {
    int64_t id = 0; ///< Consecutive within the channel, from 1.
    std::string senderId;
    std::string senderName;
    int32_t senderLevel = 1;
    int32_t senderPortrait = 1;
    std::string content;
    int64_t timestampMs = 0;
};

/// A public chat group with its one channel, and who hears its new messages.
struct ChatGroup {
    std::string channelId;
    std::vector<ChatPost> posts;
    std::set<std::string> subscribers; ///< Account ids.
};

/// The platform chat's state: `server.State<ChatRooms>()`.
struct ChatRooms {
    /// How many posts one player may make within the window before the rest are rate limited.
    int rateLimitPosts = 5;
    Duration rateLimitWindow = Duration::FromSeconds(10);
    /// Accounts whose posts the chat refuses as banned.
    std::set<std::string> bannedAccounts;
    /// The next posts of any channel are stored but not pushed, so that clients see a gap in the ids.
    int pushesToSkip = 0;
    /// The next queries are answered with the error code UNAVAILABLE.
    int queriesToRefuse = 0;

    std::map<std::string, ChatGroup> groups;
    std::map<std::string, std::vector<DateTime>> recentPosts; ///< By account.

    /// The channel of a group: the group's id with this ending.
    static std::string ChannelOf(const std::string& groupId) { return groupId + "/general"; }
};

/// Adds a group unless it exists.
ChatGroup& EnsureChatGroup(ChatRooms& rooms, const std::string& groupId);
/// Posts as another player, and pushes the message to the group's subscribers.
void PostToChat(Server& server, const std::string& groupId, ChatPost post);

} // namespace Sandbox
