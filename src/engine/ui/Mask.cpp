/*
 * Describes the mask as a type without any members.
 */
#include "engine/ui/Mask.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Mask::Describe(TypeBuilder<Mask>& type)
{
    type.NoMembers();
}

} // namespace Engine
