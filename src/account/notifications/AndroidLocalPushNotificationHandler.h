#pragma once

#include "account/api/notifications/ILocalPushNotificationHandler.h"
#include "account/api/notifications/INotificationCenter.h"
#include "account/notifications/LocalPushNotifications.h"
#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"

namespace Tavro {

class ILocalPushNotificationTemplates;
class IPlayerManager;
struct LocalPushNotificationTemplate;

/// Posts the game's notifications on an Android phone, and schedules the server's reminders again each time the
/// game goes to the background, leaving out one-shot reminders that the player has already had.
class AndroidLocalPushNotificationHandler final : public ILocalPushNotificationHandler, public IDisposable {
public:
    static constexpr const char* DefaultChannelID = "Default Channel";
    static constexpr const char* TestChannelID = "CV Test Channel";

    static void Describe(TypeBuilder<AndroidLocalPushNotificationHandler>& type);

    void InitializeHandler() override;
    void ScheduleNotifications() override;
    void ScheduleTestNotification() override;
    void ScheduleNotification(const LocalNotification& notification) override;
    void CancelDisplayedNotification(int32_t id) override;
    void CancelScheduledNotification(int32_t id) override;
    void UpdateNotificationsStatus() override;
    std::optional<LocalNotification> GetLastRespondedNotification() override;
    PlatformNotificationStatus CheckScheduledNotificationStatus(int32_t id);
    void Dispose() override;

    /// When a reminder fires, in device local time; now is the server's time in local time.
    static DateTime GetScheduledTime(const LocalPushNotificationTemplate* reminder, DateTime now);

    const LocalPushNotifications<AndroidLocalPushNotificationData>& Tracking() const
    {
        return m_localPushNotifications;
    }

private:
    static PlatformNotificationChannel MakeChannel(const std::string& id);
    static DateTime LocalServerNow();
    /// Null when the phone has no notification service.
    static INotificationCenter* Center();
    const PlatformNotificationChannel& GetOrCreateChannel(const std::string& id);
    void ScheduleTemplate(const LocalPushNotificationTemplate& reminder);
    void MarkDeliveredAsReceived();
    void OnNotificationReceived(const PlatformNotificationIntent& notification);

    Ref<ILocalPushNotificationTemplates> m_localPushNotificationTemplates;
    Ref<IPlayerManager> m_playerManager;
    OrderedMap<std::string, PlatformNotificationChannel> m_channels;
    LocalPushNotifications<AndroidLocalPushNotificationData> m_localPushNotifications;
};

} // namespace Tavro
