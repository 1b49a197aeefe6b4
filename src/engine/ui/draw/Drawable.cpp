#include "engine/ui/draw/Drawable.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Drawable::Describe(TypeBuilder<Drawable>& type)
{
    type.Field("color", &Drawable::m_color)
        .Field("material", &Drawable::m_material, Optional)
        .Field("blocksInput", &Drawable::m_blocksInput);
}

} // namespace Engine
