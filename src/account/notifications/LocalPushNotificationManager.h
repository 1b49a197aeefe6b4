#pragma once

#include "account/api/notifications/ILocalPushNotificationManager.h"
#include "di/Lifecycle.h"
#include "signals/ISignalListener.h"

#include <optional>
#include <vector>

namespace Engine {
class FieldReader;
class Json;
} // namespace Engine

namespace Tavro {

class ILocalPushNotificationHandler;
class LocalPushNotificationArchive;
class LocalPushNotificationDataStore;
class SignalBus;
struct ApplicationFocusDidChangeSignal;

/// Keeps the notifications that features schedule, hands them to the phone at the right moment, reports those that
/// expire, and reports the one that the player opened the game with.
class LocalPushNotificationManager final : public ILocalPushNotificationManager,
                                           public IInitializable,
                                           public ITickable,
                                           public ISignalListener<ApplicationFocusDidChangeSignal> {
public:
    /// The saved list, in the order the notifications were scheduled.
    struct NotificationData {
        static void Describe(TypeBuilder<NotificationData>& type);
        NotificationData DeepClone() const { return *this; }
        /// The file gives each delivery time with the offset of the phone's zone when it was saved.
        friend void ReadField(const Json& json, NotificationData& data, FieldReader& reader);
        friend Json WriteField(const NotificationData& data);

        std::vector<LocalNotification> ScheduledNotifications;
    };

    static void Describe(TypeBuilder<LocalPushNotificationManager>& type);

    void Initialize() override;
    void Tick() override;
    void OnSignalFired(const ApplicationFocusDidChangeSignal& signal) override;

    void ScheduleNotification(LocalNotification notification) override;
    void ScheduleNotification(NotificationType type) override;
    bool IsNotificationScheduled(NotificationType type) const override;
    void SendTestNotification() override;

    /// Unique enough within a run: a hash of the device's local time to the microsecond.
    static int32_t CreateNotificationID(DateTime localNow);

private:
    NotificationData& Data() const;
    void OnFocusGained();
    void OnFocusLost();
    void DispatchAppIntent();

    Ref<ILocalPushNotificationHandler> m_localPushNotificationHandler;
    Ref<LocalPushNotificationDataStore> m_dataStore;
    Ref<SignalBus> m_signalBus;
    Ref<LocalPushNotificationArchive> m_notificationArchive;
    bool m_isInitialized = false;
    std::vector<LocalNotification> m_tempExpiredNotifications;
    std::optional<int32_t> m_lastViewedIntentID;
};

} // namespace Tavro
