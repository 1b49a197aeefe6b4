/*
 * Registers the fields that drawables share: a colour, an optional material and whether they block
 * input.
 */
#include "engine/ui/draw/Drawable.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Drawable::Describe(TypeBuilder<Drawable>& type)
{
    type.Field<&Drawable::m_color>("color")
        .Field<&Drawable::m_material>("material", Optional)
        .Field<&Drawable::m_blocksInput>("blocksInput");
}

} // namespace Engine
