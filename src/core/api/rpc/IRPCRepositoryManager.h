#pragma once

#include "core/api/rpc/RPCAction.h"
#include "core/api/rpc/RPCContext.h"
#include "engine/object/Ref.h"
#include "platform/plugin/Quarnix.h"

namespace Tavro {

/// Builds the request for one method or action, as a poll or as a side request.
class IRPCRepository : public virtual Object {
public:
    virtual RPCAction MethodOrAction() const = 0;
    /// Sends nothing. Null when there is nothing to ask yet.
    virtual std::shared_ptr<Quarnix::IActionRequest> MakeRequest(const RPCContext& context) = 0;
};

/// Finds the repository of a method or action.
class IRPCRepositoryManager : public virtual Object {
public:
    virtual const std::vector<Ref<IRPCRepository>>& Repositories() const = 0;
    /// Empty when there is none.
    virtual Ref<IRPCRepository> TryGetRepository(RPCAction methodOrAction) const = 0;
    bool HasRepository(RPCAction methodOrAction) const { return static_cast<bool>(TryGetRepository(methodOrAction)); }
};

} // namespace Tavro
