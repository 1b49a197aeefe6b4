/*
 * Puts the context manager in the container behind its interfaces, along with the authored scope
 * bypass that it injects, and declares the signals that it fires for switches and single contexts.
 */
#include "assets/contexts/AssetContextInstaller.h"

#include "assets/contexts/AssetContextManager.h"
#include "assets/contexts/AssetContextScopeBypass.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void AssetContextInstaller::Describe(TypeBuilder<AssetContextInstaller>& type)
{
    type.Field<&AssetContextInstaller::m_scopeBypass>();
}

void AssetContextInstaller::InstallBindings(Container& container)
{
    container.Bind<AssetContextManager>().InterfacesOnly().Eager();
    // The manager injects the bypass by its class, so the class itself is bound here along with
    // its interfaces.
    container.BindInstance(m_scopeBypass).WithInterfaces();
    DeclareSignals<AssetContextsWillSwitchSignal, AssetContextsSwitchingUpdateSignal, AssetContextsReadySignal,
                   ActivateSingleAssetContextSignal, DeactivateSingleAssetContextSignal>(container);
}

} // namespace Tavro
