#pragma once

#include "account/signin/VXAuthenticationService.h"
#include "core/options/BuildNumber.h"
#include "core/plugin/QuarnixPluginInstaller.h"
#include "core/rpc/PreLoginRpcManager.h"
#include "signals/PlayerSignals.h"
#include "telemetry/prelogin/PreLoginTelemetryService.h"
#include "tests/support/FixedFTUEState.h"
#include "tests/support/RPCTest.h"

namespace Tavro::SignInClient {

/// Binds what the sign-in service needs of the client besides the RPC manager (InstallRPCManager) and the build number,
/// against the sandbox: the plugin and pre-login telemetry. The tutorial's state, where the container has none, must
/// outlive it.
inline void InstallBindings(Container& container, IFTUEState* tutorial)
{
    container.Bind<PreLoginRpcManager>().InterfacesOnly();
    if (tutorial)
        container.BindInstance<IFTUEState>(*tutorial);
    container.Install<QuarnixPluginInstaller>();
    container.Bind<PreLoginTelemetryService>().From([](Container& owner) {
        return owner.AddComponent<PreLoginTelemetryService>(*SceneObject::Create("PreLoginTelemetry"));
    });
}

/// A new service, as the start-up scene makes it: it signs in from the cache by itself, if it can.
inline Ref<VXAuthenticationService> CreateService()
{
    return Instantiate(Content::Parse<VXAuthenticationService>(
        R"({"VXAuthenticationService": {"m_serverUrl": {"m_url": "${server.url}"}}})"));
}

/// Binds the service that is made when first needed, and keeps it in `service` for the test.
inline void BindService(Container& container, Ref<VXAuthenticationService>& service)
{
    container.Bind<IAuthenticationService>().From([&service](Container&) { return service = CreateService(); });
}

} // namespace Tavro::SignInClient
