/*
 * Builds contact records from a character and its threads, adding the injected templates so that
 * callers need not hold them.
 */
#pragma once

#include "di/Factory.h"
#include "missions/api/narrative/ContactDataDetails.h"

namespace Tavro {

class ContactDataFactory
    : public IFactory<ContactDataDetails(Protos::Common::Character, const std::vector<ContactThreadDetailsPtr>&)> {};

/// Gives every record the container's contact templates.
class ContactDataDetails::FactoryImpl final : public ContactDataFactory {
public:
    static void Describe(TypeBuilder<FactoryImpl>& type);

    ContactDataDetails Create(Protos::Common::Character character,
                              const std::vector<ContactThreadDetailsPtr>& threads) override
    {
        // The braces hand over character, templates and threads in that order; callers supply only
        // the first and the last.
        return {character, m_contacts, threads};
    }

private:
    Ref<IContactGameMasterTemplates> m_contacts;
};

} // namespace Tavro
