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

} // namespace Tavro
