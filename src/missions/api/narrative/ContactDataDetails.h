#pragma once

#include "di/Factory.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "missions/narrative/ContactThread.h"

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

class ContactDataFactory
    : public IFactory<ContactDataDetails(Protos::Common::Character, const std::vector<ContactThreadDetailsPtr>&)> {};

/// Gives every record the container's contact templates.
class ContactDataDetails::FactoryImpl final : public ContactDataFactory {
public:
    static void Describe(TypeBuilder<FactoryImpl>& type);

    ContactDataDetails Create(Protos::Common::Character character,
                              const std::vector<ContactThreadDetailsPtr>& threads) override
    {
        return {character, m_contacts, threads};
    }

private:
    Ref<IContactGameMasterTemplates> m_contacts;
};

} // namespace Tavro
