#pragma once

#include "account/notifications/LocalPushNotificationManager.h"
#include "core/storage/PersistentDataStoreBehavior.h"

namespace Tavro {

/// The file of the notifications that the game has scheduled.
class LocalPushNotificationDataStore final
    : public PersistentDataStoreBehavior<LocalPushNotificationManager::NotificationData> {
public:
    static void Describe(TypeBuilder<LocalPushNotificationDataStore>& type) { type.NoMembers(); }

    std::string_view Filename() const override { return "LocalPushNotificationCache.json"; }
};

} // namespace Tavro
