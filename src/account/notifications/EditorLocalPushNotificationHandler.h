#pragma once

#include "account/api/notifications/ILocalPushNotificationHandler.h"

namespace Tavro {

/// The local notifications of a run in the authoring tool, which has no phone to post them on: every operation does
/// nothing, and no notification opened the application.
class EditorLocalPushNotificationHandler final : public ILocalPushNotificationHandler {
public:
    static void Describe(TypeBuilder<EditorLocalPushNotificationHandler>& type);

    void InitializeHandler() override {}
    void ScheduleNotifications() override {}
    void ScheduleTestNotification() override {}
    void ScheduleNotification(const LocalNotification& /*notification*/) override {}
    void CancelDisplayedNotification(int32_t /*id*/) override {}
    void CancelScheduledNotification(int32_t /*id*/) override {}
    void UpdateNotificationsStatus() override {}
    std::optional<LocalNotification> GetLastRespondedNotification() override { return std::nullopt; }
};

} // namespace Tavro
