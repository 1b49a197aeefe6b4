#pragma once

#include "ui/kit/UIWindow.h"

namespace Nerin {

class UINavigationBar;
class UIView;

/// Keeps a stack of controllers inside itself. Its bar and overlays follow the configuration of the top one.
class UINavigationController : public UIViewController {
public:
    static void Describe(TypeBuilder<UINavigationController>& type);

    const Ref<UINavigationBar>& NavigationBar() const { return m_navigationBar; }

    /// Empty if T has no template.
    template <class T>
    Ref<T> Push(bool animates = true, ControllerPreparation<T> preparation = {}, Callback<> onComplete = {})
    {
        const Ref<T> prefab = m_window->GetControllerPrefab<T>();
        return prefab ? Push(prefab, animates, std::move(preparation), std::move(onComplete)) : nullptr;
    }

    /// Pushes a copy of the template.
    template <class T>
    Ref<T> Push(const Ref<T>& viewController, bool animates = true, ControllerPreparation<T> preparation = {},
                Callback<> onComplete = {})
    {
        return PushCopy(viewController, animates, ForAnyController(std::move(preparation)), std::move(onComplete))
            .template As<T>();
    }

    /// Gives the controller that is on its way out. The first one is never popped.
    Ref<UIViewController> Pop(bool animates = true, Callback<> onComplete = {});

    /// The top is at the back. One that dismissed itself stays here, dead, until the next push or pop.
    std::vector<Ref<UIViewController>> ViewControllers;

protected:
    UINavigationController() = default;

    void ViewWillLoad() override;
    void ViewDidLoad() override { PresentInitialViewController(); }
    void ViewIsEnabled() override;

    virtual void PresentInitialViewController();

    Ref<UIViewController> m_initialViewController;
    Ref<UINavigationBar> m_navigationBar;
    Ref<UIView> m_mountView;

private:
    Ref<UIViewController> PushCopy(const Ref<UIViewController>& prefab, bool animates,
                                   ControllerPreparation<> preparation, Callback<> onComplete);
    void ForgetDestroyed();
    void UpdateBar(const UIViewControllerConfiguration& top);
    void SetOverlaysHidden(bool areHidden);
    void FadeOverlays(bool areHidden);

    std::vector<Ref<UIView>> m_viewsToToggleAlongNavigationBar;
    bool m_areOverlaysHidden = false;
};

} // namespace Nerin
