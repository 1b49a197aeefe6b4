/*
 * Maps each ultimate to the id of its combat card, filled from settings messages and read by
 * pointer.
 */
#pragma once

#include "characters/api/templates/ICharacterUltimateAbilityTemplates.h"
#include "engine/base/OrderedMap.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The ultimate abilities, as the template service fills them.
class CharacterUltimateAbilityTemplates final : public ICharacterUltimateAbilityTemplates {
public:
    const CharacterUltimateAbilityTemplate* TryGetTemplate(Protos::Common::CharacterUltimate ultimate) const override
    {
        return m_templates.TryGet(ultimate);
    }

    void AddOrUpdate(const Protos::Settings::CharacterUltimateAbilityTemplateProto& proto)
    {
        // The ultimate is stored in the record as well as in the key. A second message for the
        // same ultimate overwrites the first, so the last one wins.
        m_templates[proto.CharacterUltimate] = {proto.CharacterUltimate, proto.CombatCardId};
    }

private:
    OrderedMap<Protos::Common::CharacterUltimate, CharacterUltimateAbilityTemplate> m_templates;
};

} // namespace Tavro
