#include "core/rpc/NetworkingSystemInstaller.h"

#include "core/rpc/EndpointURL.h"
#include "core/rpc/RPCManager.h"
#include "core/rpc/RPCRepositoryManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void NetworkingSystemInstaller::Describe(TypeBuilder<NetworkingSystemInstaller>& type)
{
    type.Field<&NetworkingSystemInstaller::m_rpcManagerTemplate>(Optional)
        .Field<&NetworkingSystemInstaller::m_repositoryManagerTemplate>(Optional)
        .Field<&NetworkingSystemInstaller::m_endpointURL>();
}

void NetworkingSystemInstaller::InstallBindings(Container& container)
{
    if (m_rpcManagerTemplate)
        container.BindCopyOf(m_rpcManagerTemplate, GetTransform()).WithInterfaces().Eager();
    if (m_repositoryManagerTemplate)
        container.BindCopyOf(m_repositoryManagerTemplate, GetTransform()).WithInterfaces().Eager();
    container.BindInstance(m_endpointURL);
    container.Bind<RequestsWillSendSignal>();
    container.Bind<RequestsDidSendSignal>();
}

} // namespace Tavro
