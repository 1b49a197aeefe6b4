/*
 * Describes DebugDraw to the type builder as having no members.
 */
#include "foundation/tarrow/debug/DebugDraw.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tarrow {

void DebugDraw::Describe(TypeBuilder<DebugDraw>& type)
{
    type.NoMembers();
}

} // namespace Tarrow
