/*
 * Registers CombatInitializer with the type builder as having no members.
 */
#include "combat/core/CombatInitializer.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombatInitializer::Describe(TypeBuilder<CombatInitializer>& type)
{
    type.NoMembers();
}

} // namespace Tavro
