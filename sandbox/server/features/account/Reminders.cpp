#include "protocol/settings/ClientGameMasterTemplates.h"
#include "protocol/social/Notification.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/core/TemplateCatalog.h"

// The reminders that the phone shows while the game is closed: one a day after the game was left, again each time,
// and one for the evening walk, until the player has had it once.

namespace Sandbox {

namespace {

using Template = TemplateCatalog::Template;
using Reminder = Protos::Settings::LocalPushNotificationTemplateProto;
using Response = Protos::Social::LocalPushNotificationResponseType;

const Server::Feature REMINDERS([](Server& server) {
    const auto catalog = server.State<TemplateCatalog>();
    Reminder comeBack{.Channel = "Reminders",
                      .IdTitle = "ID_NOTIFICATION_REMINDER_TITLE",
                      .IdText = "ID_NOTIFICATION_REMINDER_TEXT",
                      .DelayHours = 24,
                      .Repeatable = true,
                      .ResponseType = Response::LOCAL_PUSH_NOTIFICATION_RESPONSE_TYPE_DEFAULT};
    comeBack.SetUseDelayOnly(true);
    catalog->Set("LOCAL_PUSH_COME_BACK", &Template::SetLocalPushNotificationTemplate, comeBack);
    Reminder evening{.Channel = "Reminders",
                     .IdTitle = "ID_NOTIFICATION_DAILY_TITLE",
                     .IdText = "ID_NOTIFICATION_DAILY_TEXT",
                     .ResponseType = Response::LOCAL_PUSH_NOTIFICATION_RESPONSE_TYPE_DEFAULT};
    evening.SetTime({.Hour = 18});
    catalog->Set("LOCAL_PUSH_EVENING_WALK", &Template::SetLocalPushNotificationTemplate, evening);
});

} // namespace

} // namespace Sandbox
