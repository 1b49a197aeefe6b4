/*
 * Registers a component that has no fields or injected members.
 */
#include "core/scheduling/CoroutineRunner.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CoroutineRunner::Describe(TypeBuilder<CoroutineRunner>& type)
{
    type.NoMembers();
}

} // namespace Tavro
