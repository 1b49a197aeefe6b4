#pragma once

#include "missions/api/narrative/ContactThread.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"

namespace Tavro {

/// One contact with its threads, for the screens that show a contact.
class ContactDataDetails {
public:
    ContactDataDetails(Protos::Common::Character character, Ref<IContactGameMasterTemplates> contacts,
                       std::vector<ContactThreadDetailsPtr> threads)
        : m_character(character)
        , m_contacts(std::move(contacts))
        , m_threads(std::move(threads))
    {
    }

    Protos::Common::Character Character() const { return m_character; }
    const std::vector<ContactThreadDetailsPtr>& ContactThreadDetails() const { return m_threads; }
    bool HasThreads() const { return !m_threads.empty(); }
    /// An empty record when the templates do not know the character.
    ContactCharacterData CharacterData() const
    {
        const ContactCharacterData* data = m_contacts ? m_contacts->TryGetContactCharacterData(m_character) : nullptr;
        return data ? *data : ContactCharacterData{};
    }
    std::string Name() const { return CharacterData().Name; }

    class FactoryImpl;

private:
    Protos::Common::Character m_character;
    Ref<IContactGameMasterTemplates> m_contacts;
    std::vector<ContactThreadDetailsPtr> m_threads;
};

} // namespace Tavro
