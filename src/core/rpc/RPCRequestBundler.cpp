#include "core/rpc/RPCRequestBundler.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void RPCMethodDependency::Describe(TypeBuilder<RPCMethodDependency>& type)
{
    type.Field<&RPCMethodDependency::Method>("m_method").Field<&RPCMethodDependency::Priority>("m_priority");
}

void RPCActionDependency::Describe(TypeBuilder<RPCActionDependency>& type)
{
    type.Field<&RPCActionDependency::Action>("m_action").Field<&RPCActionDependency::Priority>("m_priority");
}

void RPCMethodDependencyCollection::Describe(TypeBuilder<RPCMethodDependencyCollection>& type)
{
    type.Field<&RPCMethodDependencyCollection::Method>()
        .Field<&RPCMethodDependencyCollection::MethodDependencies>("m_methodDependencies")
        .Field<&RPCMethodDependencyCollection::ActionDependencies>("m_actionDependencies");
}

void RPCRequestBundler::Describe(TypeBuilder<RPCRequestBundler>& type)
{
    type.Field<&RPCRequestBundler::m_methodDependencies>();
}

void RPCRequestBundler::OnAwake()
{
    for (const RPCMethodDependencyCollection& collection : m_methodDependencies)
        m_cachedMethodDependencies.try_emplace(int32_t(collection.Method), collection);
}

const RPCMethodDependencyCollection* RPCRequestBundler::TryGetDependencies(RPCAction method) const
{
    const auto found = m_cachedMethodDependencies.find(method.id);
    return found == m_cachedMethodDependencies.end() ? nullptr : &found->second;
}

void RPCRequestBundler::SortMethodDependencies()
{
    std::ranges::stable_sort(m_methodDependencies, {},
                             [](const auto& collection) { return EnumName(collection.Method); });
}

} // namespace Tavro
