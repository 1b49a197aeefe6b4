/*
 * Declares the RPC-backed implementation of the cross-game social interface. Requests go through
 * the single handler member and come back as futures, while the access-denied query is answered at
 * once from that handler's state. Lists are taken by value so that they can be moved into the
 * request.
 */
#pragma once

#include "platform/social/core/ICrossGameSocialService.h"
#include "platform/social/core/SocialRpcHandler.h"

namespace Veltrix::Platform::CrossGameSocial {

/// Sends the cross-game social actions through a proxy handler of its own, so each instance has its own host and ban.
class CrossGameSocialService final : public ICrossGameSocialService {
public:
    explicit CrossGameSocialService(Ref<Quarnix::IRpcManager> rpcManager);

    // Sends nothing: it reports what the handler has recorded from this instance's own requests,
    // so another instance can give a different answer.
    bool HasReceivedAccessDeniedError() const override { return m_socialRpcHandler.ReceivedAccessDeniedError(); }

    Future<Protos::ListFriendsResponse> GetCrossGameFriendsList() override;
    // Callers should match the number of returned entries against the ids they asked for, as
    // VeltrixFriendService does for a single friend.
    Future<Protos::GetFriendDetailsResponse> GetCrossGameFriendDetails(std::vector<std::string> friendIds) override;
    Future<Protos::UpdateProfileResponse> UpdateProfile(Protos::UpdateProfileRequest_ProfileProto profile) override;
    Future<Protos::GetProfileResponse> GetFriendProfile(const std::string& playerId) override;
    Future<Protos::GetProfileResponse> GetMyProfile() override;
    // Fetches anew on each call; ClientSettingsService holds the cached result.
    Future<Protos::GetClientFeatureFlagsResponse> GetFeatureFlags(const std::string& countryCode) override;
    Future<Protos::UpdateFriendshipResponse> SetFriendNickname(const std::string& friendId,
                                                               const std::string& nickname) override;
    Future<Protos::GetIncomingGameInvitesResponse> GetIncomingGameInvites() override;
    Future<Protos::UpdateIncomingGameInviteResponse>
    UpdateIncomingGameInvite(const std::string& appKey,
                             Protos::UpdateIncomingGameInviteRequest_NewStatus status) override;
    Future<Protos::InviteGameResponse> SendGameInvite(const std::string& appKey, const std::string& friendId) override;
    Future<Protos::DismissOutgoingGameInvitesResponse> DismissSendInvites(std::vector<std::string> inviteAppKeys,
                                                                          const std::string& friendId) override;
    // Takes contacts already converted to the wire's message type.
    Future<Protos::SyncContactListResponse>
    SyncContactList(std::vector<Protos::SyncContactListRequest_ContactProto> contactInfos) override;
    Future<Protos::DismissContactListUpdateResponse> DismissNewPlayerContacts() override;
    Future<Protos::ReferContactListFriendResponse>
    InviteContact(ContactMethod contactMethod, const std::string& contactId, const std::string& contactInfo,
                  const std::string& senderName, const std::string& receiverName, const std::string& appStoreLink,
                  const std::string& referralLink, const std::string& referralCode) override;
    Future<Protos::SendContactListFriendInviteResponse>
    SendContactFriendInvite(std::vector<std::string> emails, std::vector<std::string> phoneNumbers) override;
    Future<Protos::NotifyContactListFriendsResponse> NotifyContactListFriends(int64_t notifyTimestampMs) override;
    // Gives a plain bool where the other requests give the reply message.
    Future<bool> HasContactsWithNewAccounts() override;

private:
    // Held by value, so it is created and destroyed together with the service and is not shared
    // between instances.
    Internal::SocialRpcHandler m_socialRpcHandler;
};

} // namespace Veltrix::Platform::CrossGameSocial
