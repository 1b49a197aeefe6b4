#include "engine/graphics/Light.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Light::Describe(TypeBuilder<Light>& type)
{
    type.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("bounceIntensity", &Light::bounceIntensity)
        .Field("range", &Light::range)
        .Field("cullingMask", &Light::cullingMask);
}

} // namespace Engine
