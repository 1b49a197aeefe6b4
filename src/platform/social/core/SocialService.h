/*
 * Declares the ISocialService implementation that sends each call through one proxy handler, which
 * it owns. The calls return futures and keep no results, so the state that lasts between them is
 * the handler's host and ban flag.
 */
#pragma once

#include "platform/social/core/ISocialService.h"
#include "platform/social/core/SocialRpcHandler.h"

namespace Veltrix::Platform::CrossGameSocial {

/// Sends the first-generation social actions through a proxy handler of its own.
class SocialService final : public ISocialService {
public:
    // A null manager is not refused here; each request would then fail in RpcHandler::Send.
    explicit SocialService(Ref<Quarnix::IRpcManager> rpcManager)
        : m_socialRpcHandler(std::move(rpcManager))
    {
    }

    // Becomes true with the first ACCESS_DENIED reply and stays so for the life of this object. It
    // does not reflect a denial that another service received.
    bool HasReceivedAccessDeniedError() const override { return m_socialRpcHandler.ReceivedAccessDeniedError(); }

    // This and the calls below pass no timing of their own, so the handler's defaults apply: a
    // retry delay of 1000 ms and a time-out of 10000 ms.
    Future<Protos::GetFriendCodeOutProto> CreateInviteCode(bool forceGenerateCode) override;
    Future<Protos::SearchPlayerOutProto> SearchPlayer(const std::string& friendCode) override;
    Future<Protos::SendFriendInviteOutProto> SendFriendInvite(const std::string& playerId,
                                                              const std::string& friendCode) override;
    Future<Protos::InviteFacebookFriendOutProto>
    SendFacebookFriendInvite(const std::string& facebookAccessToken, const std::string& friendFacebookUserId) override;
    Future<Protos::CancelFriendInviteOutProto> CancelFriendInvite(const std::string& playerId) override;
    Future<Protos::AcceptFriendInviteOutProto> AcceptFriendInvite(const std::string& playerId) override;
    Future<Protos::DeclineFriendInviteOutProto> DeclineFriendInvite(const std::string& playerId) override;
    Future<Protos::IsMyFriendOutProto> IsMyFriend(const std::string& playerId) override;
    Future<Protos::RemoveFriendOutProto> RemoveFriend(const std::string& friendId) override;
    Future<Protos::UpdateFacebookStatusOutProto> UpdateFacebookStatus(const std::string& facebookAccessToken,
                                                                      bool forceUpdate) override;
    Future<Protos::GetOutgoingFriendInvitesOutProto> ListOutgoingFriendInvites() override;
    Future<Protos::GetIncomingFriendInvitesOutProto> ListIncomingFriendInvites() override;
    Future<Protos::GetFriendsListOutProto> GetCurrentGameFriendsList() override;
    Future<Protos::GetFacebookFriendListOutProto>
    GetFacebookFriendList(const std::string& facebookAccessToken, int32_t limit, const std::string& cursor) override;
    // Taken by value so that the list can be moved into the request.
    Future<Protos::GetFriendDetailsOutProto> GetCurrentGameFriendDetails(std::vector<std::string> friendIds) override;
    Future<Protos::GetAccountSettingsOutProto> GetAccountSettings() override;
    Future<Protos::SetAccountSettingsOutProto>
    SetAccountSettings(Protos::AccountSettingsProto accountSettings) override;
    Future<Protos::GetPlayerSettingsOutProto> GetPlayerSettings() override;
    Future<Protos::SavePlayerSettingsOutProto> SetPlayerSettings(Protos::PlayerSettingsProto playerSettings) override;

private:
    // Pending replies share the handler's state and do not point back to this service, so it may
    // be destroyed while requests are still under way.
    Internal::SocialRpcHandler m_socialRpcHandler;
};

} // namespace Veltrix::Platform::CrossGameSocial
