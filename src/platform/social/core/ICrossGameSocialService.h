#pragma once

#include "foundation/promises/Future.h"
#include "platform/social/core/ISocialRpcHandlerWrapper.h"
#include "protocol/platform/SocialV2Fwd.h"

#include <string>
#include <vector>

namespace Veltrix::Platform::CrossGameSocial {

/// The client of the second generation of social actions: cross-game profiles, friends and nicknames, invitations to
/// the family's other games, feature flags and the address book. Each operation sends one action and gives its reply
/// unread; a request failure or a proxy refusal fails the future.
class ICrossGameSocialService : public ISocialRpcHandlerWrapper {
public:
    template <class T = void>
    using Future = Promises::Future<T>;
    using ContactMethod = Protos::SocialV2Enum_ContactMethod;

    virtual Future<Protos::ListFriendsResponse> GetCrossGameFriendsList() = 0;
    virtual Future<Protos::GetFriendDetailsResponse> GetCrossGameFriendDetails(std::vector<std::string> friendIds) = 0;
    virtual Future<Protos::UpdateProfileResponse> UpdateProfile(Protos::UpdateProfileRequest_ProfileProto profile) = 0;
    virtual Future<Protos::GetProfileResponse> GetFriendProfile(const std::string& playerId) = 0;
    virtual Future<Protos::GetProfileResponse> GetMyProfile() = 0;
    virtual Future<Protos::GetClientFeatureFlagsResponse> GetFeatureFlags(const std::string& countryCode) = 0;
    virtual Future<Protos::UpdateFriendshipResponse> SetFriendNickname(const std::string& friendId,
                                                                       const std::string& nickname) = 0;
    virtual Future<Protos::GetIncomingGameInvitesResponse> GetIncomingGameInvites() = 0;
    virtual Future<Protos::UpdateIncomingGameInviteResponse>
    UpdateIncomingGameInvite(const std::string& appKey, Protos::UpdateIncomingGameInviteRequest_NewStatus status) = 0;
    virtual Future<Protos::InviteGameResponse> SendGameInvite(const std::string& appKey,
                                                              const std::string& friendId) = 0;
    virtual Future<Protos::DismissOutgoingGameInvitesResponse>
    DismissSendInvites(std::vector<std::string> inviteAppKeys, const std::string& friendId) = 0;
    virtual Future<Protos::SyncContactListResponse>
    SyncContactList(std::vector<Protos::SyncContactListRequest_ContactProto> contactInfos) = 0;
    virtual Future<Protos::DismissContactListUpdateResponse> DismissNewPlayerContacts() = 0;
    /// The request has no field for the sender's name, which is accepted and not sent.
    virtual Future<Protos::ReferContactListFriendResponse>
    InviteContact(ContactMethod contactMethod, const std::string& contactId, const std::string& contactInfo,
                  const std::string& senderName, const std::string& receiverName, const std::string& appStoreLink,
                  const std::string& referralLink, const std::string& referralCode) = 0;
    virtual Future<Protos::SendContactListFriendInviteResponse>
    SendContactFriendInvite(std::vector<std::string> emails, std::vector<std::string> phoneNumbers) = 0;
    /// A time of 0 is left out of the request.
    virtual Future<Protos::NotifyContactListFriendsResponse> NotifyContactListFriends(int64_t notifyTimestampMs) = 0;
    virtual Future<bool> HasContactsWithNewAccounts() = 0;
};

} // namespace Veltrix::Platform::CrossGameSocial
