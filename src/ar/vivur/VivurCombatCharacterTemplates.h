/*
 * Turns settings messages into one record per character, so that readers get plain values and
 * durations and need not know the wire form.
 */
#pragma once

#include "ar/api/vivur/IVivurCombatCharacterTemplates.h"
#include "engine/base/OrderedMap.h"
#include "protocol/settings/ClientVivurGameMasterTemplates.h"

namespace Tavro {

/// The characters of vivur fights, as the template service fills them.
class VivurCombatCharacterTemplates final : public IVivurCombatCharacterTemplates {
public:
    const VivurCombatCharacterData* TryGetTemplate(Protos::Common::Character character) const override
    {
        return m_characters.TryGet(character);
    }

    // The character is the key, not the template ID: a second template for the same character
    // replaces the whole record, ID included.
    void AddOrUpdateTemplate(const std::string& templateID,
                             const Protos::Settings::ClientVivurCombatCharacterTemplateProto& proto)
    {
        // A template without display data still gives a record, with the default name and
        // alignment beside its own health and attack values.
        const auto& display = proto.CombatCharacterDisplay.OrDefault();
        m_characters[proto.Character] = {
            .TemplateID = templateID,
            .Character = proto.Character,
            .DisplayName = display.DisplayName,
            .Alignment = display.Alignment,
            .MaxHealth = proto.MaxHealth,
            .Attack = proto.Attack,
            .AttackDamageOffset = Duration::FromMilliseconds(proto.AttackDamageOffsetMs),
            .AttackDuration = Duration::FromMilliseconds(proto.AttackDurationMs),
        };
    }

private:
    OrderedMap<Protos::Common::Character, VivurCombatCharacterData> m_characters;
};

} // namespace Tavro
