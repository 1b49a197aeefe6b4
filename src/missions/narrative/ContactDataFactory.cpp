/*
 * Names the contact templates as the one dependency the factory has injected.
 */
#include "missions/narrative/ContactDataFactory.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void ContactDataDetails::FactoryImpl::Describe(TypeBuilder<FactoryImpl>& type)
{
    type.Inject(&FactoryImpl::m_contacts);
}

} // namespace Tavro
