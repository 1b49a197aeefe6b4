#pragma once

#include "ui/api/screens/IUIPrefabPool.h"

namespace Nerin {
class UIView;
class UIViewController;
} // namespace Nerin

namespace Tavro {

/// Authored lists of templates. The first of a class wins.
class UIPrefabPool final : public Component, public IUIPrefabPool {
public:
    static void Describe(TypeBuilder<UIPrefabPool>& type);

    Ref<Component> GetViewControllerOfType(const Type& type) const override;
    Ref<Component> GetCellOfType(const Type& type) const override;

private:
    std::vector<Ref<Nerin::UIViewController>> m_viewControllers;
    std::vector<Ref<Nerin::UIView>> m_views;
    std::vector<Ref<Component>> m_cells;
};

} // namespace Tavro
