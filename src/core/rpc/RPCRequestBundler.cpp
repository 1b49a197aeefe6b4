#include "core/rpc/RPCRequestBundler.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void RPCMethodDependency::Describe(TypeBuilder<RPCMethodDependency>& type)
{
    type.Field("m_method", &RPCMethodDependency::Method).Field("m_priority", &RPCMethodDependency::Priority);
}

void RPCActionDependency::Describe(TypeBuilder<RPCActionDependency>& type)
{
    type.Field("m_action", &RPCActionDependency::Action).Field("m_priority", &RPCActionDependency::Priority);
}

void RPCMethodDependencyCollection::Describe(TypeBuilder<RPCMethodDependencyCollection>& type)
{
    type.Field("Method", &RPCMethodDependencyCollection::Method)
        .Field("m_methodDependencies", &RPCMethodDependencyCollection::MethodDependencies)
        .Field("m_actionDependencies", &RPCMethodDependencyCollection::ActionDependencies);
}

void RPCRequestBundler::Describe(TypeBuilder<RPCRequestBundler>& type)
{
    type.Field("m_methodDependencies", &RPCRequestBundler::m_methodDependencies);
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
