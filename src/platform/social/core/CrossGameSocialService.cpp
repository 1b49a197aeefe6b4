/*
 * Translates each cross-game social call into one request message and sends it through the RPC
 * handler. The SocialAction given as template argument selects the action, and the braces fill in
 * its request. Most methods return the reply message as it comes, so a completed future may still
 * carry an error result that the caller has to check. HasContactsWithNewAccounts is the exception:
 * it unwraps the reply into a bool. The methods here keep no replies and do no caching.
 */
#include "platform/social/core/CrossGameSocialService.h"

#include "protocol/platform/SocialAction.h"
#include "protocol/platform/SocialV2.h"

namespace Veltrix::Platform::CrossGameSocial {

using namespace Protos;
using Promises::Failure;
using Promises::Promise;
using Social::Protos::SocialAction;
using Feature = SocialClientFeatures::Types::CrossGameSocialClientSettingsProto::Types::FeatureType;

// The handler takes over the reference to the RPC manager, and the service keeps none of its own.
CrossGameSocialService::CrossGameSocialService(Ref<Quarnix::IRpcManager> rpcManager)
    : m_socialRpcHandler(std::move(rpcManager))
{
}

auto CrossGameSocialService::GetCrossGameFriendsList() -> Future<ListFriendsResponse>
{
    // The request names the feature it is made for, and the friend details request below names the
    // same one.
    return m_socialRpcHandler.SendSocialAction<SocialAction::LIST_FRIENDS_V2>(
        {.Feature = Feature::CROSS_GAME_FRIEND_LIST});
}

auto CrossGameSocialService::GetCrossGameFriendDetails(std::vector<std::string> friendIds)
    -> Future<GetFriendDetailsResponse>
{
    // The ids go out together in one request. An empty list is sent too, without a shortcut.
    return m_socialRpcHandler.SendSocialAction<SocialAction::GET_FRIEND_DETAILS_V2>(
        {.FriendId = std::move(friendIds), .Feature = Feature::CROSS_GAME_FRIEND_LIST});
}

auto CrossGameSocialService::UpdateProfile(UpdateProfileRequest::Types::ProfileProto profile)
    -> Future<UpdateProfileResponse>
{
    // Sends the profile message as the caller built it, so choosing which fields to set is the
    // caller's task.
    return m_socialRpcHandler.SendSocialAction<SocialAction::UPDATE_PROFILE_V2>({.Profile = std::move(profile)});
}

auto CrossGameSocialService::GetFriendProfile(const std::string& playerId) -> Future<GetProfileResponse>
{
    // An empty playerId makes the same request as GetMyProfile and so asks for the caller's own
    // profile, not a friend's.
    return m_socialRpcHandler.SendSocialAction<SocialAction::GET_PROFILE_V2>({.PlayerId = playerId});
}

auto CrossGameSocialService::GetMyProfile() -> Future<GetProfileResponse>
{
    // An empty player id asks for the caller's own profile.
    return m_socialRpcHandler.SendSocialAction<SocialAction::GET_PROFILE_V2>({});
}

auto CrossGameSocialService::GetFeatureFlags(const std::string& countryCode) -> Future<GetClientFeatureFlagsResponse>
{
    // The reply is the raw message. ClientSettingsExt turns it into settings and fills in
    // defaults.
    return m_socialRpcHandler.SendSocialAction<SocialAction::GET_CLIENT_FEATURE_FLAGS_V2>({.CountryCode = countryCode});
}

auto CrossGameSocialService::SetFriendNickname(const std::string& friendId, const std::string& nickname)
    -> Future<UpdateFriendshipResponse>
{
    // The nested profile is present even when the nickname is empty, so the request always carries
    // a FriendProfile.
    return m_socialRpcHandler.SendSocialAction<SocialAction::UPDATE_FRIENDSHIP_V2>(
        {.FriendId = friendId,
         .FriendProfile = UpdateFriendshipRequest::Types::FriendProfileProto{.Nickname = nickname}});
}

auto CrossGameSocialService::GetIncomingGameInvites() -> Future<GetIncomingGameInvitesResponse>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::GET_INCOMING_GAME_INVITES_V2>({});
}

auto CrossGameSocialService::UpdateIncomingGameInvite(const std::string& appKey,
                                                      UpdateIncomingGameInviteRequest::Types::NewStatus status)
    -> Future<UpdateIncomingGameInviteResponse>
{
    // Takes the wire's own status type. GameInviteService converts and checks its status before it
    // calls this.
    return m_socialRpcHandler.SendSocialAction<SocialAction::UPDATE_INCOMING_GAME_INVITE_V2>(
        {.AppKey = appKey, .NewStatus = status});
}

auto CrossGameSocialService::SendGameInvite(const std::string& appKey, const std::string& friendId)
    -> Future<InviteGameResponse>
{
    // The parameters come as app key, then friend id, while the request lists the friend first.
    // Both are strings, so swapped arguments would still compile; naming the fields keeps the two
    // apart here.
    return m_socialRpcHandler.SendSocialAction<SocialAction::INVITE_GAME_V2>({.FriendId = friendId, .AppKey = appKey});
}

auto CrossGameSocialService::DismissSendInvites(std::vector<std::string> inviteAppKeys, const std::string& friendId)
    -> Future<DismissOutgoingGameInvitesResponse>
{
    // One request covers several games for a single friend. The fields stand in the message's
    // declaration order, which designated initializers require.
    return m_socialRpcHandler.SendSocialAction<SocialAction::DISMISS_OUTGOING_GAME_INVITES_V2>(
        {.FriendId = friendId, .AppKey = std::move(inviteAppKeys)});
}

auto CrossGameSocialService::SyncContactList(std::vector<SyncContactListRequest::Types::ContactProto> contactInfos)
    -> Future<SyncContactListResponse>
{
    // The whole list goes into one request. Nothing is split here, so a caller that wants pages
    // has to cut the list and call once for each page.
    return m_socialRpcHandler.SendSocialAction<SocialAction::SYNC_CONTACT_LIST_V2>(
        {.Contact = std::move(contactInfos)});
}

auto CrossGameSocialService::DismissNewPlayerContacts() -> Future<DismissContactListUpdateResponse>
{
    return m_socialRpcHandler.SendSocialAction<SocialAction::DISMISS_CONTACT_LIST_UPDATE_V2>({});
}

auto CrossGameSocialService::InviteContact(ContactMethod contactMethod, const std::string& contactId,
                                           const std::string& contactInfo, const std::string& /*senderName*/,
                                           const std::string& receiverName, const std::string& appStoreLink,
                                           const std::string& referralLink, const std::string& referralCode)
    -> Future<ReferContactListFriendResponse>
{
    // Most parameters are strings in a row, so a mistaken order at the call site would compile.
    // The contact id and the contact info are separate fields. The referral part is always
    // present, even if both its code and its link are empty.
    return m_socialRpcHandler.SendSocialAction<SocialAction::REFER_CONTACT_LIST_FRIEND_V2>(
        {.ContactMethod = contactMethod,
         .ContactInfo = contactInfo,
         .ContactId = contactId,
         .ReceiverName = receiverName,
         .AppStoreLink = appStoreLink,
         .Referral = ReferContactListFriendRequest::Types::ReferralProto{.ReferralCode = referralCode,
                                                                         .ReferralLink = referralLink}});
}

auto CrossGameSocialService::SendContactFriendInvite(std::vector<std::string> emails,
                                                     std::vector<std::string> phoneNumbers)
    -> Future<SendContactListFriendInviteResponse>
{
    // E-mail addresses and phone numbers travel in separate lists of the same request.
    return m_socialRpcHandler.SendSocialAction<SocialAction::SEND_CONTACT_LIST_FRIEND_INVITE_V2>(
        {.Emails = std::move(emails), .PhoneNumbers = std::move(phoneNumbers)});
}

auto CrossGameSocialService::NotifyContactListFriends(int64_t notifyTimestampMs)
    -> Future<NotifyContactListFriendsResponse>
{
    // A time of 0 is the field's default, which the wire leaves out.
    return m_socialRpcHandler.SendSocialAction<SocialAction::NOTIFY_CONTACT_LIST_FRIENDS_V2>(
        {.NotifyTimestampMs = notifyTimestampMs});
}

auto CrossGameSocialService::HasContactsWithNewAccounts() -> Future<bool>
{
    Future<bool> future;
    const auto promise = Promise<bool>::Create(future);
    // The caller gets only the flag from the reply, and a failed request is passed on unchanged.
    // The callbacks capture the promise by value and not the service, so they use none of its
    // members when the reply arrives.
    m_socialRpcHandler.SendSocialAction<SocialAction::GET_CONTACT_LIST_INFO_V2>({})
        .OnSucceeded(Unowned([promise](const GetContactListInfoResponse& reply) {
            promise.CompleteSucceeded(reply.HasNewAccountMatching);
        }))
        .OnFailed(Unowned([promise](const Failure& failure) { promise.CompleteFailed(failure); }))
        .Dispose();
    return future;
}

} // namespace Veltrix::Platform::CrossGameSocial
