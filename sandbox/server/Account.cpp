#include "sandbox/server/Account.h"

#include "engine/reflect/TypeBuilder.h"

namespace Sandbox {

void Identity::Describe(TypeBuilder<Identity>& type)
{
    type.Field("id", &Identity::id)
        .Field("provider", &Identity::provider)
        .Field("subject", &Identity::subject)
        .Field("standing", &Identity::standing);
}

} // namespace Sandbox
