/*
 * Keeps the stack of child controllers and matches the bar and overlays to the one on top. A push
 * instantiates the template under the mount view, prepares it, updates the bar and overlays, and
 * then shows it. A pop takes the top off the stack first, so that the bar and overlays follow the
 * controller below while the old one hides. Push, pop and enabling drop dead references before
 * they look at the top.
 */
#include "ui/kit/navigation/UINavigationController.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/layout/UILayout.h"
#include "ui/kit/navigation/UINavigationBar.h"

namespace Nerin {

void UINavigationController::Describe(TypeBuilder<UINavigationController>& type)
{
    using Self = UINavigationController;
    type.Field<&Self::m_initialViewController>(Optional)
        .Field<&Self::m_navigationBar>()
        .Field<&Self::m_mountView>()
        .Field<&Self::m_viewsToToggleAlongNavigationBar>(Optional);
}

void UINavigationController::ViewWillLoad()
{
    // A missing bar is reported here but does not stop the controller: UpdateBar returns early
    // without one.
    if (m_navigationBar)
        m_navigationBar->BackDidTap = {this, [this] { Pop(); }};
    else
        LogError("<b>{}</b> doesn't have <i>`m_navigationBar`</i> field assigned.", TypeOf(*this).Name());
}

void UINavigationController::ViewIsEnabled()
{
    // Must precede back(), since a controller that dismissed itself may still be the last entry
    // and cannot be dereferenced.
    ForgetDestroyed();
    if (!ViewControllers.empty())
        SetOverlaysHidden(ViewControllers.back()->Configuration.HideNavigationOverlays);
}

void UINavigationController::PresentInitialViewController()
{
    if (m_initialViewController)
        Push(m_initialViewController, false);
}

Ref<UIViewController> UINavigationController::PushCopy(const Ref<UIViewController>& prefab, bool animates,
                                                       ControllerPreparation<> preparation, Callback<> onComplete)
{
    const Ref<UIViewController> pushed = InstantiateChild(prefab, m_mountView->GetTransform(), this);
    // Runs before the configuration is read, so a title or overlay setting changed by the
    // preparation already counts for this push.
    preparation(*pushed);
    UpdateBar(pushed->Configuration);

    ForgetDestroyed();
    // The first controller sets the overlays directly, whatever the stored flag says; later ones
    // fade, and only on a change.
    if (ViewControllers.empty())
        SetOverlaysHidden(pushed->Configuration.HideNavigationOverlays);
    else
        FadeOverlays(pushed->Configuration.HideNavigationOverlays);

    ViewControllers.push_back(pushed);
    pushed->Show(animates, std::move(onComplete));
    return pushed;
}

Ref<UIViewController> UINavigationController::Pop(bool animates, Callback<> onComplete)
{
    ForgetDestroyed();
    // The last remaining controller stays. The caller then gets an empty reference, and onComplete
    // is not called.
    if (ViewControllers.size() < 2)
        return {};
    const Ref<UIViewController> popped = ViewControllers.back();
    ViewControllers.pop_back();

    // Read after pop_back, so this is the controller that becomes visible again.
    const UIViewControllerConfiguration& previous = ViewControllers.back()->Configuration;
    UpdateBar(previous);
    FadeOverlays(previous.HideNavigationOverlays);
    popped->HideAndDestroy(animates, std::move(onComplete));
    return popped;
}

void UINavigationController::ForgetDestroyed()
{
    std::erase_if(ViewControllers, [](const Ref<UIViewController>& controller) { return !controller; });
}

void UINavigationController::UpdateBar(const UIViewControllerConfiguration& top)
{
    if (!m_navigationBar)
        return;
    m_navigationBar->SetTitle(top.Title);
    m_navigationBar->SetSubtitle(top.Subtitle);
    m_navigationBar->SetHidden(top.HideNavigationOnPush);
    m_navigationBar->Rebuild();
}

void UINavigationController::SetOverlaysHidden(bool areHidden)
{
    m_areOverlaysHidden = areHidden;
    for (const Ref<UIView>& overlay : m_viewsToToggleAlongNavigationBar)
        overlay->SetHidden(areHidden);
}

void UINavigationController::FadeOverlays(bool areHidden)
{
    // Stores the new state and compares the old one with it: false to true fades to alpha 0, while
    // true to true starts nothing.
    if (std::exchange(m_areOverlaysHidden, areHidden) == areHidden)
        return;
    for (const Ref<UIView>& overlay : m_viewsToToggleAlongNavigationBar) {
        UILayout& layout = overlay->Layout();
        // The lambda refers to locals, which is sound only because UILayoutAnimator runs the
        // action during its Animate call and does not keep it.
        layout.Animate(m_presentationDuration, Unowned([&] { layout.SetGroupAlpha(areHidden ? 0 : 1); }));
    }
}

} // namespace Nerin
