/*
 * Makes velocity known to reflection as a field of Body.
 */
#include "engine/scene/Body.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Body::Describe(TypeBuilder<Body>& type)
{
    type.Field<&Body::velocity>();
}

} // namespace Engine
