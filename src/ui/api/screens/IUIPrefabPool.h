#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace Tavro {

/// The templates that ship with the application, by their exact class. Empty for a class that has none.
class IUIPrefabPool : public virtual Object {
public:
    template <class T>
    Ref<T> GetViewController() const
    {
        return GetViewControllerOfType(TypeOf<T>()).template As<T>();
    }
    template <class T>
    Ref<T> GetCell() const
    {
        return GetCellOfType(TypeOf<T>()).template As<T>();
    }

    virtual Ref<Component> GetViewControllerOfType(const Type& type) const = 0;
    virtual Ref<Component> GetCellOfType(const Type& type) const = 0;
};

} // namespace Tavro
