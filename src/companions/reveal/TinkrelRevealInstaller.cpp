/*
 * Binds each reveal's FactoryImpl to its abstract Factory, so that users of the container depend
 * on the interface and not on the asset archives.
 */
#include "companions/reveal/TinkrelRevealInstaller.h"

#include "companions/reveal/TinkrelRevealObjects.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void TinkrelRevealInstaller::InstallBindings(Container& container)
{
    container.Bind<TinkrelRevealCartridge::FactoryImpl>().As<TinkrelRevealCartridge::Factory>();
    container.Bind<TinkrelRevealModel::FactoryImpl>().As<TinkrelRevealModel::Factory>();
}

} // namespace Tavro
