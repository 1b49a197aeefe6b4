/*
 * Turns controller templates into live screens under one of two root views. A template, found in
 * the window's pool or passed in, is copied, given the window, prepared and then shown. OnAwake
 * can first clear controllers that already sit under the roots, and OnStart lets a launcher on the
 * same object open the first screen.
 */
#include "ui/kit/UIWindow.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/UIRootView.h"

namespace Nerin {

namespace {

void DestroyControllersBelow(const UIRootView& root)
{
    for (const Ref<UIViewController>& controller : root.GetComponentsInChildren<UIViewController>(true))
        Destroy(controller->GetSceneObject());
}

} // namespace

void UIWindow::Describe(TypeBuilder<UIWindow>& type)
{
    type.Field<&UIWindow::m_rootView>()
        .Field<&UIWindow::m_importantRootView>(Optional)
        .Field<&UIWindow::m_shouldResetView>()
        .Field<&UIWindow::m_viewControllerPrefabPool>(Optional);
}

void UIWindow::OnAwake()
{
    // InstantiateViewController dereferences this root, so it must be assigned before the window
    // presents anything.
    if (!m_rootView) {
        LogError("<b>{}</b> doesn't have <i>`m_view`</i> field assigned.", ObjectName());
        return;
    }
    if (!m_shouldResetView)
        return;
    DestroyControllersBelow(*m_rootView);
    if (m_importantRootView)
        DestroyControllersBelow(*m_importantRootView);
}

void UIWindow::OnStart()
{
    if (const Ref<INerinLaunchable> launcher = GetComponent<INerinLaunchable>())
        launcher->LiftOff(*this);
}

Ref<UIViewController> UIWindow::GetControllerPrefabOfType(const Type& type)
{
    for (const Ref<UIViewController>& prefab : m_viewControllerPrefabPool) {
        // Empty pool entries are skipped. The pool's order decides when several templates fit, so
        // a base type yields whichever comes first.
        if (prefab && TypeOf(*prefab).IsA(type))
            return prefab;
    }
    return {};
}

Ref<UIViewController> UIWindow::InstantiateViewController(const Ref<UIViewController>& prefab, ViewPriority priority,
                                                          ControllerPreparation<> preparation, bool animates,
                                                          Callback<> onComplete, Di::Container* injector)
{
    // For a null template neither the preparation nor the completion runs.
    if (!prefab) {
        LogError("Unable to instantiate null prefab. Please ensure a valid prefab has been referenced");
        return {};
    }
    const UIRootView& root =
        priority == ViewPriority::Important && m_importantRootView ? *m_importantRootView : *m_rootView;
    const Ref<UIViewController> controller = injector ? injector->Instantiate(prefab, Ref(&root.GetTransform()))
                                                      : Instantiate(prefab, Ref(&root.GetTransform()));
    // Kept so that PresentFrom can hand the same container to whatever this controller opens.
    if (injector)
        controller->m_injector = Ref(injector);
    controller->GetSceneObject().SetName(TypeOf(*controller).Name() + " (Clone)");
    controller->ResetBounds();
    controller->GetTransform().SetAsLastSibling();
    // The window is set before the preparation runs, so the preparation can already use Window().
    controller->Inject(this);
    preparation(*controller);
    controller->Show(animates, std::move(onComplete));
    return controller;
}

} // namespace Nerin
