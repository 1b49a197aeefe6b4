/*
 * Schedules reminders from templates and single notifications through the phone's notification
 * center, and tracks which reminders were delivered. ScheduleNotifications gives every usable
 * template a fire time, sends it and saves a record that links the template id to the platform's
 * id. UpdateNotificationsStatus loads those records and marks the delivered ones as received, so
 * it has to run before the next scheduling for a one-shot reminder to be left out. The center is
 * looked up again for each operation, and without one the platform calls are skipped.
 */
#include "account/notifications/AndroidLocalPushNotificationHandler.h"

#include "account/api/notifications/ILocalPushNotificationTemplates.h"
#include "account/api/notifications/LocalPushNotificationTemplate.h"
#include "account/api/player/IPlayerManager.h"
#include "core/api/rpc/ServerTime.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/ports/Ports.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "protocol/time/Time.h"

namespace Tavro {

namespace {

constexpr const char* TEST_TITLE = "CV LOCAL NOTIFICATION TEST";
constexpr const char* TEST_TEXT = "This is a test of the game's local notifications.";
constexpr const char* TEST_INTENT = "TEST INTENT DATA";

} // namespace

void AndroidLocalPushNotificationHandler::Describe(TypeBuilder<AndroidLocalPushNotificationHandler>& type)
{
    type.Inject(&AndroidLocalPushNotificationHandler::m_localPushNotificationTemplates)
        .Inject(&AndroidLocalPushNotificationHandler::m_playerManager);
}

INotificationCenter* AndroidLocalPushNotificationHandler::Center()
{
    return Ports::Find<INotificationCenter>();
}

DateTime AndroidLocalPushNotificationHandler::LocalServerNow()
{
    // Reminder hours are meant in the player's own time, so the server's UTC clock is shifted by
    // the device's offset: at an offset of two hours, 10:00 UTC becomes 12:00.
    return ServerTime::UTCNow() + Time::UtcOffset();
}

PlatformNotificationChannel AndroidLocalPushNotificationHandler::MakeChannel(const std::string& id)
{
    return {.Id = id, .Name = id, .Description = "CV notification channel: " + id};
}

const PlatformNotificationChannel& AndroidLocalPushNotificationHandler::GetOrCreateChannel(const std::string& id)
{
    if (const PlatformNotificationChannel* channel = m_channels.TryGet(id))
        return *channel;
    // The entry is stored before it is registered, so a later call with the same id returns from
    // the lookup above and does not register again. The returned reference points into m_channels.
    PlatformNotificationChannel& channel = m_channels[id] = MakeChannel(id);
    if (INotificationCenter* center = Center())
        center->RegisterChannel(channel);
    return channel;
}

void AndroidLocalPushNotificationHandler::InitializeHandler()
{
    INotificationCenter* center = Center();
    // A failed start returns before the tracked records are loaded and before the received
    // callback is set.
    if (!center || !center->Initialize()) {
        LogWarning("Notification center unavailable. Local push notifications will not be scheduled");
        return;
    }
    UpdateNotificationsStatus();
    center->SetNotificationReceivedCallback({this, &AndroidLocalPushNotificationHandler::OnNotificationReceived});
    // An intent is present only when a notification opened the application; here it is just
    // logged, and GetLastRespondedNotification reads it for callers.
    if (const std::optional<PlatformNotificationIntent> launch = center->GetLastNotificationIntent())
        LogInfo("Launched app via Local Push Notification : {} : {} : {}", launch->Id, launch->Channel,
                launch->Notification.IntentData);
}

void AndroidLocalPushNotificationHandler::OnNotificationReceived(const PlatformNotificationIntent& notification)
{
    LogInfo("Received Local Push Notification while open : {} : {} : {} : {}", notification.Id,
            notification.Notification.Title, notification.Notification.Text, notification.Channel);
}

void AndroidLocalPushNotificationHandler::Dispose()
{
    // The callback set in InitializeHandler points to this object, and the center is not owned
    // here, so it has to be cleared before the handler goes away.
    if (INotificationCenter* center = Center())
        center->SetNotificationReceivedCallback({});
}

void AndroidLocalPushNotificationHandler::UpdateNotificationsStatus()
{
    LogInfo("Updating Local Push Notification Statuses");
    // The marking is passed as the callback of Load because it works on the records that Load puts
    // into m_localPushNotifications.
    LocalPushNotifications<AndroidLocalPushNotificationData>::Load(
        &m_localPushNotifications, {this, &AndroidLocalPushNotificationHandler::MarkDeliveredAsReceived});
}

void AndroidLocalPushNotificationHandler::MarkDeliveredAsReceived()
{
    for (const AndroidLocalPushNotificationData& record : m_localPushNotifications.TrackedLocalPushNotifications()) {
        // Records already marked, and those the platform does not report as delivered, are left
        // alone. Without a center the status is Unavailable, so nothing is marked.
        if (record.Received
            || CheckScheduledNotificationStatus(record.NotificationID) != PlatformNotificationStatus::Delivered)
            continue;
        LogInfo("Marking {} as read", record.TemplateID);
        m_localPushNotifications.MarkReceived(record.TemplateID);
        // The platform's notification is cancelled by its own id, while the mark above goes by
        // template id, which stays the same when the reminder is scheduled again.
        if (INotificationCenter* center = Center())
            center->CancelNotification(record.NotificationID);
    }
    // One save after the loop covers all marks made in it.
    LocalPushNotifications<AndroidLocalPushNotificationData>::Save(&m_localPushNotifications, {});
}

PlatformNotificationStatus AndroidLocalPushNotificationHandler::CheckScheduledNotificationStatus(int32_t id)
{
    INotificationCenter* center = Center();
    return center ? center->CheckScheduledNotificationStatus(id) : PlatformNotificationStatus::Unavailable;
}

void AndroidLocalPushNotificationHandler::ScheduleNotifications()
{
    // Before the login ends nothing is known of the player, and the reminders of the last run stay as they are.
    if (!m_playerManager->IsLoggedIn())
        return;
    INotificationCenter* center = Center();
    // Reminders scheduled before the player turned notifications off would still fire: they go first.
    LogInfo("Canceling scheduled local push notifications");
    if (center)
        center->CancelAllScheduledNotifications();
    if (!m_playerManager->PlayerPreferences().PushNotificationsIsEnabled)
        return;
    LogInfo("Scheduling local push notifications");
    // Each template gets a new platform notification here, because the earlier ones were cancelled
    // above.
    for (const auto& [id, reminder] : m_localPushNotificationTemplates->Templates()) {
        if (reminder.TemplateID.empty())
            continue;
        // Only a one-shot reminder is held back by its received mark; a repeatable one is
        // scheduled again each time.
        if (!reminder.Proto.Repeatable && m_localPushNotifications.HasReceivedNotification(reminder.TemplateID)) {
            LogInfo("Already received notification {}, skipping reschedule as it's not repeatable.",
                    reminder.TemplateID);
            continue;
        }
        ScheduleTemplate(reminder);
    }
    // The new platform ids must be saved, since a later run can check the delivery of these
    // reminders only through them.
    LocalPushNotifications<AndroidLocalPushNotificationData>::Save(&m_localPushNotifications, {});
}

void AndroidLocalPushNotificationHandler::ScheduleTemplate(const LocalPushNotificationTemplate& reminder)
{
    // The channel is fetched first so that it is registered before a notification is sent to it.
    const PlatformNotificationChannel& channel = GetOrCreateChannel(reminder.Proto.Channel);
    const PlatformNotification notification{
        .Title = Localized(reminder.Proto.IdTitle),
        .Text = Localized(reminder.Proto.IdText),
        .FireTime = GetScheduledTime(&reminder, LocalServerNow()),
        .IntentData = EnumName(reminder.Proto.ResponseType),
    };
    LogInfo("Scheduling notification : {} for {}", reminder.Proto.IdTitle, notification.FireTime.ToString());
    INotificationCenter* center = Center();
    // The platform chooses the id here, unlike in ScheduleNotification; 0 is recorded when there
    // is no center.
    const int32_t notificationID = center ? center->SendNotification(notification, channel.Id) : 0;
    AndroidLocalPushNotificationData record;
    record.TemplateID = reminder.TemplateID;
    record.NotificationID = notificationID;
    // The record starts from default values and carries only the two ids, so it links this
    // template to its latest notification.
    m_localPushNotifications.SetNotificationData(std::move(record));
}

DateTime AndroidLocalPushNotificationHandler::GetScheduledTime(const LocalPushNotificationTemplate* reminder,
                                                               DateTime now)
{
    // Without a template the answer is the given time itself.
    if (!reminder)
        return now;
    const auto& proto = reminder->Proto;
    const DateTime delayed = now.AddHours(proto.DelayHours);
    // A delay alone keeps the time of day: at 10:20 with a delay of 5 hours the reminder fires at
    // 15:20.
    if (proto.UseDelayOnly())
        return delayed;
    const Protos::Time::TimeOfDayProto time = proto.Time().OrDefault();
    const Duration timeOfDay = Duration::FromHours(time.Hour) + Duration::FromMinutes(time.Minute);
    // The delay only picks the day, and the hour and minute come from the template. At 20:00 with
    // a delay of 6 hours, delayed is 02:00 tomorrow, so a time of 21:30 gives 21:30 tomorrow.
    const DateTime target = delayed.Date() + timeOfDay;
    // A day is added when the time of day has already passed today, whatever the delay. With no
    // delay and a time of 09:00, a call at 10:00 gives 09:00 tomorrow, while a call at 08:00, or
    // at exactly 09:00, gives 09:00 today.
    return now > now.Date() + timeOfDay ? target + Duration::FromDays(1) : target;
}

void AndroidLocalPushNotificationHandler::ScheduleNotification(const LocalNotification& notification)
{
    const std::string channelID = notification.ChannelID.empty() ? DefaultChannelID : notification.ChannelID;
    const PlatformNotification posted{
        .Title = Localized(notification.Title),
        .Text = Localized(notification.Description),
        .FireTime = notification.DeliveryTime,
        .ShouldAutoCancel = true,
        .IntentData = notification.SerializedIntent(),
    };
    INotificationCenter* center = Center();
    if (!center)
        return;
    // Channels that GetOrCreateChannel has registered are not registered again. One registered
    // here is not added to m_channels, so the next notification for it registers it once more.
    if (!m_channels.TryGet(channelID))
        center->RegisterChannel(MakeChannel(channelID));
    // The caller's own id is used, so that the caller can later cancel the notification by that
    // same id. No tracking record is made for it.
    center->SendNotificationWithExplicitID(posted, channelID, notification.ID);
}

void AndroidLocalPushNotificationHandler::ScheduleTestNotification()
{
    // The real reminders go first because scheduling them cancels everything already scheduled,
    // which would include the test notification.
    ScheduleNotifications();
    INotificationCenter* center = Center();
    if (!center)
        return;
    center->RegisterChannel(MakeChannel(TestChannelID));
    const PlatformNotification test{.Title = TEST_TITLE,
                                    .Text = TEST_TEXT,
                                    .FireTime = LocalServerNow() + Duration::FromMinutes(1),
                                    .IntentData = TEST_INTENT};
    center->SendNotification(test, TestChannelID);
    LogInfo("TEST NOTIFICATION SCHEDULED FOR 1 MINUTE FROM NOW");
}

void AndroidLocalPushNotificationHandler::CancelDisplayedNotification(int32_t id)
{
    if (INotificationCenter* center = Center())
        center->CancelDisplayedNotification(id);
}

void AndroidLocalPushNotificationHandler::CancelScheduledNotification(int32_t id)
{
    if (INotificationCenter* center = Center())
        center->CancelScheduledNotification(id);
}

std::optional<LocalNotification> AndroidLocalPushNotificationHandler::GetLastRespondedNotification()
{
    INotificationCenter* center = Center();
    const std::optional<PlatformNotificationIntent> intent =
        center ? center->GetLastNotificationIntent() : std::nullopt;
    // No intent means that no notification opened the application, or that there is no center to
    // ask.
    if (!intent)
        return std::nullopt;
    const std::optional<IntentData> data = IntentData::TryParse(intent->Notification.IntentData);
    // Text that does not parse is logged and then treated like no notification, so callers need to
    // handle only one empty case.
    if (!data) {
        LogError("Failed reading the intent of notification {}: \"{}\"", intent->Id, intent->Notification.IntentData);
        return std::nullopt;
    }
    // The notification is rebuilt from what the platform kept; the schedule type is a fixed value
    // and not the one it was first scheduled with.
    return LocalNotification{.ID = intent->Id,
                             .Title = intent->Notification.Title,
                             .Description = intent->Notification.Text,
                             .DeliveryTime = intent->Notification.FireTime,
                             .ChannelID = intent->Channel,
                             .ScheduleType = NotificationScheduleType::Immediately,
                             .Intent = data->Intent};
}

} // namespace Tavro
