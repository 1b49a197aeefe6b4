#pragma once

#include "core/api/rpc/IRPCManager.h"
#include "core/rpc/NetworkingSystemInstaller.h"
#include "engine/content/Content.h"
#include "signals/RPCSignals.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/SignalTest.h"

namespace Tavro {

/// The RPC manager's own fields, as content writes them.
inline constexpr std::string_view DEFAULT_RPC_MANAGER = R"({"m_requestBundler": "."})";

/// Binds the game's RPC manager to the sandbox's server. The arguments are the bundler's table, the template of the
/// repositories and the manager's own fields, as content writes them.
inline void InstallRPCManager(Container& container, std::string_view dependencies = "[]",
                              std::string_view repositories = R"({"RPCRepositoryManager": {}})",
                              std::string_view rpcManager = DEFAULT_RPC_MANAGER)
{
    Instantiate(
        Content::Parse<NetworkingSystemInstaller>(fmt::format(
            R"({{"NetworkingSystemInstaller": {{"m_endpointURL": {{"m_url": "${{server.url}}"}}, "m_repositoryManagerTemplate": {},
                 "m_rpcManagerTemplate": {{"RPCManager": {},
                                           "RPCRequestBundler": {{"m_methodDependencies": {}}}}}}}}})",
            repositories, rpcManager, dependencies)))
        ->InstallBindings(container);
    DeclareSignals<RPCRequestSentSignal, RPCRequestReceivedSignal>(container);
}

/// A signal bus and the game's RPC manager, against the sandbox. Call InstallRPC, bind the rest, then Connect.
class RPCTest : public Sandbox::WithSandbox<SignalTest> {
protected:
    /// As InstallRPCManager.
    static void InstallRPC(std::string_view dependencies = "[]",
                           std::string_view repositories = R"({"RPCRepositoryManager": {}})",
                           std::string_view rpcManager = DEFAULT_RPC_MANAGER)
    {
        InstallRPCManager(GetContainer(), dependencies, repositories, rpcManager);
    }

    /// Runs a copy of an authored installer.
    template <class Installer>
    static void Install(const Ref<Installer>& authored)
    {
        Instantiate(authored)->InstallBindings(GetContainer());
    }

    /// Starts the container and the RPC manager, and signs the plugin in. Gives the account's id.
    std::string Connect()
    {
        StartContainer();
        RunFrames();
        return SignIn();
    }

    static IRPCManager& Rpc() { return *Resolve<IRPCManager>(); }

    /// Runs long enough for every reply that is not held back, and for what those set off.
    void Settle() { RunSeconds(0.5); }
};

} // namespace Tavro
