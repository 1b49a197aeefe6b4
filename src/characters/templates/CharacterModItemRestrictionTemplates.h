/*
 * Turns slot restriction settings into small records with a name and an icon, stored by
 * restriction and handed out by pointer.
 */
#pragma once

#include "characters/api/templates/ICharacterModItemRestrictionTemplates.h"
#include "engine/base/OrderedMap.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The slot restrictions, as the template service fills them.
class CharacterModItemRestrictionTemplates final : public ICharacterModItemRestrictionTemplates {
public:
    const CharacterModItemRestrictionTemplate*
    TryGetRestrictionInfo(Protos::CharacterLoadout::CharacterModItemSlotRestriction restriction) const override
    {
        return m_restrictionInfo.TryGet(restriction);
    }

    void AddOrUpdateTemplate(const Protos::Settings::CharacterModItemRestrictionTemplateProto& proto)
    {
        // A message without a display is still stored, with the default name and icon, so its
        // restriction can be found.
        const auto& display = proto.Display.OrDefault();
        // The restriction is both the key and a member, so a record passed on alone still tells
        // which one it describes.
        m_restrictionInfo[proto.Restriction] = {proto.Restriction, display.Name, display.AssetIcon};
    }

private:
    OrderedMap<Protos::CharacterLoadout::CharacterModItemSlotRestriction, CharacterModItemRestrictionTemplate>
        m_restrictionInfo;
};

} // namespace Tavro
