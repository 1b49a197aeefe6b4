/*
 * Registers the text for reflection as the asset's one field.
 */
#include "engine/content/TextAsset.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void TextAsset::Describe(TypeBuilder<TextAsset>& type)
{
    type.Field<&TextAsset::text>();
}

} // namespace Engine
