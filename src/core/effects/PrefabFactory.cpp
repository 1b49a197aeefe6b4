/*
 * Registers the container that the templates in the header use for copying.
 */
#include "core/effects/PrefabFactory.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void PrefabFactory::Describe(TypeBuilder<PrefabFactory>& type)
{
    type.Inject(&PrefabFactory::m_container);
}

} // namespace Tavro
