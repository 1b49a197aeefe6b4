/*
 * Binds a copy of the lighting manager template by its interfaces alone, so users can't ask for
 * the concrete class, and eagerly, without waiting for a first request.
 */
#include "core/rendering/RenderingSystemInstaller.h"

#include "core/rendering/LightingManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void RenderingSystemInstaller::Describe(TypeBuilder<RenderingSystemInstaller>& type)
{
    type.Field<&RenderingSystemInstaller::m_lightingManagerPrefab>();
}

void RenderingSystemInstaller::InstallBindings(Container& container)
{
    container.BindCopyOf(m_lightingManagerPrefab, GetTransform()).InterfacesOnly().Eager();
}

} // namespace Tavro
