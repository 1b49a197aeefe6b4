#pragma once

#include "ui/kit/UIView.h"

namespace Di {
class Container;
}

namespace Tavro {

class UIViewAssetArchive;

/// Makes injected views from the view archive.
class UIViewFactory final : public virtual Object {
public:
    static void Describe(TypeBuilder<UIViewFactory>& type);

    /// Empty, with an error in the log, if T has no template.
    template <class T>
    Ref<T> Create(const Ref<Transform>& parent)
    {
        return CreateOfType(TypeOf<T>(), parent).template As<T>();
    }

private:
    Ref<Nerin::UIView> CreateOfType(const Type& type, const Ref<Transform>& parent);

    Ref<Container> m_container;
    Ref<UIViewAssetArchive> m_uiViewAssetArchive;
};

} // namespace Tavro
