/*
 * Keeps the combat characters and cards in two maps keyed by template ID and answers lookups on
 * them. The AddOrUpdate methods fill the maps, and the lookups read them by template ID or by enum
 * value. Lookups by pointer give null for an unknown key.
 */
#pragma once

#include "combat/api/core/CombatCardData.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "core/api/config/FindValue.h"

namespace Tavro {

/// The combat templates, as the template service fills them.
class CombatGameMasterTemplates final : public ICombatGameMasterTemplates {
public:
    const OrderedMap<std::string, CombatCharacter>& Characters() const override { return m_characters; }
    const OrderedMap<std::string, CombatCardData>& Cards() const override { return m_cards; }
    std::optional<CombatCharacter> GetCharacter(Protos::Common::Character character) const override
    {
        // Goes through the enum overload of TryGetCharacter and hands out a copy, so the caller's
        // value does not depend on the map entry; a character that is not found gives an empty
        // optional.
        return CopyIfFound(TryGetCharacter(character));
    }
    const CombatCharacter* TryGetCharacter(const std::string& templateID) const override
    {
        return m_characters.TryGet(templateID);
    }
    const CombatCardData* TryGetCard(const std::string& cardTemplateId) const override
    {
        return m_cards.TryGet(cardTemplateId);
    }

    // The map is keyed by template ID, so a lookup by enum value has to compare the stored entries
    // instead of using the key.
    const CombatCharacter* TryGetCharacter(Protos::Common::Character character) const override
    {
        return FindValue(m_characters, [&](const CombatCharacter& data) { return data.Character == character; });
    }

    const CombatCardData* TryGetCard(Protos::CombatV2::CombatCardV2 card) const override
    {
        return FindValue(m_cards, [&](const CombatCardData& data) { return data.Card == card; });
    }

    void AddOrUpdateCharacter(const std::string& templateId,
                              const Protos::Settings::ClientCombatCharacterV2TemplateProto& proto)
    {
        // A template without display data still gets an entry, with default name and alignment.
        const auto& display = proto.CombatCharacterDisplay.OrDefault();
        // Assigns a whole new record, so a second call with the same ID replaces each field and
        // keeps nothing of the earlier values.
        m_characters[templateId] = {
            .CombatTemplateId = templateId,
            .Character = proto.Character,
            .DisplayName = display.DisplayName,
            .Alignment = display.Alignment,
            .AlternateMode = proto.AlternateMode,
            .MaxHealth = proto.MaxHealth,
            .BaseEnergy = proto.BaseEnergy,
            .DeckTemplateId = proto.CombatDeckTemplateId,
            .BaseAttack = proto.BaseAttack,
            .BaseDefend = proto.BaseDefend,
            .BaseArmor = proto.BaseArmor,
            .BaseEnergyGain = proto.BaseEnergize,
            .UltimateCombatCard = proto.UltimateCombatCard,
            .Difficulty = proto.CharacterDifficulty,
            .UltimateCurrentCooldown = proto.UltimateCurrentCooldown,
        };
    }

    void AddOrUpdateCard(const std::string& templateId, const Protos::Settings::CombatCardV2TemplateProto& proto)
    {
        m_cards[templateId] = CombatCardData::FromTemplate(templateId, proto);
    }

private:
    OrderedMap<std::string, CombatCharacter> m_characters;
    OrderedMap<std::string, CombatCardData> m_cards;
};

} // namespace Tavro
