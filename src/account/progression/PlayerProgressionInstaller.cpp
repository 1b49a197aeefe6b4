/*
 * Registers the level-up service, the progression manager and the two experience bar utilities
 * with the container.
 */
#include "account/progression/PlayerProgressionInstaller.h"

#include "account/progression/PlayerProgressionManager.h"
#include "account/progression/VXProgressionService.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "widgets/xp/BuddyCharacterDataUtility.h"
#include "widgets/xp/PlayerDataUtility.h"

namespace Tavro {

void PlayerProgressionInstaller::Describe(TypeBuilder<PlayerProgressionInstaller>& type)
{
    type.NoMembers();
}

void PlayerProgressionInstaller::InstallBindings(Container& container)
{
    container.Bind<VXProgressionService>().WithInterfaces();
    // Eager, unlike the service above, so the manager does not wait for a first request to be
    // created.
    container.Bind<PlayerProgressionManager>().WithInterfaces().Eager();
    // AsOwnClass also makes the utility available by its concrete type, which the two bindings
    // above do not ask for.
    container.Bind<PlayerDataUtility>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<BuddyCharacterDataUtility>().WithInterfaces().AsOwnClass().Eager();
}

} // namespace Tavro
