#pragma once

#include "engine/base/Namespaces.h"
#include "engine/object/Callback.h"
#include "engine/object/Ref.h"
#include "platform/plugin/Quarnix.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavro {

class IFriend;
class IFriendInvite;
class ISocializablePlayer;
struct GetFriendDetailsResult;
struct InboxNotification;

using FriendsListCallback = Callback<void(const std::vector<std::shared_ptr<IFriend>>&)>;
using FriendDetailsCallback = Callback<void(const GetFriendDetailsResult&)>;
/// None when the player was not found or the search failed.
using SearchFriendCallback = Callback<void(const std::shared_ptr<ISocializablePlayer>&)>;
/// None when the listing failed.
using FriendInvitesCallback = Callback<void(const std::optional<std::vector<std::shared_ptr<IFriendInvite>>>&)>;
/// Whether it worked, and the localized reason.
using SocialActionCallback = Callback<void(bool, const std::string&)>;

/// The game's social calls, which travel to the social back end inside the proxy action. Every callback may be
/// empty; a request that fails on its way calls nobody back.
class ISocialService : public virtual Object {
public:
    /// The player's own code as the server sent it, without dashes; empty until it came.
    virtual const std::string& FriendCode() const = 0;
    /// Asks the server for a new code, announced when it comes.
    virtual void RefreshFriendCode() = 0;
    virtual void SearchFriend(const std::string& friendCode, SearchFriendCallback callback) = 0;
    /// The player's friends in the server's order. Without a forced refresh, a list already fetched answers at once;
    /// a failed fetch does not call back.
    virtual void GetFriendsList(bool forceRefresh, FriendsListCallback callback) = 0;
    /// Updates the given friends in place with their online state and public data, in one request. Without a
    /// callback the reply is dropped.
    virtual void GetFriendDetails(std::vector<std::shared_ptr<IFriend>> friends, FriendDetailsCallback callback) = 0;
    /// Calls back on the outcomes it can name; on an unknown failure it calls nobody.
    virtual void SendFriendInvite(const std::string& friendCode, const std::string& playerId,
                                  SocialActionCallback callback) = 0;
    virtual void RemoveFriend(const std::string& playerId, SocialActionCallback callback) = 0;
    virtual void GetIncomingFriendInvites(FriendInvitesCallback callback) = 0;
    virtual void GetOutgoingFriendInvites(FriendInvitesCallback callback) = 0;
    /// A success is announced with the new friend, also without a callback.
    virtual void AcceptFriendInvite(const std::string& playerId, SocialActionCallback callback) = 0;
    /// A success is announced with the player's id, also without a callback.
    virtual void DeclineFriendInvite(const std::string& playerId, SocialActionCallback callback) = 0;
    virtual void CancelFriendInvite(const std::string& playerId, SocialActionCallback callback) = 0;
    virtual void MarkMessageRead(const InboxNotification& notification) = 0;
    /// One request per notification, in one batch.
    virtual void MarkMessagesRead(const std::vector<InboxNotification>& notifications) = 0;
    /// The inbox's request, built for a caller to send; its reply is announced as an inbox update.
    virtual std::shared_ptr<Quarnix::IActionRequest> GetNotificationInbox() = 0;
};

} // namespace Tavro
