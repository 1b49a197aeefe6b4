/*
 * Keeps one template per icon, keyed by the proto's Portrait, for lookups such as the one in
 * MenuTabIconAssetArchive.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "ui/api/menu/IMenuTabIconTemplates.h"

namespace Tavro {

/// The tab pictures, as the template service fills them.
class MenuTabIconTemplates final : public IMenuTabIconTemplates {
public:
    const MenuTabIconTemplate* TryGetTemplate(Protos::UI::MenuTabIcon icon) const override
    {
        return m_portraits.TryGet(icon);
    }

    void AddOrUpdateTemplate(const Protos::Settings::MenuTabIconTemplateProto& proto)
    {
        // A second proto with the same Portrait replaces the whole entry, so no field of the
        // former one is left.
        m_portraits[proto.Portrait] = {proto.Portrait, proto.Icon, proto.Name};
    }

private:
    OrderedMap<Protos::UI::MenuTabIcon, MenuTabIconTemplate> m_portraits;
};

} // namespace Tavro
