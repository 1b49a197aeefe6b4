/*
 * Describes the component to the reflection system as having no members.
 */
#include "foundation/tarrow/states/StateMachineBehavior.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tarrow {

void StateMachineBehavior::Describe(TypeBuilder<StateMachineBehavior>& type)
{
    type.NoMembers();
}

} // namespace Tarrow
