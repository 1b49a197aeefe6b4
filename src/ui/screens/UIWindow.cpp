/*
 * Resolves screen templates and keeps the window registered with the proxy from OnStart to
 * OnDestroy. The pool is asked before the archive, so a pooled template hides an archived one of
 * the same class.
 */
#include "ui/screens/UIWindow.h"

#include "engine/base/Log.h"
#include "ui/api/screens/IUIPrefabPool.h"
#include "ui/screens/UITemplateArchives.h"
#include "ui/screens/UIWindowProxy.h"

namespace Tavro {

void UIWindow::Describe(TypeBuilder<UIWindow>& type)
{
    type.Inject(&UIWindow::m_uiViewControllerAssetArchive).Inject(&UIWindow::m_prefabPool).Inject(&UIWindow::m_proxy);
}

Ref<Nerin::UIViewController> UIWindow::GetControllerPrefabOfType(const Type& type)
{
    auto prefab = m_prefabPool->GetViewControllerOfType(type).As<Nerin::UIViewController>();
    if (!prefab)
        prefab = m_uiViewControllerAssetArchive->TryGetViewController(type);
    if (!prefab)
        LogError("<b>{}</b> couldn't be found in either pool or archive: {}.", type.Name(), ObjectName());
    return prefab;
}

void UIWindow::OnStart()
{
    Nerin::UIWindow::OnStart();
    // Injection must have happened by now, as the proxy is used unchecked; OnDestroy accepts an
    // empty one.
    m_proxy->PushActiveWindow(this);
}

void UIWindow::OnDestroy()
{
    if (m_proxy)
        m_proxy->PopActiveWindow(this);
}

} // namespace Tavro
