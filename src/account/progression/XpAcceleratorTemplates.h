/*
 * Stores XP accelerator templates by string id and finds them by that id or by item type. The item
 * lookup only translates the type to an id and then uses the id lookup, so both read the same map.
 */
#pragma once

#include "account/api/progression/IXpAcceleratorTemplates.h"
#include "engine/base/OrderedMap.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The XP accelerators, as the template service fills them.
class XpAcceleratorTemplates final : public IXpAcceleratorTemplates {
public:
    const XpAcceleratorTemplate* TryGetTemplate(const std::string& id) const override { return m_templates.TryGet(id); }

    const XpAcceleratorTemplate* TryGetTemplate(Protos::Item::ItemType itemType) const override
    {
        using enum Protos::Item::ItemType;
        // A new accelerator item needs its own case here; until then it yields null even if its
        // template has been added.
        switch (itemType) {
        case ITEM_ACCELERATOR_XP_1:
            return TryGetTemplate("XP_BOOST_TYPE_ACCELERATOR_1");
        case ITEM_ACCELERATOR_XP_2:
            return TryGetTemplate("XP_BOOST_TYPE_ACCELERATOR_2");
        case ITEM_ACCELERATOR_XP_3:
            return TryGetTemplate("XP_BOOST_TYPE_ACCELERATOR_3");
        default:
            return nullptr;
        }
    }

    void AddOrUpdateTemplate(const std::string& templateId, const Protos::Settings::XpAcceleratorTemplateProto& proto)
    {
        // The values are matched by position, so their order must follow the fields of
        // XpAcceleratorTemplate. An id already present has its entry overwritten.
        m_templates[templateId] = {proto.Capacity, proto.Type, proto.BonusRate, proto.SocialBonusRate};
    }

private:
    OrderedMap<std::string, XpAcceleratorTemplate> m_templates;
};

} // namespace Tavro
