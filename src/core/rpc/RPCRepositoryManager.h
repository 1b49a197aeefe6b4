#pragma once

#include "core/api/rpc/IRPCRepositoryManager.h"
#include "engine/scene/Component.h"

#include <unordered_map>

namespace Tavro {

/// Indexes the authored repositories; of two with one id, the first counts.
class RPCRepositoryManager final : public Component, public IRPCRepositoryManager {
public:
    static void Describe(TypeBuilder<RPCRepositoryManager>& type);

    const std::vector<Ref<IRPCRepository>>& Repositories() const override { return m_repositories; }
    Ref<IRPCRepository> TryGetRepository(RPCAction methodOrAction) const override;

private:
    void OnAwake() override;

    std::vector<Ref<IRPCRepository>> m_repositories;
    std::unordered_map<int32_t, Ref<IRPCRepository>> m_cachedRepositories;
};

} // namespace Tavro
