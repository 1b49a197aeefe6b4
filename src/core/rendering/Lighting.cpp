#include "core/rendering/Lighting.h"

#include "engine/graphics/Light.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void Lighting::Describe(TypeBuilder<Lighting>& type)
{
    type.Field("m_transitionableLight", &Lighting::m_transitionableLight, Optional)
        .Field("m_transitionEasing", &Lighting::m_transitionEasing)
        .Field("m_transitionDurationSeconds", &Lighting::m_transitionDurationSeconds);
}

} // namespace Tavro
