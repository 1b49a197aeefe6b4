/*
 * Converts mod item settings into templates and finds them by template id. AddOrUpdateTemplate
 * copies type, display, restrictions and rarity, gathers the combat stat mods, and then puts the
 * finished item into the map that the getters read.
 */
#pragma once

#include "characters/api/templates/ICharacterModItemTemplates.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The boost cores, as the template service fills them.
class CharacterModItemTemplates final : public ICharacterModItemTemplates {
public:
    const OrderedMap<std::string, CharacterModItemTemplate>& Templates() const override { return m_templates; }
    const CharacterModItemTemplate* TryGetTemplate(const std::string& templateID) const override
    {
        return m_templates.TryGet(templateID);
    }

    void AddOrUpdateTemplate(const std::string& templateID,
                             const Protos::Settings::CharacterModItemTemplateProto& proto)
    {
        // An item without a display is kept all the same, with default name, description and icon.
        const auto& display = proto.Display.OrDefault();
        CharacterModItemTemplate item{
            .Type = proto.Type,
            .Display = {display.Name, display.Description, display.AssetIcon},
            .SlotRestrictions = proto.Restrictions,
            .Rarity = proto.Rarity,
        };
        for (const auto& mod : proto.Mod) {
            // A mod of another kind is skipped without a placeholder, so Mods can be shorter than
            // the message's list: three mods with one of another kind give two entries, and
            // positions no longer match.
            if (const auto statMod = mod.CombatStatMod())
                item.Mods.push_back({.Amount = statMod->Amount(), .CombatStat = statMod->Stat});
        }
        m_templates[templateID] = std::move(item);
    }

private:
    OrderedMap<std::string, CharacterModItemTemplate> m_templates;
};

} // namespace Tavro
