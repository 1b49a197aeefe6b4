#pragma once

#include "engine/base/Namespaces.h"
#include "engine/object/Callback.h"
#include "engine/object/Ref.h"
#include "platform/plugin/Quarnix.h"

#include <memory>
#include <vector>

namespace Tavro {

class IFriend;
struct GetFriendDetailsResult;
struct InboxNotification;

using FriendsListCallback = Callback<void(const std::vector<std::shared_ptr<IFriend>>&)>;
using FriendDetailsCallback = Callback<void(const GetFriendDetailsResult&)>;

/// The game's social calls, which travel to the social back end inside the proxy action.
class ISocialService : public virtual Object {
public:
    /// The player's friends in the server's order. Without a forced refresh, a list already fetched answers at once;
    /// a failed fetch does not call back.
    virtual void GetFriendsList(bool forceRefresh, FriendsListCallback callback) = 0;
    /// Updates the given friends in place with their online state and public data, in one request. Without a
    /// callback the reply is dropped.
    virtual void GetFriendDetails(std::vector<std::shared_ptr<IFriend>> friends, FriendDetailsCallback callback) = 0;
    /// The inbox's request, built for a caller to send; its reply is announced as an inbox update.
    virtual std::shared_ptr<Quarnix::IActionRequest> GetNotificationInbox() = 0;
    virtual void MarkMessageRead(const InboxNotification& notification) = 0;
    /// In one request.
    virtual void MarkMessagesRead(const std::vector<InboxNotification>& notifications) = 0;
};

} // namespace Tavro
