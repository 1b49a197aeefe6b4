/*
 * Keeps a saved list of scheduled notifications and passes them to the phone's handler as the app
 * gains and loses focus. Scheduling appends to the list, Tick removes what has expired and signals
 * it, and losing focus hands over the rest and saves. Gaining focus withdraws the background ones
 * from the phone but leaves them listed for the next loss. Focus changes are ignored until
 * Initialize has set up the handler. Delivery times are local in memory, while the file adds the
 * zone offset, so reading converts them back.
 */
#include "account/notifications/LocalPushNotificationManager.h"

#include "account/api/notifications/ILocalPushNotificationHandler.h"
#include "account/notifications/LocalPushNotificationArchive.h"
#include "account/notifications/LocalPushNotificationDataStore.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "signals/DeviceSignals.h"
#include "signals/SignalBus.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Tavro {

namespace {

const std::string_view DELIVERY_TIME = "DeliveryTime";

/// A local time as ISO 8601 with the phone's present offset, such as "2026-03-14T14:00:00.0000000+02:00".
std::string LocalTimeText(DateTime localTime)
{
    // The sign is chosen from the total minutes because the hour part can lose it: -30 minutes
    // divides to 0 hours, yet must give "-00:30". Likewise -210 gives "-03:30".
    const int64_t minutes = std::llround(Time::UtcOffset().TotalMinutes());
    return fmt::format("{}{}{:02}:{:02}", localTime.ToString("yyyy-MM-dd'T'HH:mm:ss.fffffff"), minutes < 0 ? '-' : '+',
                       std::abs(minutes) / 60, std::abs(minutes) % 60);
}

/// Whether the text names its offset in numbers; a "Z" time was written as the phone's wall-clock time.
bool HasNumericOffset(std::string_view text)
{
    // The search for a sign starts at the 'T', since the hyphens of the date would otherwise pass
    // for an offset.
    const size_t time = text.find('T');
    return time != std::string_view::npos && text.find_first_of("+-", time) != std::string_view::npos;
}

} // namespace

void LocalPushNotificationManager::NotificationData::Describe(TypeBuilder<NotificationData>& type)
{
    type.Field<&NotificationData::ScheduledNotifications>();
}

void ReadField(const Json& json, LocalPushNotificationManager::NotificationData& data, FieldReader& reader)
{
    // The plain read comes first because it fills the list that the loop corrects. Entries are
    // matched to their JSON by index. For example, "14:00+02:00" is read as 12:00 UTC and becomes
    // 14:00 if the phone is still at +02:00, or 13:00 if it is now at +01:00, which is the same
    // instant.
    ReadFields(json, Detail::REGISTRATION<LocalPushNotificationManager::NotificationData>, &data, reader);
    const Json* notifications = json.Find("ScheduledNotifications");
    if (!notifications || !notifications->IsArray())
        return;
    // A time with an offset is read as UTC; the list holds the phone's local times.
    for (size_t i = 0; i < notifications->AsArray().size() && i < data.ScheduledNotifications.size(); ++i) {
        const Json* time = notifications->AsArray()[i].Find(DELIVERY_TIME);
        if (time && time->IsString() && HasNumericOffset(time->AsString()))
            data.ScheduledNotifications[i].DeliveryTime += Time::UtcOffset();
    }
}

Json WriteField(const LocalPushNotificationManager::NotificationData& data)
{
    Json::Array notifications;
    for (const LocalNotification& notification : data.ScheduledNotifications) {
        Json item = WriteValue(notification);
        // Replaces the time that the general writer gave with one carrying the offset, which is
        // what ReadField looks for before it shifts a time.
        item.Set(DELIVERY_TIME, LocalTimeText(notification.DeliveryTime));
        notifications.push_back(std::move(item));
    }
    Json json = WriteFields(Detail::REGISTRATION<LocalPushNotificationManager::NotificationData>, &data);
    json.Set("ScheduledNotifications", std::move(notifications));
    return json;
}

void LocalPushNotificationManager::Describe(TypeBuilder<LocalPushNotificationManager>& type)
{
    type.Inject(&LocalPushNotificationManager::m_localPushNotificationHandler)
        .Inject(&LocalPushNotificationManager::m_dataStore)
        .Inject(&LocalPushNotificationManager::m_signalBus)
        .Inject(&LocalPushNotificationManager::m_notificationArchive);
}

LocalPushNotificationManager::NotificationData& LocalPushNotificationManager::Data() const
{
    // Loads on first use, so any method may be the first to need the list. The reference is to the
    // store's own data, so changes made through it are what Save writes.
    if (!m_dataStore->Data())
        m_dataStore->Load();
    return *m_dataStore->Data();
}

int32_t LocalPushNotificationManager::CreateNotificationID(DateTime localNow)
{
    const int32_t hash = Text::Hash(localNow.ToString("yyMMddHHmmssffffff"));
    // The absolute value of the lowest hash does not fit, and 0 means "no id yet": both take the highest.
    if (hash == std::numeric_limits<int32_t>::min() || hash == 0)
        return std::numeric_limits<int32_t>::max();
    // Ids come out positive: a hash of -5 gives 5.
    return hash < 0 ? -hash : hash;
}

void LocalPushNotificationManager::Initialize()
{
    m_localPushNotificationHandler->InitializeHandler();
    m_isInitialized = true;
    // Covers a start from a tapped notification; later taps are picked up when focus returns.
    DispatchAppIntent();
}

void LocalPushNotificationManager::ScheduleNotification(LocalNotification notification)
{
    if (notification.ID == 0)
        notification.ID = CreateNotificationID(Time::LocalNow());
    // The entry is listed whatever its schedule type or the state of the handler. One that is not
    // handed over here goes to the phone at the next loss of focus after Initialize, unless it has
    // expired by then.
    Data().ScheduledNotifications.push_back(notification);
    if (m_isInitialized && notification.ScheduleType == NotificationScheduleType::Immediately)
        m_localPushNotificationHandler->ScheduleNotification(notification);
}

void LocalPushNotificationManager::ScheduleNotification(NotificationType type)
{
    const std::optional<LocalNotification> notification = m_notificationArchive->TryGetNotification(type);
    if (!notification) {
        LogWarning("Failed scheduling notification: No notification info registered with id `{}`", type);
        return;
    }
    ScheduleNotification(*notification);
}

bool LocalPushNotificationManager::IsNotificationScheduled(NotificationType type) const
{
    return std::ranges::any_of(Data().ScheduledNotifications, [type](const LocalNotification& notification) {
        // The expiry test matters because an expired entry stays in the list until the next Tick.
        return notification.Type == type && !notification.IsExpired();
    });
}

void LocalPushNotificationManager::SendTestNotification()
{
    m_localPushNotificationHandler->ScheduleTestNotification();
}

void LocalPushNotificationManager::Tick()
{
    std::vector<LocalNotification>& scheduled = Data().ScheduledNotifications;
    // Walks from the back so that an erase moves only entries already visited. Expired ones are
    // therefore reported last listed first: with A, B and C listed and A and C expired, C is
    // signalled before A.
    for (size_t index = scheduled.size(); index-- > 0;) {
        if (!scheduled[index].IsExpired())
            continue;
        m_tempExpiredNotifications.push_back(scheduled[index]);
        scheduled.erase(scheduled.begin() + static_cast<ptrdiff_t>(index));
    }
    if (m_tempExpiredNotifications.empty())
        return;
    // Listeners may schedule the next one during the dispatch, so the scratch list is taken first.
    const std::vector<LocalNotification> expired = std::exchange(m_tempExpiredNotifications, {});
    for (const LocalNotification& notification : expired)
        m_signalBus->Fire(LocalPushNotificationDidExpireSignal{notification});
}

void LocalPushNotificationManager::OnSignalFired(const ApplicationFocusDidChangeSignal& signal)
{
    if (!m_isInitialized)
        return;
    if (signal.IsFocused)
        OnFocusGained();
    else
        OnFocusLost();
}

void LocalPushNotificationManager::OnFocusGained()
{
    m_localPushNotificationHandler->UpdateNotificationsStatus();
    for (const LocalNotification& notification : Data().ScheduledNotifications) {
        // These are meant for when the player is away, so the phone must not show them while the
        // game is in front. They are cancelled by id but not erased, which lets OnFocusLost
        // schedule them again.
        if (notification.ScheduleType == NotificationScheduleType::OnAppBackgrounded && !notification.IsExpired())
            m_localPushNotificationHandler->CancelScheduledNotification(notification.ID);
    }
    DispatchAppIntent();
}

void LocalPushNotificationManager::OnFocusLost()
{
    m_localPushNotificationHandler->ScheduleNotifications();
    for (const LocalNotification& notification : Data().ScheduledNotifications) {
        // Hands over both schedule types, including immediate ones already passed on when they
        // were scheduled.
        if (!notification.IsExpired())
            m_localPushNotificationHandler->ScheduleNotification(notification);
    }
    // The only save in this class, so changes to the list reach the file when focus is lost.
    m_dataStore->Save();
}

void LocalPushNotificationManager::DispatchAppIntent()
{
    const std::optional<LocalNotification> responded = m_localPushNotificationHandler->GetLastRespondedNotification();
    // The handler may report the same response on several focus gains; the remembered id keeps it
    // from being signalled twice in a row. That id lives in memory only.
    if (!responded || (m_lastViewedIntentID && *m_lastViewedIntentID == responded->ID))
        return;
    m_localPushNotificationHandler->CancelDisplayedNotification(responded->ID);
    // Set before the signal fires, so a listener that leads back here does not get the same
    // notification again.
    m_lastViewedIntentID = responded->ID;
    m_signalBus->Fire(LocalPushNotificationDidOpenWithIntentSignal{*responded});
}

} // namespace Tavro
