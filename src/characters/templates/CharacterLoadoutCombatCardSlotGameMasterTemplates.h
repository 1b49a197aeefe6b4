/*
 * Builds one template per combat card slot from settings messages and looks it up by slot.
 * AddOrUpdate flattens the rank-up costs of a message's levels into two price lists, one for
 * upgrade points and one for Quorite, and the getters read the finished entry from the same map.
 */
#pragma once

#include "characters/api/templates/ICharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "characters/api/templates/RankUpPrices.h"
#include "core/api/config/FindValue.h"

namespace Tavro {

/// The combat card slots, as the template service fills them.
class CharacterLoadoutCombatCardSlotGameMasterTemplates final
    : public ICharacterLoadoutCombatCardSlotGameMasterTemplates {
public:
    const OrderedMap<Slot, CharacterLoadoutCombatCardSlotTemplate>& Templates() const override { return m_templates; }
    // The optional holds its own copy, so a later AddOrUpdate does not change what a caller
    // already got.
    std::optional<CharacterLoadoutCombatCardSlotTemplate> GetTemplate(Slot slot) const override
    {
        return CopyIfFound(TryGetTemplate(slot));
    }
    const CharacterLoadoutCombatCardSlotTemplate* TryGetTemplate(Slot slot) const override
    {
        return m_templates.TryGet(slot);
    }

    void AddOrUpdate(const Protos::Settings::ClientCharacterCombatCardSlotTemplateProto& proto)
    {
        CharacterLoadoutCombatCardSlotTemplate slot{proto.CharacterCombatCardSlot, proto.IsReplacementEnabled};
        for (const auto& level : proto.Level) {
            // A level adds one price per matching cost item, so a level without one adds nothing.
            // Levels costing 5 points, no points and 10 points give {5, 10}, where index 1 is the
            // third level.
            AppendUpgradePointCosts(level.RankUpCost.OrDefault(), slot.UpgradePointCosts);
            AppendQuoriteCosts(level.RankUpCost.OrDefault(), slot.QuoriteCosts);
        }
        m_templates[proto.CharacterCombatCardSlot] = std::move(slot);
    }

private:
    OrderedMap<Slot, CharacterLoadoutCombatCardSlotTemplate> m_templates;
};

} // namespace Tavro
