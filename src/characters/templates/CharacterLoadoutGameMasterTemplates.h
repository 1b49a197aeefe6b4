/*
 * Holds the loadout templates by character in a single ordered map. AddOrUpdateLoadout converts a
 * settings message and stores it under the character it names, and the const getters read that
 * same map by reference, by copy or by pointer.
 */
#pragma once

#include "characters/api/templates/CharacterLoadoutTemplate.h"
#include "characters/api/templates/ICharacterLoadoutGameMasterTemplates.h"
#include "core/api/config/FindValue.h"

namespace Tavro {

/// The loadout templates, as the template service fills them.
class CharacterLoadoutGameMasterTemplates final : public ICharacterLoadoutGameMasterTemplates {
public:
    const OrderedMap<Protos::Common::Character, CharacterLoadoutTemplate>& Loadouts() const override
    {
        return m_loadouts;
    }
    std::optional<CharacterLoadoutTemplate> GetLoadout(Protos::Common::Character character) const override
    {
        return CopyIfFound(TryGetLoadout(character));
    }
    const CharacterLoadoutTemplate* TryGetLoadout(Protos::Common::Character character) const override
    {
        return m_loadouts.TryGet(character);
    }

    void AddOrUpdateLoadout(const Protos::Settings::CharacterLoadoutTemplateProto& proto)
    {
        // The template is built in full before it is assigned, so a second message for the same
        // character replaces the old loadout and is not merged with it.
        m_loadouts[proto.Character] = CharacterLoadoutTemplate(proto);
    }

private:
    OrderedMap<Protos::Common::Character, CharacterLoadoutTemplate> m_loadouts;
};

} // namespace Tavro
