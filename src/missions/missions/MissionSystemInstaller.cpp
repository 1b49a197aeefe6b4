/*
 * Binds the mission manager eagerly, since it collects missions only after its Initialize has
 * subscribed, and declares its signal.
 */
#include "missions/missions/MissionSystemInstaller.h"

#include "di/Container.h"
#include "missions/missions/MissionManager.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void MissionSystemInstaller::InstallBindings(Container& container)
{
    container.Bind<MissionManager>().WithInterfaces().Eager();
    DeclareSignals<MissionsDidUpdateSignal>(container);
}

} // namespace Tavro
