#include "ui/screens/UIPrefabPool.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/api/screens/SerializableType.h"
#include "ui/kit/UIView.h"
#include "ui/kit/UIViewController.h"

namespace Tavro {

namespace {

/// The template of exactly this class; for an interface that a feature's face declares, the first that implements it.
template <class T>
Ref<Component> FirstOfClass(const std::vector<Ref<T>>& templates, const Type& type)
{
    for (const Ref<T>& candidate : templates) {
        if (candidate && (&TypeOf(*candidate) == &type || (IsScreenInterface(type) && TypeOf(*candidate).IsA(type))))
            return candidate;
    }
    return {};
}

} // namespace

void UIPrefabPool::Describe(TypeBuilder<UIPrefabPool>& type)
{
    type.Field<&UIPrefabPool::m_viewControllers>().Field<&UIPrefabPool::m_views>().Field<&UIPrefabPool::m_cells>();
}

Ref<Component> UIPrefabPool::GetViewControllerOfType(const Type& type) const
{
    return FirstOfClass(m_viewControllers, type);
}

Ref<Component> UIPrefabPool::GetCellOfType(const Type& type) const
{
    return FirstOfClass(m_cells, type);
}

} // namespace Tavro
