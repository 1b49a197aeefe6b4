/*
 * Keeps raid templates in a map keyed by template ID, filled one at a time and read through the
 * interface.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "raid/api/templates/IRaidTemplates.h"

namespace Tavro {

/// The raids, as the template service fills them.
class RaidTemplates final : public IRaidTemplates {
public:
    const Protos::Settings::ClientRaidTemplateProto* TryGetTemplate(Protos::Raid::RaidTemplateId id) const override
    {
        // Passes on the map's pointer, so callers must check it before use.
        return m_templates.TryGet(id);
    }
    void AddOrUpdateRaid(const Protos::Settings::ClientRaidTemplateProto& proto)
    {
        // Adding an ID again overwrites its earlier template, so the last one wins.
        m_templates[proto.RaidTemplateId] = proto;
    }

private:
    OrderedMap<Protos::Raid::RaidTemplateId, Protos::Settings::ClientRaidTemplateProto> m_templates;
};

} // namespace Tavro
