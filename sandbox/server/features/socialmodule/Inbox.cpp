#include "sandbox/server/features/socialmodule/Inbox.h"

#include "protocol/Protos.h"
#include "protocol/platform/NotificationInboxRpc.h"
#include "protocol/platform/SocialAction.h"
#include "sandbox/server/Server.h"

#include <algorithm>

// The notification inbox of the social back end: what other players and features post stays, and is unread until the
// client marks it viewed.

namespace Sandbox {

namespace {

namespace Platform = Veltrix::Platform::Protos;
using Label = Platform::ClientInbox_Label;
using Veltrix::Social::Protos::SocialAction;

bool IsUnread(const Platform::ClientInbox_Notification& notification)
{
    return std::ranges::find(notification.Labels, Label::UNREAD) != notification.Labels.end();
}

Platform::GetNotificationInboxOutProto GetInbox(Call& call, const Platform::GetInboxV2Proto&)
{
    return {.Result = Platform::GetNotificationInboxOutProto::Types::Result::SUCCESS,
            .Inbox = call.account.Get<Platform::ClientInbox>()};
}

/// Marks the named notifications viewed; an id that the inbox lacks fails the whole update.
Platform::UpdateNotificationOutProto UpdateNotification(Call& call, const Platform::UpdateNotificationProto& request)
{
    auto& notifications = call.account.Get<Platform::ClientInbox>().Notifications;
    const auto find = [&](const std::string& id) {
        return std::ranges::find(notifications, id, &Platform::ClientInbox_Notification::NotificationId);
    };
    const bool isKnown = std::ranges::all_of(request.NotificationIds,
                                             [&](const std::string& id) { return find(id) != notifications.end(); });
    if (!isKnown || request.State != Platform::NotificationState::VIEWED)
        return {.NotificationIds = request.NotificationIds, .State = Platform::NotificationState::UNSET_STATE};
    for (const std::string& id : request.NotificationIds)
        std::erase(find(id)->Labels, Label::UNREAD);
    return {.NotificationIds = request.NotificationIds,
            .CreateTimestampMs = request.CreateTimestampMs,
            .State = Platform::NotificationState::VIEWED};
}

const Server::Feature INBOX([](Server& server) {
    server.On<SocialAction::GET_INBOX>(&GetInbox);
    server.On<SocialAction::UPDATE_NOTIFICATION>(&UpdateNotification);
});

} // namespace

Platform::ClientInbox_Notification Inbox::FromAPlayer(std::string id, std::string category, std::string codename,
                                                      int64_t createdMs)
{
    return {.NotificationId = std::move(id),
            .Category = std::move(category),
            .CreateTimestampMs = createdMs,
            .Variables = {{.Name = "NOTIFICATION_VARIABLE_CODENAME", .Literal = std::move(codename)}}};
}

void Inbox::Post(Account& account, Platform::ClientInbox_Notification notification)
{
    if (!IsUnread(notification))
        notification.Labels.push_back(Label::UNREAD);
    account.Get<Platform::ClientInbox>().Notifications.push_back(std::move(notification));
}

std::vector<std::string> Inbox::UnreadIds(Account& account)
{
    std::vector<std::string> ids;
    for (const auto& notification : account.Get<Platform::ClientInbox>().Notifications) {
        if (IsUnread(notification))
            ids.push_back(notification.NotificationId);
    }
    return ids;
}

} // namespace Sandbox
