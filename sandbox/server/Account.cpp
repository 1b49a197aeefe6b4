/*
 * Names the fields of Identity to the reflection builder, in the order they are declared.
 */
#include "sandbox/server/Account.h"

#include "engine/reflect/TypeBuilder.h"

namespace Sandbox {

void Identity::Describe(TypeBuilder<Identity>& type)
{
    type.Field<&Identity::id>().Field<&Identity::provider>().Field<&Identity::subject>().Field<&Identity::standing>();
}

} // namespace Sandbox
