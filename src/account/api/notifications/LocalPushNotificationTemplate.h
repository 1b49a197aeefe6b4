#pragma once

#include "protocol/Protos.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// A reminder that the phone shows while the game is closed.
struct LocalPushNotificationTemplate {
    std::string TemplateID;
    Protos::Settings::LocalPushNotificationTemplateProto Proto;
};

} // namespace Tavro
