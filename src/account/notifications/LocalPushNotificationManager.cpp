#include "account/notifications/LocalPushNotificationManager.h"

#include "account/notifications/ILocalPushNotificationHandler.h"
#include "account/notifications/LocalPushNotificationArchive.h"
#include "account/notifications/LocalPushNotificationDataStore.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/runtime/Time.h"
#include "signals/DeviceSignals.h"
#include "signals/SignalBus.h"

#include <limits>

namespace Tavro {

void LocalPushNotificationManager::NotificationData::Describe(TypeBuilder<NotificationData>& type)
{
    type.Field<&NotificationData::ScheduledNotifications>();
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
    return hash < 0 ? -hash : hash;
}

void LocalPushNotificationManager::Initialize()
{
    m_localPushNotificationHandler->InitializeHandler();
    m_isInitialized = true;
    DispatchAppIntent();
}

void LocalPushNotificationManager::ScheduleNotification(LocalNotification notification)
{
    if (notification.ID == 0)
        notification.ID = CreateNotificationID(Time::LocalNow());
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
        if (notification.ScheduleType == NotificationScheduleType::OnAppBackgrounded && !notification.IsExpired())
            m_localPushNotificationHandler->CancelScheduledNotification(notification.ID);
    }
    DispatchAppIntent();
}

void LocalPushNotificationManager::OnFocusLost()
{
    m_localPushNotificationHandler->ScheduleNotifications();
    for (const LocalNotification& notification : Data().ScheduledNotifications) {
        if (!notification.IsExpired())
            m_localPushNotificationHandler->ScheduleNotification(notification);
    }
    m_dataStore->Save();
}

void LocalPushNotificationManager::DispatchAppIntent()
{
    const std::optional<LocalNotification> responded = m_localPushNotificationHandler->GetLastRespondedNotification();
    if (!responded || (m_lastViewedIntentID && *m_lastViewedIntentID == responded->ID))
        return;
    m_localPushNotificationHandler->CancelDisplayedNotification(responded->ID);
    m_lastViewedIntentID = responded->ID;
    m_signalBus->Fire(LocalPushNotificationDidOpenWithIntentSignal{*responded});
}

} // namespace Tavro
