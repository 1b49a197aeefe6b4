/*
 * Keeps one record per character, written from template messages by AddOrUpdate and read back as a
 * pointer, a copy or the whole table.
 */
#pragma once

#include "core/api/config/FindValue.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The contacts, as the template service fills them.
class ContactGameMasterTemplates final : public IContactGameMasterTemplates {
public:
    const OrderedMap<Protos::Common::Character, ContactCharacterData>& CharacterData() const override
    {
        return m_characterData;
    }
    std::optional<ContactCharacterData> GetContactCharacterData(Protos::Common::Character character) const override
    {
        // The caller gets its own copy, which later template updates do not touch.
        return CopyIfFound(TryGetContactCharacterData(character));
    }
    const ContactCharacterData* TryGetContactCharacterData(Protos::Common::Character character) const override
    {
        // The pointer leads into the table itself and is null for an unknown character.
        return m_characterData.TryGet(character);
    }

    void AddOrUpdate(const Protos::Settings::ClientContactTemplateProto& proto)
    {
        // The whole record is assigned, so a second message for the same character replaces every
        // field and leaves nothing of the first.
        m_characterData[proto.Character] = {
            .Character = proto.Character,
            .Name = proto.DisplayName,
            .Description = proto.Description,
            .Alignment = ToCharacterAlignment(proto.Alignment),
            .AlternateMode = proto.AlternateMode,
            .CharacterClass = proto.CharacterClass,
            .UnlockLevel = proto.UnlockLevel,
        };
    }

private:
    OrderedMap<Protos::Common::Character, ContactCharacterData> m_characterData;
};

} // namespace Tavro
