#pragma once

#include "di/Installer.h"

namespace Tavro {

class EndpointURL;
class RPCManager;
class RPCRepositoryManager;

/// Binds the RPC manager, the repositories and the server's address.
class NetworkingSystemInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<NetworkingSystemInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<RPCManager> m_rpcManagerTemplate;
    Ref<RPCRepositoryManager> m_repositoryManagerTemplate;
    Ref<EndpointURL> m_endpointURL;
};

} // namespace Tavro
