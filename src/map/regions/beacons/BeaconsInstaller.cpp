/*
 * Puts the beacon classes into a container, so that others ask for their interfaces and signals
 * and need not build the concrete classes themselves.
 */
#include "map/regions/beacons/BeaconsInstaller.h"

#include "di/Container.h"
#include "map/regions/beacons/BeaconVisuals.h"
#include "map/regions/beacons/BeaconsManager.h"
#include "map/regions/beacons/VXBeaconsService.h"
#include "map/regions/beacons/screens/BeaconUIController.h"
#include "signals/MapSignals.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void BeaconsInstaller::InstallBindings(Container& container)
{
    // The client is bound for BeaconsManager alone, so other classes reach the server's beacon
    // calls through the manager.
    container.Bind<VXBeaconsService>().WithInterfaces().OnlyFor<BeaconsManager>().Eager();
    container.Bind<BeaconsManager>().WithInterfaces().Eager();
    container.Bind<BeaconVisualsFactoryImpl>().As<BeaconVisualsFactory>();
    container.Bind<BeaconUIController>().WithInterfaces().Eager();
    DeclareSignals<BeaconsInventoryDidUpdateSignal, BeaconsOccupiedRegionDidUpdateSignal,
                   BeaconsPatrolDidReceiveSummarySignal, BeaconDidSpawnSignal>(container);
}

} // namespace Tavro
