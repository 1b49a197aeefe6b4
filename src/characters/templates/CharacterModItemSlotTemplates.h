/*
 * Builds the mod item slot templates from settings messages and finds them by template id.
 * AddOrUpdateTemplate gathers a slot's restriction, unlock conditions and rank-up costs in a local
 * value, then stores it under the id, from where the const getters read it.
 */
#pragma once

#include "characters/api/templates/CharacterModItemSlotTemplate.h"
#include "characters/api/templates/ICharacterModItemSlotTemplates.h"
#include "characters/api/templates/RankUpPrices.h"

namespace Tavro {

/// The boost core slots, as the template service fills them.
class CharacterModItemSlotTemplates final : public ICharacterModItemSlotTemplates {
public:
    const OrderedMap<std::string, CharacterModItemSlotTemplate>& SlotTemplates() const override
    {
        return m_slotTemplates;
    }
    const CharacterModItemSlotTemplate* TryGetTemplate(const std::string& id) const override
    {
        return m_slotTemplates.TryGet(id);
    }

    void AddOrUpdateTemplate(const std::string& id, const Protos::Settings::CharacterModItemSlotTemplateProto& proto)
    {
        CharacterModItemSlotTemplate slot{.SlotRestriction = proto.Restriction};
        // Level and stat conditions go into one list in the order of the message. A condition of
        // another kind is left out, so an empty list can also come from a message that had
        // conditions.
        for (const auto& condition : proto.Unlocks.OrDefault().Condition) {
            if (condition.LevelUnlock())
                slot.UnlockConditions.emplace_back(*condition.LevelUnlock());
            else if (condition.StatUnlock())
                slot.UnlockConditions.emplace_back(*condition.StatUnlock());
        }
        for (const auto& level : proto.Level) {
            // The whole cost is kept for each level, an empty one included, while
            // UpgradePointCosts grows only by items paid in upgrade points. Three levels, the
            // second with no such item and the others with one, give three entries here and two
            // there.
            slot.RankUpCosts.push_back(level.RankUpCost.OrDefault());
            AppendUpgradePointCosts(slot.RankUpCosts.back(), slot.UpgradePointCosts);
        }
        // The slot is complete before it is moved in, so an update under a known id starts from
        // empty lists and does not append to the old ones.
        m_slotTemplates[id] = std::move(slot);
    }

private:
    OrderedMap<std::string, CharacterModItemSlotTemplate> m_slotTemplates;
};

} // namespace Tavro
