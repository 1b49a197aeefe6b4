/*
 * Exposes the component held in a field to the container, under its interfaces and its own class,
 * so others can have it injected.
 */
#include "ar/vivur/CombinerInstaller.h"

#include "ar/vivur/enemy/Vazuvave.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombinerInstaller::Describe(TypeBuilder<CombinerInstaller>& type)
{
    type.Field<&CombinerInstaller::m_vazuvave>();
}

void CombinerInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_vazuvave).WithInterfaces().AsOwnClass();
}

} // namespace Tavro
