/*
 * Keeps the relic unlocker templates in a map keyed by unlocker type. AddOrUpdateTemplate fills
 * it, and the getters read that same map, so a reference from RelicUnlockerItemData also shows
 * later updates.
 */
#pragma once

#include "inventory/api/relics/IRelicUnlockerItemTemplates.h"
#include "inventory/api/relics/RelicUnlockerItemData.h"

namespace Tavro {

/// The relic unlockers, as the template service fills them.
class RelicUnlockerItemTemplates final : public IRelicUnlockerItemTemplates {
public:
    const OrderedMap<Protos::Relic::RelicUnlockerType, Tavro::RelicUnlockerItemData>&
    RelicUnlockerItemData() const override
    {
        return m_relicUnlockerItemData;
    }
    const Tavro::RelicUnlockerItemData*
    TryGetRelicUnlockerItemData(Protos::Relic::RelicUnlockerType type) const override
    {
        return m_relicUnlockerItemData.TryGet(type);
    }

    void AddOrUpdateTemplate(const Protos::Settings::ClientRelicUnlockerItemTemplateProto& proto)
    {
        // A second template of the same type replaces the first, so a type has at most one entry.
        m_relicUnlockerItemData[proto.Type] = {proto.Display.OrDefault(), proto.Type};
    }

private:
    OrderedMap<Protos::Relic::RelicUnlockerType, Tavro::RelicUnlockerItemData> m_relicUnlockerItemData;
};

} // namespace Tavro
