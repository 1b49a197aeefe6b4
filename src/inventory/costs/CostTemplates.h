/*
 * Keeps one cost template for each cost type, stored by AddOrUpdateTemplate and looked up by
 * TryGetTemplate.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "inventory/api/costs/ICostTemplates.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The cost templates, as the template service fills them.
class CostTemplates final : public ICostTemplates {
public:
    const Protos::Settings::CostTemplateProto* TryGetTemplate(Protos::Common::CostType costType) const override
    {
        return m_templates.TryGet(costType);
    }
    // A template of a type already stored replaces the old one; types that are not given again
    // keep theirs.
    void AddOrUpdateTemplate(const Protos::Settings::CostTemplateProto& proto) { m_templates[proto.CostType] = proto; }

private:
    OrderedMap<Protos::Common::CostType, Protos::Settings::CostTemplateProto> m_templates;
};

} // namespace Tavro
