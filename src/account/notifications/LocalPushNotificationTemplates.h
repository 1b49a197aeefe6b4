/*
 * Holds the reminder templates by id in an ordered map, which the service fills through
 * AddOrUpdateTemplate and others read through the interface.
 */
#pragma once

#include "account/api/notifications/ILocalPushNotificationTemplates.h"
#include "account/api/notifications/LocalPushNotificationTemplate.h"

namespace Tavro {

/// The reminders, as the template service fills them.
class LocalPushNotificationTemplates final : public ILocalPushNotificationTemplates {
public:
    const OrderedMap<std::string, LocalPushNotificationTemplate>& Templates() const override { return m_templates; }

    void AddOrUpdateTemplate(const std::string& templateId,
                             const Protos::Settings::LocalPushNotificationTemplateProto& proto)
    {
        // A known id has its whole entry replaced, with nothing merged from the old one; a new id
        // is added.
        m_templates[templateId] = {templateId, proto};
    }

private:
    OrderedMap<std::string, LocalPushNotificationTemplate> m_templates;
};

} // namespace Tavro
