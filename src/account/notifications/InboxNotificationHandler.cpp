/*
 * Turns unread inbox notifications into banner toasts. Each inbox refresh filters its
 * notifications into m_queuedNotifications, and OnUpdate takes one out at a time, builds its text
 * and its tap and show actions, and passes it to the banner controller. Gifts and finished relic
 * unlocks are also gathered in batches, so that one toast speaks for several of them.
 * Notifications are marked read through the social service by the show action, not when they
 * arrive.
 */
#include "account/notifications/InboxNotificationHandler.h"

#include "account/messages/QueuedMessageManager.h"
#include "account/messages/UINotificationBannerViewController.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/relics/RelicUnlockerItemInventoryRecord.h"
#include "protocol/social/Notification.h"
#include "social/api/ISocialService.h"
#include "social/api/ISocialWebManager.h"
#include "social/api/guilds/GuildData.h"
#include "social/api/guilds/IGuildsScreen.h"
#include "social/api/hub/ISocialScreen.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

namespace {

using Category = Protos::Social::Notification;

/// A screen of another feature, found by its name so that the inbox need not know it.
constexpr std::string_view TINKREL_GROUP_SCREEN = "Tavro.TinkrelGroupViewController";

// An event reminder names the number of other attendees only from this count upwards; below it the
// plain reminder text is used.
constexpr int32_t MIN_ATTENDEES_SHOWN = 2;

} // namespace

void InboxNotificationHandler::Describe(TypeBuilder<InboxNotificationHandler>& type)
{
    using Self = InboxNotificationHandler;
    type.Inject(&Self::m_inventory)
        .Inject(&Self::m_notificationBannerViewController)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_socialService)
        // The companion social application is a service of its own; without it its notices open nothing.
        .Inject(&Self::m_socialWebManager, Optional)
        .Inject(&Self::m_globalGameFeatureSettings)
        .Field<&Self::m_friendCodename>()
        .Field<&Self::m_giftReceivedID>()
        .Field<&Self::m_multipleGiftsReceivedID>()
        .Field<&Self::m_friendInviteID>()
        .Field<&Self::m_friendInviteAcceptedID>()
        .Field<&Self::m_raidLobbyInviteID>()
        .Field<&Self::m_guildInviteID>()
        .Field<&Self::m_relicUnlockedMessageID>()
        .Field<&Self::m_multipleRelicUnlockedMessageID>()
        .Field<&Self::m_tollakChatMentionID>()
        .Field<&Self::m_tollakEventCreationID>()
        .Field<&Self::m_tollakEventReminderID>()
        .Field<&Self::m_tollakEventReminderWithAttendeesID>()
        .Field<&Self::m_tollakNewGroupInviteID>()
        .Field<&Self::m_tollakDirectMessageID>()
        .Field<&Self::m_tollakFriendInviteID>()
        .Field<&Self::m_tollakAcceptFriendInviteID>()
        .Field<&Self::m_tollakMessageRequestID>();
}

void InboxNotificationHandler::OnSignalFired(const InboxDidUpdateSignal& signal)
{
    for (const InboxNotification& notification : signal.InboxNotifications) {
        // The inbox can deliver a notification again while it is still unread, so one whose toast
        // already waits in the banner controller is passed over.
        if (m_notificationBannerViewController->HasQueuedId(notification.NotificationId))
            continue;
        if (!notification.HasLabel(NotificationLabel::Unread))
            continue;
        if (notification.Category == Category::NOTIFICATION_GIFTBOX_SENT
            || notification.Category == Category::NOTIFICATION_RELIC_UNLOCK_COMPLETE) {
            // These two kinds are grouped; Batch decides whether the notification needs a toast of
            // its own.
            Batch(notification);
            continue;
        }
        // With the companion application switched off, its notifications are dropped here and not
        // marked read.
        if (notification.IsTollakNotification() && m_globalGameFeatureSettings->IsTollakDisabled())
            continue;
        m_queuedNotifications.push_back(notification);
    }
}

void InboxNotificationHandler::Batch(const InboxNotification& notification)
{
    // Gifts are the default batch; a relic unlock switches to the other one after its checks.
    std::vector<InboxNotification>* batch = &m_batchedGifts;
    if (notification.Category == Category::NOTIFICATION_RELIC_UNLOCK_COMPLETE) {
        const std::optional<RelicUnlockNotificationInfo> info = notification.TryGetRelicUnlockInfo();
        const auto* unlocker = info ? m_inventory->RelicUnlockerItems().TryGet(info->RelicUnlockerItemID) : nullptr;
        // An unlock is announced only while its unlocker is in the inventory and still holds a
        // relic. Info that cannot be read, an unknown unlocker or an empty one drops the
        // notification.
        if (!unlocker || !*unlocker || !(*unlocker)->EquippedRelic().Exists)
            return;
        batch = &m_batchedUnlockedRelics;
    }
    // Only the first of a batch is queued and stands for the rest. With three gifts in one
    // refresh, the first is queued and all three go into m_batchedGifts. This test has to come
    // before the push below, or no notification would ever find the batch empty.
    if (batch->empty())
        m_queuedNotifications.push_back(notification);
    batch->push_back(notification);
}

void InboxNotificationHandler::OnUpdate()
{
    // Texts are localized when the toast is built, so notifications wait in the queue until the
    // string bundles are loaded.
    if (!m_stringBundlesLoaded || m_queuedNotifications.empty())
        return;
    // The notification is moved out before the pop destroys its place in the queue, and the toast
    // is then built from the local copy. One call handles one notification.
    const InboxNotification notification = std::move(m_queuedNotifications.front());
    m_queuedNotifications.pop_front();
    Toast toast{.Id = notification.NotificationId,
                .Message = GetMessage(notification),
                .OnTap = GetOnTapAction(notification),
                .OnShow = GetOnShowAction(notification)};
    m_notificationBannerViewController->QueueToast(std::move(toast), MessagePriorityType::InboxNotification);
}

std::optional<std::string> InboxNotificationHandler::GetNotificationVariable(const InboxNotification& notification,
                                                                             const std::string& variableName)
{
    // The first variable with the name wins, and only its literal is returned; a payload in bytes
    // is read through TryGetVariable instead, as GuildInviteAction does.
    for (const NotificationVariable& variable : notification.NotificationVariables) {
        if (variable.Name == variableName)
            return variable.Literal;
    }
    return std::nullopt;
}

std::optional<std::string>
InboxNotificationHandler::GetPlayerNameFromNotification(const InboxNotification& notification) const
{
    return GetNotificationVariable(notification, m_friendCodename);
}

std::string InboxNotificationHandler::GetMessage(const InboxNotification& notification) const
{
    // A missing variable becomes empty text, so the message is still built, with a gap in that
    // place.
    const auto variable = [&](const char* name) { return GetNotificationVariable(notification, name).value_or(""); };
    const auto withCodename = [&](const std::string& key) {
        return Text::Format(Localized(key), GetPlayerNameFromNotification(notification).value_or(""));
    };
    switch (notification.Category) {
    case Category::NOTIFICATION_GIFTBOX_SENT:
        // The size is read when the toast is built, after the whole refresh has been gathered. One
        // gift names its sender, while two or more use the shared text without a name.
        return m_batchedGifts.size() <= 1 ? withCodename(m_giftReceivedID) : Localized(m_multipleGiftsReceivedID);
    case Category::NOTIFICATION_FRIEND_INVITE_SENT:
        return withCodename(m_friendInviteID);
    case Category::NOTIFICATION_FRIEND_INVITE_ACCEPTED:
        return withCodename(m_friendInviteAcceptedID);
    case Category::NOTIFICATION_RAID_LOBBY_INVITE:
        return withCodename(m_raidLobbyInviteID);
    case Category::NOTIFICATION_GUILD_INVITE:
        return Localized(m_guildInviteID, {variable("NOTIFICATION_VARIABLE_GUILD_NAME")});
    case Category::NOTIFICATION_RELIC_UNLOCK_COMPLETE:
        return Localized(m_batchedUnlockedRelics.size() <= 1 ? m_relicUnlockedMessageID
                                                             : m_multipleRelicUnlockedMessageID);
    case Category::TOLLAK_CHAT_MENTION:
        return Localized(m_tollakChatMentionID, {variable("SENDER_NAME")});
    case Category::TOLLAK_EVENT_CREATION:
        return Localized(m_tollakEventCreationID, {variable("CLUB_NAME")});
    case Category::TOLLAK_EVENT_REMINDER: {
        // A missing or unreadable count is taken as 0 and leads to the plain reminder. A count of
        // 1 does so too, while 2 gives the text with the number.
        const int32_t attendees = Text::Parse<int32_t>(variable("EVENT_OTHER_ATTENDEE_COUNT")).value_or(0);
        if (attendees < MIN_ATTENDEES_SHOWN)
            return Localized(m_tollakEventReminderID, {variable("REMINDER_NAME")});
        return Localized(m_tollakEventReminderWithAttendeesID, {variable("REMINDER_NAME"), std::to_string(attendees)});
    }
    case Category::TOLLAK_NEW_GROUP_INVITE:
        return Localized(m_tollakNewGroupInviteID, {variable("SENDER_NAME"), variable("CLUB_NAME")});
    case Category::TOLLAK_DIRECT_MESSAGE:
        return Localized(m_tollakDirectMessageID, {variable("SENDER_NAME")});
    case Category::TOLLAK_FRIEND_INVITE:
        return Localized(m_tollakFriendInviteID, {variable("SENDER_NAME")});
    case Category::TOLLAK_ACCEPT_FRIEND_INVITE:
        return Localized(m_tollakAcceptFriendInviteID, {variable("SENDER_NAME")});
    case Category::TOLLAK_MESSAGE_REQUEST:
        return Localized(m_tollakMessageRequestID, {variable("SENDER_NAME")});
    // A category without a text of its own gives an empty message.
    default:
        return "";
    }
}

void InboxNotificationHandler::PresentByName(std::string_view typeName)
{
    // The lookup by name can fail at run time where a direct type reference would fail to build,
    // so renaming that screen means changing the constant too. An unknown type, or a window
    // without a prefab for it, opens nothing.
    const Type* type = FindType(typeName);
    if (!type)
        return;
    if (const Ref<Nerin::UIViewController> prefab = m_uiWindow->GetControllerPrefabOfType(*type))
        m_uiWindow->Present(prefab, true);
}

void InboxNotificationHandler::PresentFriends()
{
    // The notice is about a friend, so the hub opens on its friends' tab rather than the player's own profile.
    m_uiWindow->Present<ISocialScreen>(true, {this, [](ISocialScreen& hub) {
                                                  // The mode is set in the callback because the hub
                                                  // exists only once the window has made it.
                                                  hub.Prepare(ISocialScreen::Mode::Friends);
                                                  // The cast to a reference throws std::bad_cast if
                                                  // the hub is not a Component, so every ISocialScreen
                                                  // that is presented here has to be one.
                                                  dynamic_cast<Component&>(hub).GetTransform().SetAsFirstSibling();
                                              }});
}

// Chooses what a tap on the toast opens. The action runs after OnUpdate has let go of its local
// notification, so whatever it needs is copied into it.
Callback<> InboxNotificationHandler::GetOnTapAction(const InboxNotification& notification)
{
    switch (notification.Category) {
    case Category::NOTIFICATION_GIFTBOX_SENT:
    case Category::NOTIFICATION_FRIEND_INVITE_SENT:
    case Category::NOTIFICATION_FRIEND_INVITE_ACCEPTED:
    case Category::NOTIFICATION_RAID_LOBBY_INVITE:
        return {this, [this] { PresentFriends(); }};
    case Category::NOTIFICATION_RELIC_UNLOCK_COMPLETE:
        return {this, [this] { PresentByName(TINKREL_GROUP_SCREEN); }};
    case Category::NOTIFICATION_GUILD_INVITE:
        return GuildInviteAction(notification);
    default:
        break;
    }
    // Any other category that does not belong to the companion application gets an empty action.
    if (!notification.IsTollakNotification())
        return {};
    const std::string link = GetNotificationVariable(notification, "TOLLAK_LINK").value_or("");
    return {this, [this, link] {
                // The manager is an optional dependency, so a tap without it does nothing.
                if (m_socialWebManager)
                    m_socialWebManager->Open(link);
            }};
}

Callback<> InboxNotificationHandler::GuildInviteAction(const InboxNotification& notification)
{
    // The invitation is decoded while the toast is built, not on the tap, so one that is missing
    // or does not decode gives a toast without an action.
    const NotificationVariable* payload =
        notification.TryGetVariable(Protos::Social::NotificationVariable::NOTIFICATION_VARIABLE_GUILD_INVITE_PROTO);
    if (!payload)
        return {};
    GuildInviteInfo info{.InviteCreationTime = notification.CreationTime};
    try {
        auto invite = Protos::Social::GuildInviteProto::Parse(payload->ByteString);
        info.GuildId = std::move(invite.GuildId);
        // An invitation without guild data is still accepted and carries default values for it.
        info.GuildData = invite.Guild.OrDefault();
    } catch (const Protocol::DecodeError&) {
        return {};
    }
    return {this, [this, info] {
                // The info is copied once more into the inner callback, which hands it to the
                // screen when the window presents it.
                m_uiWindow->Present<IGuildsScreen>(true,
                                                   {this, [info](IGuildsScreen& screen) { screen.Prepare(info); }});
            }};
}

// Marks as read what the toast stood for, at the moment it is shown.
Callback<> InboxNotificationHandler::GetOnShowAction(const InboxNotification& notification)
{
    if (notification.Category == Category::NOTIFICATION_GIFTBOX_SENT) {
        // The batch is taken when the toast is shown, not when this action is made, so gifts that
        // joined in between are marked as well. The exchange leaves the batch empty, and the next
        // gift therefore starts a new one with its own toast.
        return {this, [this] { m_socialService->MarkMessagesRead(std::exchange(m_batchedGifts, {})); }};
    }
    if (notification.Category == Category::NOTIFICATION_RELIC_UNLOCK_COMPLETE) {
        return {this, [this] { m_socialService->MarkMessagesRead(std::exchange(m_batchedUnlockedRelics, {})); }};
    }
    // A notification outside the batches is captured by value, since the queue no longer holds it
    // when the toast appears.
    return {this, [this, notification] { m_socialService->MarkMessageRead(notification); }};
}

} // namespace Tavro
