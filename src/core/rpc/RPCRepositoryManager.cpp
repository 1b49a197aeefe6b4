#include "core/rpc/RPCRepositoryManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void RPCRepositoryManager::Describe(TypeBuilder<RPCRepositoryManager>& type)
{
    type.Field<&RPCRepositoryManager::m_repositories>();
}

void RPCRepositoryManager::OnAwake()
{
    for (const Ref<IRPCRepository>& repository : m_repositories)
        m_cachedRepositories.try_emplace(repository->MethodOrAction().id, repository);
}

Ref<IRPCRepository> RPCRepositoryManager::TryGetRepository(RPCAction methodOrAction) const
{
    const auto found = m_cachedRepositories.find(methodOrAction.id);
    return found == m_cachedRepositories.end() ? nullptr : found->second;
}

} // namespace Tavro
