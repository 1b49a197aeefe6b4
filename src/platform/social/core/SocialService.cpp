/*
 * Maps each social call to one SocialAction, fills the request from the arguments and returns the
 * handler's future as it is. The action is a template argument that fixes the request and reply
 * types, so each must agree with the fields and the return type written here. No reply is
 * inspected: a future that succeeds means that the proxy completed the request and the reply was
 * decoded, and any result inside it is for the caller to read. All calls share one handler, so a
 * ban or a new host learned from one reply applies to the calls after it.
 */
#include "platform/social/core/SocialService.h"

#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialAction.h"

namespace Veltrix::Platform::CrossGameSocial {

using namespace Protos;
using Social::Protos::SocialAction;

auto SocialService::CreateInviteCode(bool forceGenerateCode) -> Future<GetFriendCodeOutProto>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::CREATE_INVITE_CODE>(
        {.ForceGenerateCode = forceGenerateCode});
}

auto SocialService::SearchPlayer(const std::string& friendCode) -> Future<SearchPlayerOutProto>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::SEARCH_PLAYER>({.FriendCode = friendCode});
}

auto SocialService::SendFriendInvite(const std::string& playerId, const std::string& friendCode)
    -> Future<SendFriendInviteOutProto>
{
    // Both values go out as given, with no check here that they belong to the same player.
    return m_socialRpcHandler.SendSocialAction<SocialAction::SEND_FRIEND_INVITE>(
        {.PlayerId = playerId, .FriendCode = friendCode});
}

auto SocialService::SendFacebookFriendInvite(const std::string& facebookAccessToken,
                                             const std::string& friendFacebookUserId)
    -> Future<InviteFacebookFriendOutProto>
{
    // The token is passed on with this one request and is not kept by the service.
    return m_socialRpcHandler.SendSocialAction<SocialAction::SEND_FACEBOOK_FRIEND_INVITE>(
        {.FbAccessToken = facebookAccessToken, .FriendFbUserId = friendFacebookUserId});
}

auto SocialService::CancelFriendInvite(const std::string& playerId) -> Future<CancelFriendInviteOutProto>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::CANCEL_FRIEND_INVITE>({.PlayerId = playerId});
}

auto SocialService::AcceptFriendInvite(const std::string& playerId) -> Future<AcceptFriendInviteOutProto>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::ACCEPT_FRIEND_INVITE>({.PlayerId = playerId});
}

auto SocialService::DeclineFriendInvite(const std::string& playerId) -> Future<DeclineFriendInviteOutProto>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::DECLINE_FRIEND_INVITE>({.PlayerId = playerId});
}

auto SocialService::IsMyFriend(const std::string& playerId) -> Future<IsMyFriendOutProto>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::IS_MY_FRIEND>({.PlayerId = playerId});
}

auto SocialService::RemoveFriend(const std::string& friendId) -> Future<RemoveFriendOutProto>
{
    // The request names this field PlayerId, so the friend's id goes there just as in the invite
    // calls.
    return m_socialRpcHandler.SendSocialAction<SocialAction::REMOVE_FRIEND>({.PlayerId = friendId});
}

auto SocialService::UpdateFacebookStatus(const std::string& facebookAccessToken, bool forceUpdate)
    -> Future<UpdateFacebookStatusOutProto>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::UPDATE_FACEBOOK_STATUS>(
        {.FbAccessToken = facebookAccessToken, .ForceUpdate = forceUpdate});
}

auto SocialService::ListOutgoingFriendInvites() -> Future<GetOutgoingFriendInvitesOutProto>
{
    // The braces build a request with no field set; the action alone says what is wanted.
    return m_socialRpcHandler.SendSocialAction<SocialAction::LIST_OUTGOING_FRIEND_INVITES>({});
}

auto SocialService::ListIncomingFriendInvites() -> Future<GetIncomingFriendInvitesOutProto>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::LIST_INCOMING_FRIEND_INVITES>({});
}

auto SocialService::GetCurrentGameFriendsList() -> Future<GetFriendsListOutProto>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::LIST_FRIENDS>({});
}

auto SocialService::GetFacebookFriendList(const std::string& facebookAccessToken, int32_t limit,
                                          const std::string& cursor) -> Future<GetFacebookFriendListOutProto>
{
    // Limit and cursor are forwarded unchanged and the service remembers no position, so the
    // caller has to supply the cursor for each call.
    return m_socialRpcHandler.SendSocialAction<SocialAction::GET_FACEBOOK_FRIEND_LIST>(
        {.FbAccessToken = facebookAccessToken, .Limit = limit, .Cursor = cursor});
}

auto SocialService::GetCurrentGameFriendDetails(std::vector<std::string> friendIds) -> Future<GetFriendDetailsOutProto>
{
    // PlayerId takes the whole list here despite its singular name: three ids make one request,
    // not three. The vector is moved, so a caller that passes a temporary avoids a copy.
    return m_socialRpcHandler.SendSocialAction<SocialAction::LIST_FRIEND_STATUS>({.PlayerId = std::move(friendIds)});
}

auto SocialService::GetAccountSettings() -> Future<GetAccountSettingsOutProto>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::GET_ACCOUNT_SETTINGS>({});
}

auto SocialService::SetAccountSettings(AccountSettingsProto accountSettings) -> Future<SetAccountSettingsOutProto>
{
    // The message is sent exactly as the caller filled it; nothing is merged with settings fetched
    // earlier.
    return m_socialRpcHandler.SendSocialAction<SocialAction::SET_ACCOUNT_SETTINGS>(
        {.Settings = std::move(accountSettings)});
}

auto SocialService::GetPlayerSettings() -> Future<GetPlayerSettingsOutProto>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::GET_PLAYER_SETTINGS>({});
}

auto SocialService::SetPlayerSettings(PlayerSettingsProto playerSettings) -> Future<SavePlayerSettingsOutProto>
{
    // The action and the reply type say save where the method says set, so a search for the
    // method's name does not find them.
    return m_socialRpcHandler.SendSocialAction<SocialAction::SAVE_PLAYER_SETTINGS>(
        {.Settings = std::move(playerSettings)});
}

} // namespace Veltrix::Platform::CrossGameSocial
