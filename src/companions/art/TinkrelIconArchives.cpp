/*
 * Registers the three icon archives with the type system, adding no members, since their lookup
 * comes from their base class.
 */
#include "companions/art/TinkrelIconArchives.h"

namespace Tavro {

void TinkrelAffinityIconArchive::Describe(TypeBuilder<TinkrelAffinityIconArchive>& type)
{
    type.NoMembers();
}

void TinkrelZodiacIconArchive::Describe(TypeBuilder<TinkrelZodiacIconArchive>& type)
{
    type.NoMembers();
}

void TinkrelMetalIconArchive::Describe(TypeBuilder<TinkrelMetalIconArchive>& type)
{
    type.NoMembers();
}

} // namespace Tavro
