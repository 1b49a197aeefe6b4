/*
 * Binds the networking objects that a shared scene already holds, and the services built around
 * them. The two managers come from the scene's fields as existing instances, while the container
 * makes the synchronisation classes and the spawn service.
 */
#include "ar/net/networking/ARNetworkInstaller.h"

#include "ar/api/net/networking/ARNetworkingSignals.h"
#include "ar/net/networking/ARNetworkingManager.h"
#include "ar/net/sync/ARSynchronization.h"
#include "ar/sdk/IARNetworking.h"
#include "ar/session/ARNetworkedSessionManager.h"
#include "ar/vivur/spawned/SpawnableObjectsService.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void ARNetworkInstaller::Describe(TypeBuilder<ARNetworkInstaller>& type)
{
    using Self = ARNetworkInstaller;
    type.Field<&Self::m_arNetworkingManager>().Field<&Self::m_sessionManager>();
}

void ARNetworkInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_arNetworkingManager).AsOwnClass().InterfacesOnly();
    container.BindInstance(m_sessionManager).AsOwnClass().InterfacesOnly();
    // Mapper and scanner are parts of the synchronisation manager and are bound for it alone.
    container.Bind<ARSynchronizationMapper>().WithInterfaces().OnlyFor<ARSynchronizationManager>();
    container.Bind<ARSynchronizationScanner>().WithInterfaces().OnlyFor<ARSynchronizationManager>();
    container.Bind<ARSynchronizationManager>().InterfacesOnly().Eager();
    container.Bind<SpawnableObjectsService>().WithInterfaces();
    // ARNetworkingManager fires all six of these. Peer poses are not among them: they reach
    // listeners through the manager's own pose event.
    DeclareSignals<ARNetworkingDidInitializeSignal, ARMultipeerNetworkingDidInitializeSignal,
                   ARMultipeerNetworkingDidConnectSignal, ARDidAddPeerSignal, ARDidRemovePeerSignal,
                   ARPeerStateDidUpdateSignal>(container);
}

} // namespace Tavro
