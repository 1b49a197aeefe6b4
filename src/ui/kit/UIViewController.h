#pragma once

#include "engine/routine/Task.h"
#include "ui/kit/UIResponder.h"

namespace Di {
class Container;
}

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Nerin {

class UINavigationController;
class UIViewController;
class UIWindow;
class View;

enum class UIViewControllerTransitionType { Fade, Slide };

/// How a controller appears, and what a navigation controller shows while it is on top.
struct UIViewControllerConfiguration {
    static void Describe(TypeBuilder<UIViewControllerConfiguration>& type);

    std::string Identifier;
    std::string Title;
    std::string Subtitle;
    UIViewControllerTransitionType TransitionType = UIViewControllerTransitionType::Fade;
    bool HideNavigationOverlays = false;
    bool HideNavigationOnPush = false;
};

/// Hands a new controller its data, after ViewWillLoad and before it is shown. It runs within the call that takes it.
template <class T = UIViewController>
using ControllerPreparation = std::type_identity_t<Callback<void(T&)>>;

/// A preparation for T, as one for any controller.
template <class T>
ControllerPreparation<> ForAnyController(Callback<void(T&)> preparation)
{
    return Unowned([preparation](auto& controller) { preparation(dynamic_cast<T&>(controller)); });
}

/// A screen, or a self-contained piece of one. Its first child carries its View.
class UIViewController : public UIResponder {
public:
    static void Describe(TypeBuilder<UIViewController>& type);

    const Ref<View>& GetView() const { return m_view; }
    const Ref<UIWindow>& Window() const { return m_window; }
    const Ref<UINavigationController>& NavigationController() const { return m_navigationController; }
    /// An embedded controller leaves presenting to its parent.
    const Ref<UIViewController>& ParentViewController() const { return m_parentViewController; }
    void SetParentViewController(Ref<UIViewController> parent) { m_parentViewController = std::move(parent); }
    /// The container that injected this controller, when it was presented over a scene; else null.
    Di::Container* Injector() const { return m_injector.Get(); }
    void Inject(const Ref<UIWindow>& window);
    void Inject(const Ref<UIWindow>& window, const Ref<UINavigationController>& navigationController);

    /// Opens a T over this controller, to be destroyed with it. Empty while this one fades, or if T has no template.
    ///
    ///     Present<Shop>(true, {this, [&](Shop& shop) { shop.Prepare(offer); }});
    template <class T>
    Ref<T> Present(bool animates = true, ControllerPreparation<T> preparation = {}, Callback<> onComplete = {})
    {
        return PresentOfType(TypeOf<T>(), animates, ForAnyController(std::move(preparation)), std::move(onComplete))
            .template As<T>();
    }
    virtual Ref<UIViewController> PresentOfType(const Type& type, bool animates = true,
                                                ControllerPreparation<> preparation = {}, Callback<> onComplete = {});

    virtual void ViewWillDisappear() {}
    virtual void Dismiss() { Dismiss(true); }
    /// Hides the controller, calls the completion, and destroys the object.
    virtual void Dismiss(bool animates, Callback<> onComplete = {});
    virtual void Show(bool animates = true, Callback<> onComplete = {});
    /// Changes only the opacity, and first waits for a running fade.
    virtual void Hide(bool animates = true, Callback<> onComplete = {});

    void FadeIn(std::optional<float> duration = {}, Callback<> onComplete = {});
    void FadeOut(std::optional<float> duration = {}, Callback<> onComplete = {});
    /// Dropped, with its completion, while the controller is inactive or already fading.
    void FadeTo(float opacity, float duration, Callback<> onComplete = {});
    bool IsFading() const { return m_isFading; }

    /// Makes the controller fill its parent.
    void ResetBounds();
    void Relayout();

    UIViewControllerConfiguration Configuration;

protected:
    UIViewController() = default;

    /// When the object is first active; a presented controller has not been prepared yet.
    virtual void ViewWillLoad() {}
    /// Before the first frame.
    virtual void ViewDidLoad() {}
    virtual void ViewIsEnabled() {}
    virtual void ViewIsDisabled() {}
    virtual void ViewWillUnload() {}

    /// Lays the rectangle, or the controller's own, out one frame after the routine is started.
    Routine RebuildLayout(Ref<RectTransform> rectTransform = nullptr);

    Ref<UIWindow> m_window;
    float m_presentationDuration = 0.2f;

private:
    friend class UINavigationController;
    friend class UIWindow;

    void OnAwake() final;
    void OnEnable() final { ViewIsEnabled(); }
    void OnStart() final;
    void OnDisable() final { ViewIsDisabled(); }
    void OnDestroy() final { ViewWillUnload(); }

    Ref<UIViewController> InstantiateChild(const Ref<UIViewController>& prefab, Transform& parent,
                                           const Ref<UINavigationController>& navigationController) const;
    bool FadesWhen(bool animates) const;
    void HideAndDestroy(bool animates, Callback<> onComplete);
    // Tasks, as routines would be dropped by a deactivation and leave a dismissal unfinished.
    Task<> Fade(float opacity, float duration, Callback<> onComplete);
    Task<> HideAfterFade(bool animates, Callback<> onComplete);

    Ref<View> m_view;
    Ref<UIViewController> m_parentViewController;
    Ref<UINavigationController> m_navigationController;
    Ref<CanvasGroup> m_canvasGroup;
    /// The container that injected a controller presented over a scene; what it presents is injected by it too.
    Ref<Di::Container> m_injector;
    bool m_isFading = false;
};

} // namespace Nerin
