#include "core/rendering/Lighting.h"

#include "engine/graphics/Light.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

// Registers the blendable light, which may be missing, with its easing and duration; the scope is
// left out because LightingManager sets it on each copy it spawns.
void Lighting::Describe(TypeBuilder<Lighting>& type)
{
    type.Field<&Lighting::m_transitionableLight>(Optional)
        .Field<&Lighting::m_transitionEasing>()
        .Field<&Lighting::m_transitionDurationSeconds>();
}

} // namespace Tavro
