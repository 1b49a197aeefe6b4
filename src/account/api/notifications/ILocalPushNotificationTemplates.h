#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"

namespace Tavro {

struct LocalPushNotificationTemplate;

/// The reminders, by template id.
class ILocalPushNotificationTemplates : public virtual Object {
public:
    virtual const OrderedMap<std::string, LocalPushNotificationTemplate>& Templates() const = 0;
};

} // namespace Tavro
