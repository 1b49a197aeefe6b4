#pragma once

#include "core/api/rpc/RPCAction.h"
#include "engine/scene/Component.h"
#include "protocol/platform/PlatformGameAction.h"

#include <unordered_map>

namespace Tavro {

/// A side request, named by its game method. Lower priorities are sent first.
struct RPCMethodDependency {
    static void Describe(TypeBuilder<RPCMethodDependency>& type);

    Protos::Method Method{};
    int32_t Priority = 0;
};

/// A side request, named by its platform action.
struct RPCActionDependency {
    static void Describe(TypeBuilder<RPCActionDependency>& type);

    Veltrix::Platform::Protos::PlatformClientAction Action{};
    int32_t Priority = 0;
};

/// The side requests of one method.
struct RPCMethodDependencyCollection {
    static void Describe(TypeBuilder<RPCMethodDependencyCollection>& type);

    Protos::Method Method{};
    std::vector<RPCMethodDependency> MethodDependencies;
    std::vector<RPCActionDependency> ActionDependencies;
};

/// The authored table of what goes stale with a method's answer, and so is asked for in the same batch.
class RPCRequestBundler final : public Component {
public:
    static void Describe(TypeBuilder<RPCRequestBundler>& type);

    /// The first collection authored for the method, or null.
    const RPCMethodDependencyCollection* TryGetDependencies(RPCAction method) const;
    /// For authoring: orders the table by the methods' names.
    void SortMethodDependencies();

private:
    void OnAwake() override;

    std::vector<RPCMethodDependencyCollection> m_methodDependencies;
    std::unordered_map<int32_t, RPCMethodDependencyCollection> m_cachedMethodDependencies;
};

} // namespace Tavro
