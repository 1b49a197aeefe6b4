/*
 * Registers the raid service and the raid manager with the container, both through their
 * interfaces and as eager bindings, and describes itself as having no members.
 */
#include "raid/RaidSystemInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "raid/flow/RaidManager.h"
#include "raid/service/VXRaidService.h"

namespace Tavro {

void RaidSystemInstaller::Describe(TypeBuilder<RaidSystemInstaller>& type)
{
    type.NoMembers();
}

void RaidSystemInstaller::InstallBindings(Container& container)
{
    container.Bind<VXRaidService>().WithInterfaces().Eager();
    container.Bind<RaidManager>().WithInterfaces().Eager();
}

} // namespace Tavro
