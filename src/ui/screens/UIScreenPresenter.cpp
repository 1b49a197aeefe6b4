#include "ui/screens/UIScreenPresenter.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/screens/UIViewController.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void UIScreenPresenter::Describe(TypeBuilder<UIScreenPresenter>& type)
{
    type.Field<&UIScreenPresenter::m_viewControllerPrefab>()
        .Inject(&UIScreenPresenter::m_uiWindow)
        .Method<&UIScreenPresenter::Present>();
}

void UIScreenPresenter::Present()
{
    m_uiWindow->Present(m_viewControllerPrefab);
}

} // namespace Tavro
