#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// A reminder that the phone shows while the game is closed.
struct LocalPushNotificationTemplate {
    std::string TemplateID;
    Protos::Settings::LocalPushNotificationTemplateProto Proto;
};

/// The reminders, by template id.
class ILocalPushNotificationTemplates : public virtual Object {
public:
    virtual const OrderedMap<std::string, LocalPushNotificationTemplate>& Templates() const = 0;
};

} // namespace Tavro
