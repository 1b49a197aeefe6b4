#include "social/VXSocialService.h"

#include "account/notifications/InboxNotification.h"
#include "core/rpc/IRPCManager.h"
#include "core/rpc/repositories/RPCRepository.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/platform/NotificationInboxRpc.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialAction.h"
#include "signals/SignalBus.h"
#include "signals/SocialSignals.h"
#include "social/friends/Friend.h"
#include "social/friends/GetFriendDetailsResult.h"

#include <algorithm>

namespace Tavro {

using Veltrix::Social::Protos::SocialAction;
namespace Platform = Veltrix::Platform::Protos;

void VXSocialService::Describe(TypeBuilder<VXSocialService>& type)
{
    type.Inject(&VXSocialService::m_rpcManager).Inject(&VXSocialService::m_signalBus);
}

void VXSocialService::GetFriendsList(bool forceRefresh, FriendsListCallback callback)
{
    if (!forceRefresh && m_friendsCache) {
        std::vector<std::shared_ptr<IFriend>> friends;
        friends.reserve(m_friendsCache->size());
        for (const auto& [playerId, cached] : *m_friendsCache)
            friends.push_back(cached);
        callback(friends);
        return;
    }
    m_rpcManager->Send<SocialAction::LIST_FRIENDS>(
        {}, {this, [this, callback = std::move(callback)](const Platform::GetFriendsListOutProto& reply) {
                 OnFriendsList(reply, callback);
             }});
}

void VXSocialService::OnFriendsList(const Platform::GetFriendsListOutProto& reply, const FriendsListCallback& callback)
{
    using Result = Platform::GetFriendsListOutProto::Types::Result;
    if (reply.Result == Result::UNSET || reply.Result == Result::ERROR_UNKNOWN) {
        LogWarning("Unknown error when getting friends list");
        return;
    }
    if (reply.Result != Result::SUCCESS)
        return;
    std::vector<std::shared_ptr<IFriend>> friends;
    friends.reserve(reply.Friend.size());
    for (const auto& entry : reply.Friend)
        friends.push_back(std::make_shared<Friend>(entry));
    CacheFriendsList(friends);
    callback(friends);
}

void VXSocialService::CacheFriendsList(const std::vector<std::shared_ptr<IFriend>>& friends)
{
    Engine::OrderedMap<std::string, std::shared_ptr<IFriend>> previous;
    bool hasChanged = !m_friendsCache;
    if (m_friendsCache)
        previous = std::exchange(*m_friendsCache, {});
    else
        m_friendsCache.emplace();
    for (const std::shared_ptr<IFriend>& entry : friends) {
        const auto [held, isNew] = m_friendsCache->try_emplace(entry->PlayerId(), entry);
        if (!isNew && held->second != entry) {
            held->second = entry;
            hasChanged = true;
        } else if (isNew && !previous.contains(entry->PlayerId())) {
            hasChanged = true;
        }
    }
    if (friends.empty() || hasChanged)
        m_signalBus->Fire(FriendsListDidUpdateSignal{.SocialService = this});
}

void VXSocialService::GetFriendDetails(std::vector<std::shared_ptr<IFriend>> friends, FriendDetailsCallback callback)
{
    Platform::GetFriendDetailsProto request;
    request.PlayerId.reserve(friends.size());
    for (const std::shared_ptr<IFriend>& entry : friends)
        request.PlayerId.push_back(entry->PlayerId());
    m_rpcManager->Send<SocialAction::LIST_FRIEND_STATUS>(
        std::move(request), {this, [friends = std::move(friends),
                                    callback = std::move(callback)](const Platform::GetFriendDetailsOutProto& reply) {
                                 if (!callback)
                                     return;
                                 using Result = Platform::GetFriendDetailsOutProto::Types::Result;
                                 GetFriendDetailsResult result{.Friends = friends};
                                 if (reply.Result == Result::SUCCESS)
                                     result.Status = GetFriendDetailsResultStatus::Success;
                                 else if (reply.Result == Result::EXCEEDS_MAX_PLAYERS_PER_QUERY)
                                     result.Status = GetFriendDetailsResultStatus::Error_ExceedsMaxPlayersPerQuery;
                                 for (const auto& details : reply.Friend) {
                                     const std::string& playerId = details.Player.OrDefault().PlayerId;
                                     const auto found = std::ranges::find(friends, playerId, &IFriend::PlayerId);
                                     if (found != friends.end())
                                         (*found)->UpdateFriendDetails(details);
                                 }
                                 callback(result);
                             }});
}

std::shared_ptr<Quarnix::IActionRequest> VXSocialService::GetNotificationInbox()
{
    return m_rpcManager->CreateActionRequest<SocialAction::GET_INBOX>(
        {}, {this, [this](const Platform::GetNotificationInboxOutProto& reply) {
                 if (reply.Result != Platform::GetNotificationInboxOutProto::Types::Result::SUCCESS) {
                     LogWarning("The notification inbox was not fetched: {}", reply.Result);
                     return;
                 }
                 m_signalBus->Fire(InboxDidUpdateSignal::From(reply, InboxUpdateResult::Success));
             }});
}

void VXSocialService::MarkMessageRead(const InboxNotification& notification)
{
    MarkMessagesRead({notification});
}

void VXSocialService::MarkMessagesRead(const std::vector<InboxNotification>& notifications)
{
    if (notifications.empty())
        return;
    Platform::UpdateNotificationProto request{.State = Platform::NotificationState::VIEWED};
    for (const InboxNotification& notification : notifications) {
        request.NotificationIds.push_back(notification.NotificationId);
        request.CreateTimestampMs.push_back(notification.CreationTime.ToUnixMilliseconds());
    }
    m_rpcManager->Send<SocialAction::UPDATE_NOTIFICATION>(std::move(request),
                                                          {this, [](const Platform::UpdateNotificationOutProto& reply) {
                                                               if (reply.State != Platform::NotificationState::VIEWED)
                                                                   LogWarning("The inbox's read marks were not kept");
                                                           }});
}

/// Only content names it, so it needs no header. Its replies go to the social service.
class GetNotificationInboxRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<GetNotificationInboxRPCRepository>& type)
    {
        type.Inject(&GetNotificationInboxRPCRepository::m_socialService);
    }

    RPCAction MethodOrAction() const override { return SocialAction::GET_INBOX; }
    ActionRequestPtr MakeRequest(const RPCContext&) override { return m_socialService->GetNotificationInbox(); }

private:
    Ref<ISocialService> m_socialService;
};

} // namespace Tavro
