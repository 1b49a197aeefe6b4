/*
 * Wires the sources of the player's position into the container, so that the game reads them
 * through DevLocationProvider. The device and simulated providers feed that class instead of being
 * open to every consumer; only DebugMapJoystickViewController also reaches the simulated one. The
 * compass, the teleporter and the teleport data are bound beside them without such a limit.
 */
#include "startup/GeolocationInstaller.h"

#include "core/location/CompassHandler.h"
#include "core/location/DevLocationProvider.h"
#include "core/location/VXDeviceLocationProvider.h"
#include "debug/location/DebugLocationProvider.h"
#include "debug/location/DebugTeleportManager.h"
#include "debug/location/VirtualJoystick.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/DebugSignals.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void GeolocationInstaller::Describe(TypeBuilder<GeolocationInstaller>& type)
{
    type.Field<&GeolocationInstaller::m_debugLocationProviderPrefab>()
        .Field<&GeolocationInstaller::m_teleportLocations>()
        .Field<&GeolocationInstaller::m_dataStore>();
}

void GeolocationInstaller::InstallBindings(Container& container)
{
    // Without OnlyFor, any interface that this class shares with DevLocationProvider, bound below
    // for all consumers, would have two candidates.
    container.Bind<VXDeviceLocationProvider>().InterfacesOnly().OnlyFor<DevLocationProvider>();
    container.BindCopyOf(m_debugLocationProviderPrefab, GetTransform())
        .As<DebugLocationProvider, ISimulatedLocationProvider>()
        .OnlyFor<DevLocationProvider, DebugMapJoystickViewController>()
        .Eager();
    container.Bind<DevLocationProvider>().WithInterfaces().Eager();
    container.Bind<CompassHandler>().WithInterfaces().Eager();

    container.Bind<DebugTeleportManager>().InterfacesOnly().Eager();
    container.BindInstance(m_dataStore);
    container.BindInstance(m_teleportLocations).Queued();
    DeclareSignal<DebugTeleportLocationDidChangeSignal>(container);
}

} // namespace Tavro
