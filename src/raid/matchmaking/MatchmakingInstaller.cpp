/*
 * Binds the service by its interfaces only, and the manager also by its own type, created eagerly
 * rather than on first use.
 */
#include "raid/matchmaking/MatchmakingInstaller.h"

#include "di/Container.h"
#include "raid/matchmaking/MatchmakingManager.h"
#include "raid/matchmaking/VXMatchmakingService.h"

namespace Tavro {

void MatchmakingInstaller::InstallBindings(Container& container)
{
    container.Bind<VXMatchmakingService>().InterfacesOnly();
    container.Bind<MatchmakingManager>().WithInterfaces().Eager();
}

} // namespace Tavro
