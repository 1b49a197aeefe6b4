/*
 * Asks the server about friends, invitations and settings, each call giving a future of that
 * action's own reply message. Because replies come unread, a fulfilled future is not yet a
 * success: the replies for settings and for removing a friend, for example, carry a Result that
 * the caller must check. The ban state comes from the base interface.
 */
#pragma once

#include "foundation/promises/Future.h"
#include "platform/social/core/ISocialRpcHandlerWrapper.h"
#include "protocol/platform/PlatformSocialFwd.h"

#include <string>
#include <vector>

namespace Veltrix::Platform::CrossGameSocial {

/// The client of the first generation of social actions: friend codes, friend invitations and lists, and the account
/// and player settings. Each operation sends one action and gives its reply unread.
class ISocialService : public ISocialRpcHandlerWrapper {
public:
    template <class T = void>
    using Future = Promises::Future<T>;

    virtual Future<Protos::GetFriendCodeOutProto> CreateInviteCode(bool forceGenerateCode) = 0;
    virtual Future<Protos::SearchPlayerOutProto> SearchPlayer(const std::string& friendCode) = 0;
    virtual Future<Protos::SendFriendInviteOutProto> SendFriendInvite(const std::string& playerId,
                                                                      const std::string& friendCode) = 0;
    virtual Future<Protos::InviteFacebookFriendOutProto>
    SendFacebookFriendInvite(const std::string& facebookAccessToken, const std::string& friendFacebookUserId) = 0;
    virtual Future<Protos::CancelFriendInviteOutProto> CancelFriendInvite(const std::string& playerId) = 0;
    virtual Future<Protos::AcceptFriendInviteOutProto> AcceptFriendInvite(const std::string& playerId) = 0;
    virtual Future<Protos::DeclineFriendInviteOutProto> DeclineFriendInvite(const std::string& playerId) = 0;
    virtual Future<Protos::IsMyFriendOutProto> IsMyFriend(const std::string& playerId) = 0;
    virtual Future<Protos::RemoveFriendOutProto> RemoveFriend(const std::string& friendId) = 0;
    virtual Future<Protos::UpdateFacebookStatusOutProto> UpdateFacebookStatus(const std::string& facebookAccessToken,
                                                                              bool forceUpdate) = 0;
    virtual Future<Protos::GetOutgoingFriendInvitesOutProto> ListOutgoingFriendInvites() = 0;
    virtual Future<Protos::GetIncomingFriendInvitesOutProto> ListIncomingFriendInvites() = 0;
    virtual Future<Protos::GetFriendsListOutProto> GetCurrentGameFriendsList() = 0;
    virtual Future<Protos::GetFacebookFriendListOutProto>
    GetFacebookFriendList(const std::string& facebookAccessToken, int32_t limit, const std::string& cursor) = 0;
    // The ids are taken by value, so a caller that no longer needs its list can move it in.
    virtual Future<Protos::GetFriendDetailsOutProto>
    GetCurrentGameFriendDetails(std::vector<std::string> friendIds) = 0;
    virtual Future<Protos::GetAccountSettingsOutProto> GetAccountSettings() = 0;
    // Settings can be changed one at a time: a consent left UNKNOWN and an empty name keep the
    // stored values. An empty name therefore cannot clear the full name.
    virtual Future<Protos::SetAccountSettingsOutProto>
    SetAccountSettings(Protos::AccountSettingsProto accountSettings) = 0;
    virtual Future<Protos::GetPlayerSettingsOutProto> GetPlayerSettings() = 0;
    // The editor's substitute takes the sent tutorials as the whole new list, unlike the account
    // settings, which it merges. A caller adds to the list it read with GetPlayerSettings and
    // sends everything back.
    virtual Future<Protos::SavePlayerSettingsOutProto>
    SetPlayerSettings(Protos::PlayerSettingsProto playerSettings) = 0;
};

} // namespace Veltrix::Platform::CrossGameSocial
