/*
 * Hands an authored screen template and the injected container to the window; Describe lists
 * Present as a method so that authored events can reach it through the reflection data.
 */
#include "ui/screens/UIScreenPresenter.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/screens/UIViewController.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void UIScreenPresenter::Describe(TypeBuilder<UIScreenPresenter>& type)
{
    type.Field<&UIScreenPresenter::m_viewControllerPrefab>()
        .Inject(&UIScreenPresenter::m_uiWindow)
        .Inject(&UIScreenPresenter::m_container)
        .Method<&UIScreenPresenter::Present>();
}

void UIScreenPresenter::Present()
{
    m_uiWindow->PresentWith(*m_container, m_viewControllerPrefab);
}

} // namespace Tavro
