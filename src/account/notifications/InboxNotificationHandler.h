#pragma once

#include "account/api/notifications/InboxNotification.h"
#include "engine/object/Callback.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"
#include "signals/LocalizationSignals.h"

#include <deque>

namespace Tavro {

class IGlobalGameFeatureGateSettings;
class IInventory;
class ISocialService;
class ISocialWebManager;
class UINotificationBannerViewController;
class UIWindow;

/// Turns each unread notification of the inbox into a banner on the map, one gift banner and one relic banner for
/// all of their kind, and marks notifications read as their banner shows.
class InboxNotificationHandler final : public Component,
                                       public ISignalListener<InboxDidUpdateSignal>,
                                       public ISignalListener<LocalizationStringBundlesDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<InboxNotificationHandler>& type);

    void OnSignalFired(const InboxDidUpdateSignal& signal) override;
    void OnSignalFired(const LocalizationStringBundlesDidUpdateSignal&) override { m_stringBundlesLoaded = true; }

    /// The literal of the first variable of that name; none when there is no such variable.
    static std::optional<std::string> GetNotificationVariable(const InboxNotification& notification,
                                                              const std::string& variableName);
    std::optional<std::string> GetPlayerNameFromNotification(const InboxNotification& notification) const;
    /// The banner's text, with the batches as they stand.
    std::string GetMessage(const InboxNotification& notification) const;
    size_t QueuedCount() const { return m_queuedNotifications.size(); }

private:
    void OnUpdate() override;
    void Batch(const InboxNotification& notification);
    Callback<> GetOnTapAction(const InboxNotification& notification);
    /// Opens the guild screen on the invitation; nothing for one that does not parse.
    Callback<> GuildInviteAction(const InboxNotification& notification);
    Callback<> GetOnShowAction(const InboxNotification& notification);
    void PresentByName(std::string_view typeName);
    /// The social hub on the friends' tab.
    void PresentFriends();

    Ref<IInventory> m_inventory;
    Ref<UINotificationBannerViewController> m_notificationBannerViewController;
    Ref<UIWindow> m_uiWindow;
    Ref<ISocialService> m_socialService;
    Ref<ISocialWebManager> m_socialWebManager;
    Ref<IGlobalGameFeatureGateSettings> m_globalGameFeatureSettings;

    std::string m_friendCodename = "NOTIFICATION_VARIABLE_CODENAME";
    std::string m_giftReceivedID = "ID_NOTIFICATION_GIFT_BOX_SENT_DESCRIPTION";
    std::string m_multipleGiftsReceivedID = "ID_NOTIFICATION_GIFT_BOXES_SENT_DESCRIPTION";
    std::string m_friendInviteID = "ID_NOTIFICATION_FRIEND_REQUEST_FORMATTER";
    std::string m_friendInviteAcceptedID = "ID_NOTIFICATION_FRIEND_REQUEST_ACCEPTED_FORMATTER";
    std::string m_raidLobbyInviteID = "ID_NOTIFICATION_RAID_LOBBY_INVITE_DESCRIPTION";
    std::string m_guildInviteID = "ID_NOTIFICATION_GUILD_INVITE_DESCRIPTION";
    std::string m_relicUnlockedMessageID = "ID_NOTIFICATION_RELIC_UNLOCKED_COMPLETE_DESCRIPTION";
    std::string m_multipleRelicUnlockedMessageID = "ID_NOTIFICATION_MULTIPLE_RELIC_UNLOCKED_COMPLETE_DESCRIPTION";
    std::string m_tollakChatMentionID = "ID_NOTIFICATION_TOLLAK_CHAT_MENTION";
    std::string m_tollakEventCreationID = "ID_NOTIFICATION_TOLLAK_EVENT_CREATION";
    std::string m_tollakEventReminderID = "ID_NOTIFICATION_TOLLAK_TOLLAK_EVENT_REMINDER";
    std::string m_tollakEventReminderWithAttendeesID = "ID_NOTIFICATION_TOLLAK_TOLLAK_EVENT_REMINDER_ATTENDEE_COUNT";
    std::string m_tollakNewGroupInviteID = "ID_NOTIFICATION_TOLLAK_TOLLAK_NEW_GROUP_INVITE";
    std::string m_tollakDirectMessageID = "ID_NOTIFICATION_TOLLAK_DIRECT_MESSAGE";
    std::string m_tollakFriendInviteID = "ID_NOTIFICATION_TOLLAK_FRIEND_INVITE";
    std::string m_tollakAcceptFriendInviteID = "ID_NOTIFICATION_TOLLAK_ACCEPT_FRIEND_INVITE";
    std::string m_tollakMessageRequestID = "ID_NOTIFICATION_TOLLAK_MESSAGE_REQUEST";

    std::deque<InboxNotification> m_queuedNotifications;
    bool m_stringBundlesLoaded = false;
    std::vector<InboxNotification> m_batchedGifts;
    std::vector<InboxNotification> m_batchedUnlockedRelics;
};

} // namespace Tavro
