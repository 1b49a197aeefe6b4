/*
 * Registers the light's authored fields with the type builder, none of them renamed or marked
 * Optional.
 */
#include "engine/graphics/Light.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Light::Describe(TypeBuilder<Light>& type)
{
    type.Field<&Light::kind>()
        .Field<&Light::color>()
        .Field<&Light::intensity>()
        .Field<&Light::bounceIntensity>()
        .Field<&Light::range>()
        .Field<&Light::cullingMask>();
}

} // namespace Engine
